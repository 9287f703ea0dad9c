/*
 * Measures the active children along the axis, places the line by `align`, then walks a cursor
 * from child to child.
 */
#include "engine/ui/RowLayout.h"

#include <algorithm>

namespace engine {

void RowLayout::Rebuild() {
    const int along = axis == Axis::Horizontal ? 0 : 1;
    // Starting one gap short counts the gaps between children: three of 100 with spacing 10 make
    // 320.
    float length = -spacing;
    for (const Node& child : activeChildren()) length += child.rect().size()[along] + spacing;

    Vec2 room = node().rect().size() - paddingSize();
    if (fitLength) room[along] = std::max(length, 0.f);
    const Vec2 share{align.x, 1 - align.y};
    float next = (room[along] - length) * share[along];
    for (Node& child : activeChildren()) {
        const Vec2 size = child.rect().size();
        Vec2 corner = (room - size) * share;
        corner[along] = std::exchange(next, next + size[along] + spacing);
        Place(child, corner, size);
    }
    if (fitLength) node().SetSize(room + paddingSize());
}

}  // namespace engine
