#pragma once

#include <vector>

#include "data/ItemID.h"
#include "data/int2.h"

/// A formation (doi hinh): fighters (quan) and their cells, in two lists of the same length.
struct DoiHinh {
    std::vector<ItemID> quanIDs;
    std::vector<int2> quanSlots;

    void Add(ItemID id, int2 cell) {
        quanIDs.push_back(id);
        quanSlots.push_back(cell);
    }
    /// Every fighter of that kind.
    void Remove(ItemID id) {
        for (auto i = std::ssize(quanIDs) - 1; i >= 0; --i) {
            if (quanIDs[i] != id) continue;
            quanIDs.erase(quanIDs.begin() + i);
            quanSlots.erase(quanSlots.begin() + i);
        }
    }
    bool Uses(int2 cell) const { return std::ranges::find(quanSlots, cell) != quanSlots.end(); }

    bool operator==(const DoiHinh&) const = default;
};
