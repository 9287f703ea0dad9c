/*
 * Fills the duel lobby and starts the duel. Opening it puts the player's entry into the
 * leaderboard first, because both the player's own line and the list read that table afterwards. A
 * rename made in the name popup comes back through OnChangeUserName and updates the label here.
 */
#include "screens/duel/PopupPvP.h"

#include "battle/scene/GameManager.h"
#include "content/AudioAssistant.h"
#include "core/GameEvent.h"
#include "core/loader/Loader.h"
#include "core/popup/PopupManager.h"
#include "core/popup/PopupNotice.h"
#include "core/util/NumberUtils.h"
#include "data/User.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/duel/PlayerNames.h"
#include "screens/duel/ScrollControll.h"
#include "screens/duel/UserPvpCell.h"
#include "services/FLeaderBoardManager.h"
#include "services/FlagManager.h"

void PopupPvP::OnShow() {
    Popup::OnShow();
    // The start-up's refresh may have dropped the player's entry.
    if (FLeaderBoardManager* leaderboard = FLeaderBoardManager::Instance()) leaderboard->AddUserInfo();

    const User& user = User::Instance();
    PlayerNames::Show(*_txtUserName, user.PlayerName());
    _txtUserScore->SetText(NumberUtils::ToKMB(user[ItemID::pvpCup]));
    _userFlag->sprite = FlagManager::Instance()->GetCountryFlag(user.CountryCode());
    _userFlag->SetEnabled(_userFlag->sprite != nullptr);
    // Must follow AddUserInfo, since the rank is worked out from the player's position in the
    // table.
    userCell->Refresh();

    _btnStart->onClick.SetListener(this, &PopupPvP::OnStart);
    _btnSetName->onClick.SetListener(this, [] {
        AudioAssistant::PlaySound("BtnClick");
        PopupManager::Instance()->OpenPopup(PopupID::PopupSetUserName);
    });
    GameEvent::OnChangeUserName.AddListener(this, &PopupPvP::OnUserNameChange);
    // Copies the table, so it too has to come after the entry was added.
    _scroller->Load();
}

void PopupPvP::OnStart() {
    AudioAssistant::PlaySound("BtnClick");
    // Drops repeated taps while the popup closes or a load is running.
    if (isClosing || Loader::Instance()->busy()) return;
    if (User::Instance().doiHinh().quanIDs.empty()) {
        return PopupNotice::Show("Error", "You don't have any unit on the field");
    }
    // Set only after the checks have passed, so a refused start leaves the mode as it was, and
    // before the load so that the new scene can read it.
    GameManager::isPlayingPvP = true;
    Loader::Instance()->LoadPvPScene(EnumUtil::Name(SceneName::GameScene));
}

void PopupPvP::OnUserNameChange() {
    PlayerNames::Show(*_txtUserName, User::Instance().PlayerName());
}
