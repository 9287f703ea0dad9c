/*
 * Opens the reward popups as a battle would and checks that each reward is paid exactly once, even
 * when buttons are pressed again on every frame or the game is quit midway. Battle rewards are
 * credited to the user first and held back from the counters on screen, so the stored amount and
 * the shown amount can differ for a while. The mode flags are static and outlive a test, so they
 * are reset after each one. The card spin ends in a fighter instead, which is placed on the board
 * or added to the waiting list.
 */
#include "battle/scene/GameManager.h"
#include "battle/scene/GameScene.h"
#include "core/popup/PopupManager.h"
#include "core/widgets/HeldBack.h"
#include "core/widgets/TopBar.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "screens/rewards/PopupBonusLevel.h"
#include "screens/rewards/PopupConQua.h"
#include "screens/rewards/PopupNewCharacter.h"
#include "screens/rewards/PopupSpin.h"
#include "screens/rewards/PopupSpinCard.h"
#include "screens/rewards/PopupX2Gold.h"
#include "support/ScreenTest.h"

namespace {

class RewardScreens : public ScreenTest {
protected:
    void SetUp() override { EnterScreens(7, 2); }
    void TearDown() override {
        GameManager::isPlayingPvP = GameManager::isPlayLevelBonus = false;
        BaseScene::CurrentMode = GameMode::NormalMode;
    }

    template <class T>
    static T& Open(PopupID id, std::function<void(T&)> fill = {}) {
        // Returns without letting a frame pass, so a caller can inspect or close the popup
        // straight after it opens.
        PopupManager::Instance()->OpenPopup<T>(id, std::move(fill));
        return dynamic_cast<T&>(*PopupManager::Instance()->GetPopup(id));
    }
    /// As a battle opens it: the reward was credited when the battle ended, and held back from the counters.
    static PopupSpin& OpenSpin(bool isWin, int reward) {
        // The currency is chosen when the spin opens, so a test that wants cups has to set the
        // duel flag before this call.
        const ItemID currency = GameManager::isPlayingPvP ? ItemID::pvpCup : ItemID::Gold;
        User::Instance().Add(currency, reward);
        HeldBack::Hold(currency, reward);
        return Open<PopupSpin>(PopupID::PopupSpin, [=](PopupSpin& spin) {
            spin.SetData(isWin, reward);
            // Passes the popup the same currency and amount that was just held back, so the two
            // calls have to agree.
            spin.TakeOver({currency, reward});
        });
    }
    static PopupX2Gold& OpenRefund(int gold) {
        return Open<PopupX2Gold>(PopupID::PopupX2Gold, [=](PopupX2Gold& refund) { refund.SetData(gold); });
    }
    /// The number on the label that the arrow's tip is nearest to.
    static int PointedAt(const PopupSpin& spin) {
        // The tip lies 200 units up the arrow's own axis. Converting it to world space takes in
        // the arrow's current rotation.
        const Vec3 tip = spin.arrow->ToWorld({0, 200, 0});
        // The map is ordered by distance, so its first entry is the nearest label.
        std::map<float, int> byDistance;
        for (const Node& cell : spin.arrow->parent()->children()) {
            if (cell.name != "cellTxt") continue;
            // Drops the one character before the number; stoi would throw if the rest did not
            // begin with digits.
            byDistance[glm::distance(cell.position(), tip)] = std::stoi(cell.Get<Label>()->text().substr(1));
        }
        return byDistance.begin()->second;
    }

    /// Presses the buttons every frame, whatever covers them, until the screen has gone.
    void Hammer(Ref<Popup> screen, std::initializer_list<Ref<Button>> buttons, int framesFirst = 30) {
        (*buttons.begin())->onClick.Invoke();
        // Gives the first press time to take effect before the repeated presses start. A count of
        // 0 starts them without that delay.
        Frames(framesFirst);
        Until([&] {
            // Tested before the buttons are touched, because they go away together with the
            // screen.
            if (!screen || !screen->running()) return true;
            for (const Ref<Button> button : buttons) button->onClick.Invoke();
            return false;
        });
    }
    PopupSpinCard& StartCardSpin() {
        auto& cards = Open<PopupSpinCard>(PopupID::PopupSpinCard);
        Seconds(1);
        TapOn(*cards.btnSpin);
        // The button is disabled once the spin has begun, so the caller gets the popup while the
        // outcome is still pending.
        Until([&] { return !cards.btnSpin->interactable(); });
        return cards;
    }
    void QuitAndReturn() {
        Restart();
        Launch();
    }
};

// While the arrow swings, the label must show the reward times the number pointed at: pointing at
// a 3, for instance, has to read 3003.
TEST_F(RewardScreens, TheSpinOffersAndPaysOnceWhatTheArrowPointsAt) {
    PopupSpin& spin = OpenSpin(true, 1001);
    for (int frame = 0; frame < 100; ++frame) {
        ASSERT_EQ(spin.txtReward->text(), std::to_string(1001 * PointedAt(spin))) << "frame " << frame;
        Frames();
    }
    // Read with no frame before the first press, so the arrow cannot move on between reading and
    // claiming.
    const int offered = 1001 * PointedAt(spin);
    Hammer(spin, {spin.btnClaim, spin.btnNoThanks});
    UntilLoaded();
    // The 1001 credited on opening is part of the offer, so the total equals the offer and does
    // not come on top of it.
    EXPECT_EQ(Gold(), offered);
}

TEST_F(RewardScreens, ALostDuelPaysCupsAndShowsThemInTheTopBar) {
    GameManager::isPlayingPvP = true;
    TopBar::Instance()->node().SetActive(false);
    const int cups = user()[ItemID::pvpCup];
    PopupSpin& spin = OpenSpin(false, 7);
    // The flag is cleared while the popup is open, so the popup must go on paying in the currency
    // it was opened with.
    GameManager::isPlayingPvP = false;
    EXPECT_TRUE(TopBar::Instance()->running());
    EXPECT_EQ(TopBar::Instance()->gold->itemID, ItemID::pvpCup);
    // The cups are in before the player has chosen; the counter shows them once chosen.
    EXPECT_EQ(user()[ItemID::pvpCup], cups + 7);
    EXPECT_EQ(TopBar::Instance()->gold->txtValue->text(), std::to_string(cups));

    Hammer(spin, {spin.btnNoThanks, spin.btnClaim});
    // Declining adds nothing to the 7 cups already credited, and pressing the claim button
    // afterwards must not either.
    EXPECT_EQ(user()[ItemID::pvpCup], cups + 7);
    EXPECT_EQ(Gold(), 0);
}

// Closing the first spin brings up the bonus level. After it is turned down, closing a second spin
// goes straight to loading.
TEST_F(RewardScreens, ALaterBonusLevelIsOfferedOnceAndNeedsAVideo) {
    user().Set(ItemID::PlayingLevel, 10);
    OpenSpin(true, 100).Close();
    ASSERT_EQ(PopupManager::Instance()->TopPopup()->popupID, PopupID::PopupBonusLevel);
    auto& offer = dynamic_cast<PopupBonusLevel&>(*PopupManager::Instance()->TopPopup());
    EXPECT_TRUE(offer.ads->activeSelf());
    Seconds(3.5);
    TapOn(*offer.btnClose);
    UntilLoaded();
    EXPECT_FALSE(GameManager::Instance()->isLevelBonus);

    OpenSpin(false, 100).Close();
    EXPECT_TRUE(Loader::Instance()->busy());
}

// Claiming doubles 333 to 666. The second refund is declined first and pays its plain 50, which
// makes 716 whatever is pressed later.
TEST_F(RewardScreens, ARefundIsPaidOnceEachTime) {
    PopupX2Gold& refund = OpenRefund(333);
    Hammer(refund, {refund._btnClaim, refund.btnNoThanks});
    EXPECT_EQ(Gold(), 666);
    Hammer(OpenRefund(50), {refund.btnNoThanks, refund._btnClaim}, 0);
    EXPECT_EQ(Gold(), 716);
}

// The refund is left unanswered and the spin is quit right after it was declined. The total after
// the restart must be 30 + 1003 = 1033, so nothing is lost or paid twice.
TEST_F(RewardScreens, QuittingPaysWhatWasEarnedExactlyOnce) {
    OpenRefund(30);
    OpenSpin(true, 1003).btnNoThanks->onClick.Invoke();
    Until([] { return Gold() > 0; });
    QuitAndReturn();
    EXPECT_EQ(Gold(), 1033);
}

TEST_F(RewardScreens, TheGiftStaysUntilItIsClaimed) {
    FlyingGift& gift = *BattleScene::Current()->gift;
    gift.QuaBay();
    const auto flying = [&] { return gift.conQuaLeft->node().activeSelf() || gift.conQuaRight->node().activeSelf(); };
    // Closing the box without claiming has to leave the gift in the air, so that it can be opened
    // again.
    Open<PopupConQua>(PopupID::PopupConQua).Close();
    EXPECT_TRUE(flying());
    Seconds(0.5);

    auto& box = Open<PopupConQua>(PopupID::PopupConQua);
    Hammer(box, {box.btnClaim});
    EXPECT_EQ(Gold(), gift.quaGold);
    EXPECT_FALSE(flying());
    // Time must run at normal speed again once the box has gone.
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(RewardScreens, OnlyANewFighterIsRevealedAndItsGoldIsPaidOnce) {
    PopupNewCharacter* reveal = PopupNewCharacter::RevealIfNew(ItemID::Danh_Xa_4);
    ASSERT_TRUE(reveal && reveal->btnAds->node().activeSelf());
    Hammer(reveal, {reveal->btnAds});
    EXPECT_EQ(Gold(), 12000);
    // The first reveal has made this fighter known, so a second request gives null. Reveal, called
    // directly, still shows the popup, here without the ad button.
    EXPECT_FALSE(PopupNewCharacter::RevealIfNew(ItemID::Danh_Xa_4));
    EXPECT_FALSE(PopupNewCharacter::Reveal(ItemID::Danh_Xa_4, "Free Character", false)->btnAds->node().activeSelf());
}

TEST_F(RewardScreens, TheCardSpinGrantsAndRevealsTheCardThatItStopsOn) {
    const auto before = user().doiHinh().quanIDs.size();
    PopupSpinCard& cards = StartCardSpin();
    EXPECT_FALSE(cards.btnClose->interactable());
    Until([] { return PopupManager::Instance()->IsPopupActive(PopupID::PopupNewCharacter); });

    const auto lit = [](Ref<SpinCardItem> card) { return card->hightLightBG->activeSelf(); };
    // Exactly one card may be lit, otherwise the search on the next line would pick an arbitrary
    // one.
    ASSERT_EQ(std::ranges::count_if(cards.listCardCellView, lit), 1);
    const ItemID won = (*std::ranges::find_if(cards.listCardCellView, lit))->heroID;
    ASSERT_EQ(user().doiHinh().quanIDs.size(), before + 1);
    // The fighter is added at the end of the list, so the last entry has to match the lit card.
    EXPECT_EQ(user().doiHinh().quanIDs.back(), won);
    EXPECT_TRUE(user().GetHero(won)->Unlocked());
    // The scene's own buttons must be usable again once the spin is over.
    EXPECT_TRUE(BattleScene::Current()->btnGroup->interactable);
}

// The board is filled after the spin has started, so the win finds no cell and has to wait. With
// the board still full, another spin is refused with a notice.
TEST_F(RewardScreens, ACardWinWithNowhereToGoJoinsTheWaitingList) {
    PopupSpinCard& cards = StartCardSpin();
    while (BattleScene::Current()->GetAvailableSlot()) BattleScene::Grant(ItemID::Danh_Gan_1);
    Until([&] { return cards.btnSpin->interactable(); });
    EXPECT_EQ(user().GetListSlotBuyStarterPack().size(), 1u);

    cards.btnSpin->onClick.Invoke();
    EXPECT_TRUE(PopupManager::Instance()->IsPopupActive(PopupID::PopupNotice));
}

// Quitting before the cards stop must not lose the win: after the restart the fighter is in the
// waiting list.
TEST_F(RewardScreens, QuittingDuringTheCardSpinKeepsItsFighter) {
    StartCardSpin();
    QuitAndReturn();
    EXPECT_EQ(user().GetListSlotBuyStarterPack().size(), 1u);
}

}  // namespace
