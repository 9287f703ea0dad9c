/*
 * Tests the daily reward screen and the claim screen that hands over its items. DailyRewardManager
 * holds how many days are claimed; a claim from a day's cell raises that number, saves it and
 * opens the claim screen, which pays. Cells claim by themselves or after a video as simulated time
 * passes, so the order and length of the waits matter. Some tests also call the manager directly
 * while the screen is open, to show that a day is counted once.
 */
#include "battle/scene/GameScene.h"
#include "core/AppFocusManager.h"
#include "core/popup/PopupManager.h"
#include "data/DailyRewardManager.h"
#include "data/DataPersistent.h"
#include "data/TimeSchedule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/daily/PopupClaimItem.h"
#include "screens/daily/PopupDailyReward.h"
#include "services/local/StandIn.h"
#include "support/ScreenTest.h"

namespace {

class DailyReward : public ScreenTest {
protected:
    static DailyRewardManager& daily() { return *DailyRewardManager::Instance(); }

    // Returns without letting time pass, so a test can step through the first moments after
    // opening, when a waiting day has not yet claimed itself.
    PopupDailyReward& OpenDays() {
        popups().OpenPopup(PopupID::PopupDailyReward);
        return dynamic_cast<PopupDailyReward&>(*popups().GetPopup(PopupID::PopupDailyReward));
    }
    static DailyRewardCellView& Day(PopupDailyReward& screen, int day) { return *screen.dailyRewardCells.at(day); }
    static PopupClaimItem* ClaimScreen() {
        return popups().IsPopupActive(PopupID::PopupClaimItem)
                   ? dynamic_cast<PopupClaimItem*>(popups().GetPopup(PopupID::PopupClaimItem))
                   : nullptr;
    }
    /// Long enough for any flight of coins to land.
    void Settle() { Seconds(4); }
    void CloseAll() {
        while (Popup* top = popups().TopPopup()) {
            top->Close();
            Seconds(0.5);
        }
    }
    static void FillBoard() {
        // Grants until no cell is free, which Grant reports as false. The waiting list is cleared
        // afterwards so that a later check sees just the fighters its own test granted.
        while (BattleScene::Grant(ItemID::Danh_Gan_1)) {
        }
        user().GetListSlotBuyStarterPack().clear();
    }
};

TEST_F(DailyReward, TheFirstDayClaimsItselfOnceHoweverOftenTheDaysAreRefreshed) {
    ASSERT_TRUE(daily().IsFinished()) << "a first run may claim at once";
    PopupDailyReward& screen = OpenDays();
    DailyRewardCellView& first = Day(screen, 0);
    EXPECT_EQ(first.txtDay->text(), "Day 1");
    EXPECT_EQ(first.state(), DailyRewardState::Achieved);
    EXPECT_TRUE(first.btnClaim->node().activeSelf());
    EXPECT_EQ(Day(screen, 1).state(), DailyRewardState::NotAchieve);
    EXPECT_EQ(Day(screen, 2).itemValueCells[0]->txtValue->text(), "x1");
    EXPECT_EQ(Day(screen, 2).txtDmg->text(), "9");
    EXPECT_FALSE(Day(screen, 0).txtDmg->node().parent()->activeSelf()) << "gold has no strength";

    // A return from the background refreshes every day while the first waits to claim itself.
    Seconds(0.3);
    AppFocusManager::Instance()->SetIsPaused(true);
    AppFocusManager::Instance()->SetIsPaused(false);
    // One more refresh on top of the return. If each refresh started its own delayed claim, Day()
    // below would pass 1 and more than 1000 gold would arrive.
    first.RefreshUI();
    Seconds(0.6);
    ASSERT_NE(ClaimScreen(), nullptr);
    EXPECT_EQ(ClaimScreen()->cell->txtValue->text(), "1000");
    Seconds(1);
    EXPECT_EQ(daily().Day(), 1);
    EXPECT_EQ(first.state(), DailyRewardState::Claimed);
    EXPECT_TRUE(first.objTick->activeSelf());
    EXPECT_EQ(Day(screen, 1).state(), DailyRewardState::CountDown);
    EXPECT_TRUE(Day(screen, 1).btnClaimAds->node().activeSelf());
    // The wait has just begun to run down from fourteen hours, so the seconds are left out of the
    // comparison.
    EXPECT_THAT(screen.txtRemainTime->text(), testing::StartsWith("Free after 13:59:"));
    Settle();
    EXPECT_EQ(Gold(), 1000);

    // Saved with the claim.
    EXPECT_EQ(DataPersistent::ReadDataExist<DailyRewardPersistentData>(daily().DailyRewardPersistentDataPath)->Day, 1);
}

TEST_F(DailyReward, AVideoClaimsTheWaitingDayOnlyAndStartsTheTimerAgain) {
    daily().ClaimReward();
    PopupDailyReward& screen = OpenDays();
    Seconds(0.5);
    DailyRewardCellView& second = Day(screen, 1);
    ASSERT_EQ(second.state(), DailyRewardState::CountDown);

    StandIn::answers().video = StandIn::Answers::Video::Unavailable;
    second.btnClaimAds->onClick.Invoke();
    Seconds(0.5);
    EXPECT_EQ(daily().Day(), 1);
    EXPECT_TRUE(second.btnClaimAds->node().activeSelf()) << "offered again";
    EXPECT_TRUE(popups().IsPopupActive(PopupID::PopupNotice));
    popups().CloseCurrentPopup();
    Seconds(0.5);

    StandIn::answers().video = StandIn::Answers::Video::Complete;
    second.btnClaimAds->onClick.Invoke();
    // Hidden at once, before the video ends, so a second press cannot start another.
    EXPECT_FALSE(second.btnClaimAds->node().activeSelf());
    Seconds(0.5);
    EXPECT_EQ(daily().Day(), 2);
    EXPECT_EQ(second.state(), DailyRewardState::Claimed);
    EXPECT_EQ(Day(screen, 2).state(), DailyRewardState::CountDown) << "the timer runs again";
    Settle();
    EXPECT_EQ(Gold(), 2500);
    CloseAll();

    // A video that ends after its day was claimed some other way pays nothing more.
    OpenDays();
    Seconds(0.5);
    Day(screen, 2).btnClaimAds->onClick.Invoke();
    // Takes the count from 2 to 3 while the video for that same day is still playing. When the
    // video ends it must not raise the count to 4.
    daily().ClaimReward();
    Seconds(0.5);
    EXPECT_EQ(daily().Day(), 3);
}

TEST_F(DailyReward, NoDayPassesTheSeventh) {
    // Six days claimed, the seventh left; unlocking makes it free, and its cell then claims itself
    // within the second that passes.
    daily().SetDay(6);
    PopupDailyReward& screen = OpenDays();
    daily().UnlockNewDay();
    screen.dailyRewardCells.back()->RefreshUI();
    Seconds(1);
    EXPECT_EQ(daily().Day(), DailyRewardManager::LastDay);
    // With all seven claimed, a further claim and unlock must change nothing, and refreshing the
    // cells must not find a reward to claim.
    daily().ClaimReward();
    daily().UnlockNewDay();
    for (const Ref<DailyRewardCellView> cell : screen.dailyRewardCells) {
        cell->RefreshUI();
        EXPECT_EQ(cell->state(), DailyRewardState::Claimed);
    }
    Seconds(1);
    EXPECT_EQ(daily().Day(), DailyRewardManager::LastDay);
    EXPECT_FALSE(daily().HasAchievedReward());
    EXPECT_EQ(screen.txtRemainTime->text(), "");
    CloseAll();
    EXPECT_FALSE(GameScene::main()->btnDailyReward->node().activeSelf());

    // A file from elsewhere is brought into range when it is read.
    for (const auto& [saved, read] : {std::pair{12, 7}, {-3, 0}, {4, 4}}) {
        // Init reads the file, so the count is saved first. 12 is above the last day and becomes
        // 7, -3 becomes 0, and 4 is in range and stays.
        DataPersistent::SaveData(daily().DailyRewardPersistentDataPath, DailyRewardPersistentData{0, false, saved});
        daily().Init();
        EXPECT_EQ(daily().Day(), read) << saved;
    }
}

TEST_F(DailyReward, TheClaimScreenPaysGoldInCoinsWithTheRestAndAVideoPaysAgainOnce) {
    // Ten coins of fifty at most; the last payment carries whatever is left.
    for (const int gold : {1000, 300, 75, 1030}) {
        // Gold starts from 0 in each round. 300 divides evenly into fifties and 75 does not, while
        // 1000 and 1030 exceed the 500 that ten coins of fifty make.
        user().Set(ItemID::Gold, 0);
        PopupClaimItem::Grant({ItemID::Gold, gold});
        Settle();
        EXPECT_EQ(Gold(), gold);
        CloseAll();
    }

    user().Set(ItemID::Gold, 0);
    PopupClaimItem::Grant({ItemID::Gold, 2500});
    Seconds(1);
    PopupClaimItem& screen = *ClaimScreen();
    StandIn::answers().video = StandIn::Answers::Video::Unavailable;
    screen.btnAds->onClick.Invoke();
    Seconds(0.5);
    // A failed video leaves the second payment available; a completed one uses it up, 2500 and
    // 2500 making 5000.
    EXPECT_TRUE(screen.btnAds->interactable());
    popups().OnClosePopup(PopupID::PopupNotice);
    Seconds(0.5);

    StandIn::answers().video = StandIn::Answers::Video::Complete;
    screen.btnAds->onClick.Invoke();
    Settle();
    EXPECT_EQ(Gold(), 5000);
    EXPECT_FALSE(screen.btnAds->interactable()) << "until the screen is bound again";
    CloseAll();

    // Closed before it has finished opening, it still pays.
    user().Set(ItemID::Gold, 0);
    PopupClaimItem::Grant({ItemID::Gold, 1000});
    ClaimScreen()->Close();
    Settle();
    EXPECT_EQ(Gold(), 1000);
}

TEST_F(DailyReward, AFighterWithNoFreeCellWaitsAndIsUnlocked) {
    ASSERT_FALSE(user().GetHero(ItemID::Danh_Xa_5)->Unlocked());
    PopupClaimItem::Grant({ItemID::Danh_Xa_5, 1});
    Seconds(1);
    const DoiHinh& formation = user().doiHinh();
    const auto placed = std::ranges::find(formation.quanIDs, ItemID::Danh_Xa_5);
    ASSERT_NE(placed, formation.quanIDs.end());
    // quanIDs and quanSlots run in parallel, so the position found in one indexes the other.
    EXPECT_EQ(formation.quanSlots[placed - formation.quanIDs.begin()].y, 2) << "the front row, though it is ranged";
    EXPECT_TRUE(user().GetHero(ItemID::Danh_Xa_5)->Unlocked());
    CloseAll();

    FillBoard();
    ASSERT_FALSE(user().GetHero(ItemID::Danh_Gan_4)->Unlocked());
    // A count of 2 with a full board puts the fighter on the waiting list twice, and still unlocks
    // it.
    PopupClaimItem::Grant({ItemID::Danh_Gan_4, 2});
    Seconds(1);
    EXPECT_THAT(user().GetListSlotBuyStarterPack(), testing::ElementsAre(ItemID::Danh_Gan_4, ItemID::Danh_Gan_4));
    EXPECT_TRUE(user().GetHero(ItemID::Danh_Gan_4)->Unlocked());
}

}  // namespace
