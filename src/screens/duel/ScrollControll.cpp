/*
 * Supplies the virtual list with leaderboard rows. Load copies the table, which fixes the number
 * of rows until the next Load, while FillCell prefers the live table so that refilled rows show
 * current entries.
 */
#include "screens/duel/ScrollControll.h"

#include <algorithm>
#include <limits>

#include "screens/duel/FLBItem.h"
#include "services/FLeaderBoardManager.h"

void ScrollControll::OnCreate() {
    scroller->SetDataSource(*this);
}

void ScrollControll::Load() {
    const FLeaderBoardManager* leaderboard = FLeaderBoardManager::Instance();
    _fLBItems = leaderboard ? leaderboard->flbTable.playerInfos : std::vector<PlayerInfo>{};
    scroller->ReloadData();
}

void ScrollControll::FillCell(Node& cell, int index) {
    const FLeaderBoardManager* leaderboard = FLeaderBoardManager::Instance();
    const std::vector<PlayerInfo>& entries = leaderboard ? leaderboard->flbTable.playerInfos : _fLBItems;
    // The live table may have shrunk since Load; the copy still has an entry for each row the list
    // can ask for.
    const PlayerInfo& entry = index < std::ssize(entries) ? entries[index] : _fLBItems[index];
    cell.Get<FLBItem>()->Show(entry, index + 1);
    // Siblings in the order of their rows, so that the first row in view is the first one found below the list.
    std::vector<Node*> rows;
    // Collected first, since setting sibling indices reorders the children being walked.
    for (Node& row : cell.parent()->children()) rows.push_back(&row);
    const auto rank = [](const Node* row) {
        const FLBItem* item = row->Get<FLBItem>();
        // Hidden rows and children that are not leaderboard rows sort to the end.
        return row->activeSelf() && item ? item->stt() : std::numeric_limits<int>::max();
    };
    std::ranges::stable_sort(rows, {}, rank);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->SetSiblingIndex(static_cast<int>(i));
}
