#pragma once

#include <functional>
#include <vector>

#include "core/Prelude.h"
#include "data/PlayerInfo.h"
#include "engine/ui/VirtualList.h"

/// Feeds the leaderboard to a list that has rows only for the entries in view.
class ScrollControll : public Component, public engine::VirtualList::DataSource {
public:
    static constexpr float CellHeight = 153;

    /// Takes the table as it is now, and goes to the top.
    void Load();

    int CellCount() const override { return static_cast<int>(_fLBItems.size()); }
    float CellSize(int) const override { return CellHeight; }
    Node& MakeCell(Node& parent) override { return makeRow(parent); }
    void FillCell(Node& cell, int index) override;

    /// One for each entry, counted when the table is taken.
    std::vector<PlayerInfo> _fLBItems;
    Ref<engine::VirtualList> scroller;
    /// Builds a blank `FLBItem` row.
    std::function<Node&(Node&)> makeRow;

protected:
    void OnCreate() override;
};
