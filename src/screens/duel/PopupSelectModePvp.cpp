/*
 * Offers the duel and the defend mode, each behind a lock that goes away at OpenLevel or by an
 * earlier unlock stored in User. Starting a duel is a chain: a connection check, then the country
 * flag request, then the leaderboard entry, then the lobby. The defend mode loads its scene
 * directly. Both starts raise OnPlay first.
 */
#include "screens/duel/PopupSelectModePvp.h"

#include "content/AudioAssistant.h"
#include "core/loader/Loader.h"
#include "core/popup/PopupManager.h"
#include "core/popup/PopupNotice.h"
#include "data/User.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/duel/PlayerNames.h"
#include "services/AdsManager.h"
#include "services/FLeaderBoardManager.h"
#include "services/FlagManager.h"

namespace {

int PlayingLevel() {
    return User::Instance()[ItemID::PlayingLevel];
}

}  // namespace

void PopupSelectModePvp::OnShow() {
    Popup::OnShow();
    User& user = User::Instance();
    // Opening this popup is what completes the guide step, and it is written only once.
    if (!user.IsCompletedTutID(TutID::TutSelectMode)) user.SetCompletedTutID(TutID::TutSelectMode);
    PlayerNames::Show(*_txtUserName, user.PlayerName());

    _btnStart->onClick.SetListener(this, &PopupSelectModePvp::OnPvP);
    // Locked only while both conditions fail: at level 4 without an unlock it shows, at level 5 it
    // does not.
    _lockObj->SetActive(PlayingLevel() < OpenLevel && !user.IsOpenPvP());
    _btnUnlockNow->onClick.SetListener(this, &PopupSelectModePvp::OnUnlockPvp);

    btnStartDefendMode->onClick.SetListener(this, &PopupSelectModePvp::OnStartDefendMode);
    // The same rule as the duel's, with any count above zero meaning unlocked.
    lockObjDenfendMode->SetActive(user[ItemID::isOpenDefendMode] <= 0 && PlayingLevel() < OpenLevel);
    btnUnlockDefendMode->onClick.SetListener(this, &PopupSelectModePvp::OnUnlockDefendMode);
}

void PopupSelectModePvp::FirstTimeOpen(bool isFirst) {
    for (const Ref<Node> object : tutObj) object->SetActive(isFirst);
}

void PopupSelectModePvp::OnUnlockPvp() {
    AudioAssistant::PlaySound("BtnClick");
    // The unlock is stored in User whether or not the popup still exists; the reference is tested
    // only for hiding the lock.
    AdsManager::Instance()->ShowVideoOrRetry(AdLocation::UnlockPvPMode, [self = Ref(this)] {
        User& user = User::Instance();
        user.SetIsOpenPvP(true);
        // An early unlock also marks these two guide steps complete, skipping those already done.
        for (const TutID step : {TutID::Level1, TutID::Level2}) {
            if (!user.IsCompletedTutID(step)) user.SetCompletedTutID(step);
        }
        if (self) self->_lockObj->SetActive(false);
    });
}

void PopupSelectModePvp::OnPvP() {
    AudioAssistant::PlaySound("BtnClick");
    // Raised before the connection check, so listeners hear it even when the duel is then refused.
    OnPlay.Invoke();
    // A player who has paid for no ads never loads an interstitial; for them the network is what counts.
    const bool online =
        AdsManager::IsSpamAds() ? AdsManager::Instance()->IsLoadInter() : FlagManager::IsNetworkAvailable();
    if (!online) return PopupNotice::Show("RETRY", "Internet not available");
    // The sprite is ignored, so the lobby opens with or without a flag. The popup may be gone by
    // the time the answer arrives, hence the test.
    FlagManager::Instance()->GetMyCountryFlag([self = Ref(this)](const Sprite*) {
        if (self) self->GetCountryCode();
    });
}

void PopupSelectModePvp::GetCountryCode() {
    FLeaderBoardManager& leaderboard = *FLeaderBoardManager::Instance();
    // A negative index means that the table has no entry of the player's yet.
    if (leaderboard.IndexOfPlayer() < 0) leaderboard.AddUserInfo();
    PopupManager::Instance()->OpenPopup(PopupID::PopupPvP);
}

void PopupSelectModePvp::OnUnlockDefendMode() {
    AudioAssistant::PlaySound("BtnClick");
    lockObjDenfendMode->SetActive(false);
    // Makes the stored count positive, which is what OnShow tests, so the lock stays off the next
    // time.
    User::Instance().Add(ItemID::isOpenDefendMode, 1);
}

void PopupSelectModePvp::OnStartDefendMode() {
    if (isClosing) return;
    AudioAssistant::PlaySound("BtnClick");
    OnPlay.Invoke();
    Loader::Instance()->LoadScene(SceneName::DefendScene);
}
