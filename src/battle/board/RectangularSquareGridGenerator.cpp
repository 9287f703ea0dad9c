/*
 * Emits one pooled cell for each grid position, column by column, so that cell (x, y) gets index x
 * * Height + y: with a Height of 3, cell (2, 1) is at index 7.
 */
#include "battle/board/RectangularSquareGridGenerator.h"

#include "content/Content.h"

std::vector<Ref<Slot>> RectangularSquareGridGenerator::GenerateGrid() const {
    std::vector<Ref<Slot>> cells;
    for (int x = 0; x < Width; ++x) {
        for (int y = 0; y < Height; ++y) {
            Slot& cell = *ContentPoolable::Emit<Slot>(slotID);
            // Has to come before GetBounds below, which measures the model whose sprite is chosen
            // here.
            cell.SetPosition({x, y});
            cell.node().name = fmt::format("Slot_{}x{}", x, y);
            cell.node().SetPosition({cell.GetBounds() * Vec2(x, y), 0});
            cell.node().SetParent(CellsParent);
            cells.push_back(cell);
        }
    }
    return cells;
}
