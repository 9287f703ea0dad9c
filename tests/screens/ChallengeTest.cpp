/*
 * Plays through the boss challenge popup: looking into a chest by holding it, swiping to the next
 * boss and collecting a reward. Progress is written to the user before the popup opens, since it
 * decides which bosses are locked and which chests can pay. Gold is read before and after, to tell
 * a look from a payment.
 */
#include "core/popup/PopupManager.h"
#include "engine/ui/Label.h"
#include "screens/challenge/PopupChallengeMode.h"
#include "support/GameTest.h"

namespace {

using engine::Input;

class ChallengeTest : public GameTest {
protected:
    PopupChallengeMode& Open(int beaten) {
        EnterGame();
        User::Instance().Set(ItemID::PlayingLevel, PopupChallengeMode::FirstLevel);
        User::Instance().Set(ItemID::playingLevelChallenge, beaten);
        PopupManager& popups = *PopupManager::Instance();
        popups.OpenPopup(PopupID::PopupChallengeMode);
        Seconds(0.5);
        // The cast is to a reference, so a popup of another type throws instead of giving null.
        return dynamic_cast<PopupChallengeMode&>(*popups.GetPopup(PopupID::PopupChallengeMode));
    }

    void SetDown(bool down) {
        Input::SetPointerDown(down);
        Frames();
    }
    void Hold(const Component& control) {
        // The control's position has to go through its own canvas's view, because the pointer
        // works in screen coordinates.
        Input::MovePointer(control.node().GetInParents<Canvas>()->view().WorldToScreen(control.node().position()));
        SetDown(true);
        Seconds(0.3);
    }
    void SwipeToNext(PopupChallengeMode& screen) {
        Input::MovePointer({400, 560});
        SetDown(true);
        // Twelve steps of 20, one frame each, so the screen sees a drag and not a jump.
        for (int x = 380; x >= 160; x -= 20) {
            Input::MovePointer({x, 560});
            Frames();
        }
        EXPECT_FALSE(screen.btnReward->running()) << "a chest that can be pressed while its card moves away";
        SetDown(false);
        // The chest accepts presses again only once the next card has settled, so callers may use
        // it straight away.
        Until([&] { return screen.btnReward->running(); });
    }
};

TEST_F(ChallengeTest, ALockedBossOffersNoFightAndItsChestOnlyShowsWhatItHolds) {
    PopupChallengeMode& screen = Open(0);
    EXPECT_TRUE(screen.btnFight->running());
    Hold(*screen.btnReward);
    EXPECT_TRUE(screen.mapRewardObj->activeInHierarchy());
    Shot("challenge-peek-map");
    SetDown(false);

    SwipeToNext(screen);
    EXPECT_FALSE(screen.btnFight->running());
    EXPECT_EQ(screen.txtReward->text(), "Clear previous boss to unlock");
    Shot("challenge-locked");

    // Read just before the hold, so a payment made by holding or releasing would show up in the
    // comparison at the end.
    const int gold = Gold();
    Hold(*screen.btnReward);
    EXPECT_TRUE(screen.goldRewardObj->activeInHierarchy());
    EXPECT_EQ(screen.txtGoldReward->text(), "5300");
    Shot("challenge-peek-gold");
    SetDown(false);
    Seconds(3);
    EXPECT_FALSE(screen.rewardInfo->activeSelf());
    EXPECT_EQ(Gold(), gold);
}

TEST_F(ChallengeTest, AChestPaysOnceEvenIfPressedTwiceInAFrameAndTheSceneChanges) {
    // With two bosses beaten, the second card's chest is ready to be collected.
    PopupChallengeMode& screen = Open(2);
    SwipeToNext(screen);
    const int gold = Gold();
    screen.btnReward->onClick.Invoke();
    // No frame runs between the two presses or before the scene change, so the first press must
    // already block the second, and the reward must not depend on the popup living on.
    screen.btnReward->onClick.Invoke();
    Loader::Instance()->LoadScene(SceneName::GameScene);
    UntilLoaded();

    EXPECT_EQ(Gold(), gold + 5300);
    // A double payment could also list the hero twice, which the gold alone would not reveal.
    EXPECT_EQ(std::ranges::count(User::Instance().doiHinh().quanIDs, ItemID::Danh_Gan_2), 1);
    EXPECT_TRUE(User::Instance().GetHero(ItemID::Danh_Gan_2)->unlocked);
}

}  // namespace
