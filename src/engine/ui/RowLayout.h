#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// One line of children at their own sizes, from left to right or from top to bottom.
class RowLayout : public Layout {
public:
    explicit RowLayout(Axis direction = Axis::Horizontal, float gap = 0) : axis(direction), spacing(gap) {}

    void Rebuild() override;

    Axis axis;
    float spacing;
    Vec2 align = anchor::Center;  ///< Where in the node the children gather.
    bool fitLength = false;       ///< Makes the node, about its pivot, as long as the line.
};

}  // namespace engine
