#pragma once

#include <vector>

#include "battle/board/Slot.h"

struct RectangularSquareGridGenerator {
    /// Makes the cells edge to edge from the world's origin, and returns them in board order.
    std::vector<Ref<Slot>> GenerateGrid() const;

    Node& CellsParent;
    ItemID slotID;
    int Width;
    int Height;
};
