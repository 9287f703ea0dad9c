/*
 * Shows the player's own line and works out the rank on it. The line refreshes itself on
 * activation, and the lobby refreshes it again after adding the player's entry; a rename rewrites
 * only the name.
 */
#include "screens/duel/UserPvpCell.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameEvent.h"
#include "core/util/NumberUtils.h"
#include "data/User.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/duel/PlayerNames.h"
#include "services/FLeaderBoardManager.h"
#include "services/FlagManager.h"

int UserPvpCell::Rank(const FLBTable& table, int cups) {
    const auto& entries = table.playerInfos;
    const auto own = std::ranges::find(entries, true, &PlayerInfo::isPlayer);
    const std::int64_t index = own == entries.end() ? -1 : own - entries.begin();
    // Searched from the end, which finds the lowest rival only because the table runs from most
    // cups to fewest. With no rival the limit is 0.
    const auto lowest =
        std::ranges::find_if(entries.rbegin(), entries.rend(), [](const PlayerInfo& entry) { return !entry.isPlayer; });
    const std::int64_t low = lowest == entries.rend() ? 0 : lowest->score;
    const std::int64_t gap = std::max<std::int64_t>(low - cups, 0);
    // At index 9 with 100 cups, against a lowest rival of 120, the gap is 20 and the rank 20 + 9 +
    // 1 = 30. With 120 cups or more it is the plain position, 10. The sum is 64-bit until it is
    // saturated.
    return NumberUtils::Saturate(gap + index + 1);
}

void UserPvpCell::OnActivate() {
    GameEvent::OnChangeUserName.AddListener(this, &UserPvpCell::OnUserNameChange);
    Refresh();
}

void UserPvpCell::Refresh() {
    const User& user = User::Instance();
    const int cups = user[ItemID::pvpCup];
    PlayerNames::Show(*_playerName, user.PlayerName());
    _score->SetText(NumberUtils::ToKMB(cups));
    _userFlag->sprite = FlagManager::Instance()->GetCountryFlag(user.CountryCode());
    _userFlag->SetEnabled(_userFlag->sprite != nullptr);
    const FLeaderBoardManager* leaderboard = FLeaderBoardManager::Instance();
    _stt->SetText(leaderboard ? fmt::format("{}", Rank(leaderboard->flbTable, cups)) : "");
}

void UserPvpCell::OnUserNameChange() {
    PlayerNames::Show(*_playerName, User::Instance().PlayerName());
}
