/*
 * Places the active children row by row in cells of one size, then fits the node's height to the
 * rows if asked.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>

namespace engine {

void GridLayout::Rebuild() {
    constexpr float Slack = 0.01f;  // So that an exact fit survives rounding.
    const Vec2 pitch = cellSize + spacing;
    const float width = node().rect().size().x;
    // A row has one gap fewer than cells, so one spacing is added: 320 wide, cells of 100 and gaps
    // of 10 give 330 / 110 = 3 columns.
    const float room = width - paddingSize().x + spacing.x;
    const int across = columns > 0 ? columns : std::max(1, static_cast<int>((room + Slack) / std::max(pitch.x, 1.f)));
    const Vec2 first{(room - across * pitch.x) / 2, 0};

    const auto count = static_cast<int>(std::ranges::distance(activeChildren()));
    for (int index = 0; Node & child : activeChildren()) {
        const int row = index / across;
        // Three across and 5 children leave 6 - 5 = 1 vacant in row 1, which moves right by half a
        // pitch.
        const int vacant = centerShortRow ? std::max(0, (row + 1) * across - count) : 0;
        Place(child, first + pitch * Vec2(index % across + vacant / 2.f, row), cellSize);
        ++index;
    }
    if (!fitHeight) return;
    const int rows = (count + across - 1) / across;
    node().SetSize({width, std::max(rows * pitch.y - spacing.y, 0.f) + paddingSize().y});
}

}  // namespace engine
