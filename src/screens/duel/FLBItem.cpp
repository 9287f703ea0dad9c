/*
 * Draws one leaderboard row from an entry and its rank, and rewrites the name when the player
 * renames themselves. Show can run many times on the same row, so it sets each visible part both
 * ways instead of assuming a fresh row.
 */
#include "screens/duel/FLBItem.h"

#include <fmt/format.h>

#include "core/GameEvent.h"
#include "data/User.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/duel/PlayerNames.h"
#include "services/FLeaderBoardManager.h"
#include "services/FlagManager.h"

void FLBItem::OnCreate() {
    GameEvent::OnChangeUserName.AddListener(this, &FLBItem::OnUserNameChange);
}

void FLBItem::Show(const PlayerInfo& playerInfo, int stt, bool /*isPlayer*/) {
    stt_ = stt;
    const bool medalled = stt >= 1 && stt <= 3;
    sttBg->node().SetActive(medalled);
    if (medalled) sttBg->sprite = sttBgs[stt - 1];
    // Rank 1 takes background 0, ranks 2 and 3 take 1, and the rest take 2.
    bg->sprite = bgSprites[stt == 1 ? 0 : medalled ? 1 : 2];

    flag->sprite = FlagManager::Instance()->GetCountryFlag(playerInfo.code);
    flag->SetEnabled(flag->sprite != nullptr);
    txtStt->SetText(fmt::format("{}", stt));
    txtScore->SetText(fmt::format("{}", playerInfo.score));
    // Remembered for OnUserNameChange, which must leave rivals' rows alone.
    showsPlayer_ = playerInfo.isPlayer;
    txtName->color = showsPlayer_ ? playerNameColor : Color::White;
    PlayerNames::Show(*txtName, playerInfo.name);

    const FLeaderBoardManager* leaderboard = FLeaderBoardManager::Instance();
    const bool last = leaderboard && stt == std::ssize(leaderboard->flbTable.playerInfos);
    // Also turns the children back on when a row that was last is reused for another rank.
    for (Node& child : node().children()) child.SetActive(!last);
}

void FLBItem::OnUserNameChange() {
    if (showsPlayer_) PlayerNames::Show(*txtName, User::Instance().PlayerName());
}
