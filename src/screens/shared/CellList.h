#pragma once

#include <vector>

#include "content/Content.h"
#include "content/Utils.h"

/// The rows or cards that a screen has emitted from the content registry.
template <std::derived_from<Item> Cell>
class CellList {
public:
    /// A new last child of `parent`, for the caller to fill.
    Cell& Add(ItemID templateID, Node& parent) {
        Cell& cell = *ContentPoolable::Emit<Cell>(templateID);
        cell.node().SetParent(parent, Node::Keep::Local);
        Utils::Reset(cell.node());
        cells_.push_back(cell);
        return cell;
    }
    void Clear() {
        for (const Ref<Cell> cell : std::exchange(cells_, {})) Kill(cell);
    }

    /// A battle's clean-up kills cells too, so some of these may have gone.
    const std::vector<Ref<Cell>>& cells() const { return cells_; }

private:
    std::vector<Ref<Cell>> cells_;
};
