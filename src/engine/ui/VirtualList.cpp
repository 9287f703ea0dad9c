/*
 * Keeps cells for the rows in view, on top of the scrolling it inherits. `ReloadData` records
 * where the rows begin, and `OnAnimate` looks up the visible range there after the scroll has
 * moved, puts away cells outside it and shows the missing rows. Spare cells are used again before
 * the source is asked for another.
 */
#include "engine/ui/VirtualList.h"

#include <algorithm>

#include "engine/scene/Recipe.h"

namespace engine {
namespace {

/// The parent's full width, from `top` below its upper edge.
Anchoring Band(float top, float height, Vec2 pivot) {
    return {anchor::TopLeft, anchor::TopRight, pivot, {0, -top - height * (1 - pivot.y)}, {0, height}};
}

}  // namespace

void VirtualList::ReloadData() {
    // The leading 0 stays, so `tops_` has one entry more than there are rows, even without a
    // source.
    tops_.resize(1);
    const int count = source() ? source()->CellCount() : 0;
    for (int row = 0; row < count; ++row) tops_.push_back(tops_.back() + source()->CellSize(row));
    content->SetAnchoring(Band(0, tops_.back(), anchor::Top));
    SetOffset(0);
    reloaded_ = true;
}

void VirtualList::JumpTo(int index) {
    SetOffset(tops_[std::clamp(index, 0, rowCount())]);
}

void VirtualList::OnAnimate() {
    ScrollView::OnAnimate();
    const float top = offset();
    const float bottom = top + node().rect().size().y;
    // With tops 0, 100, 150 and 230, a view from 100 to 150 gives first 1 and end 2. The clamps
    // cover a stretched end.
    const int first = std::max<int>(std::ranges::upper_bound(tops_, top) - tops_.begin() - 1, 0);
    const int end = std::min<int>(std::ranges::lower_bound(tops_, bottom) - tops_.begin(), rowCount());

    std::erase_if(cells_, [](const Cell& cell) { return !cell.node; });
    const bool outdated = std::exchange(reloaded_, false);
    for (Cell& cell : cells_) {
        if (cell.row && (outdated || cell.row < first || cell.row >= end)) PutAway(cell);
    }
    // The source and the listeners may do anything meanwhile, even reload.
    for (int row = first; row < end && source() && running() && !reloaded_; ++row) {
        if (std::ranges::find(cells_, std::optional(row), &Cell::row) == cells_.end()) Show(row);
    }
}

void VirtualList::PutAway(Cell& cell) {
    // The row is cleared before the listeners run, while the node is still active.
    onCellVisibilityChanged.Invoke(*cell.node, *std::exchange(cell.row, std::nullopt), false);
    cell.node->SetActive(false);
}

void VirtualList::Show(int row) {
    const float top = tops_[row];
    const float height = tops_[row + 1] - top;
    auto spare = std::ranges::find_if(cells_, [](const Cell& cell) { return !cell.row; });
    if (spare == cells_.end()) {
        Node& made = Instantiate([this](Node& parent) -> Node& { return source()->MakeCell(parent); }, *content);
        spare = cells_.insert(spare, {made});
    }
    // Claims the cell before the source and the listeners are called.
    spare->row = row;
    Node& cell = *spare->node;
    cell.SetAnchoring(Band(top, height, cell.anchoring().pivot));
    cell.SetActive(true);
    // Asked again, since making or activating the cell may have run other code.
    if (source()) source()->FillCell(cell, row);
    onCellVisibilityChanged.Invoke(cell, row, true);
}

}  // namespace engine
