#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Rows of equal cells from the top, with the columns centred in the node's width.
class GridLayout : public Layout {
public:
    void Rebuild() override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0;              ///< 0 for as many as fit.
    bool centerShortRow = false;  ///< A last row that is not full sits in the middle instead of at the left.
    bool fitHeight = false;       ///< Makes the node, about its pivot, as high as the rows.
};

}  // namespace engine
