#include <fstream>

#include "core/GameEvent.h"
#include "core/popup/PopupManager.h"
#include "core/popup/PopupNotice.h"
#include "core/widgets/HeldBack.h"
#include "core/widgets/ItemIcon.h"
#include "data/ShopManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/BuyManager.h"
#include "services/HomeBanner.h"
#include "services/InAppManager.h"
#include "services/ServicesTest.h"
#include "services/local/StoreDialog.h"

namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

class Purchases : public ServicesTest {
protected:
    void Buy(std::vector<ItemValueFloat> price, const char* name) {
        BuyManager::Instance()->Buy(std::move(price), nullptr, SayOutcome(name), AdLocation::ShopGold);
    }
    // Dereferences the lookup unchecked, so the store dialog must already be on screen.
    static const StoreDialog& Dialog() { return *Shown("StoreDialog")->Get<StoreDialog>(); }

    /// Closes the message box and gives its text; empty when it is not open.
    static std::string TakeNotice() {
        PopupManager& popups = *PopupManager::Instance();
        // The cast gives null both when no popup is open and when the top one is of another kind,
        // so either case reads as an empty text.
        const auto* notice = dynamic_cast<PopupNotice*>(popups.TopPopup());
        popups.DisableAllPopup();
        return notice ? notice->txtContent->text() : "";
    }
};

TEST_F(Purchases, APriceIsTakenWholeOrNotAtAll) {
    using enum ItemID;
    EnterGame();
    // An empty `notice` also stands for a purchase that succeeds. The fractions pin both sides of
    // the limit: 499.5 out of 500 is affordable and leaves 1, while 500.5 is refused, so the price
    // is not cut to 500 before it is compared. In the mixed price the missing IAP_Count must leave
    // the 100 gold untouched.
    const struct {
        std::vector<ItemValueFloat> price;
        int goldLeft;
        std::string notice;
    } cases[] = {{{}, 500, ""},
                 {{{Gold, 500}}, 0, ""},
                 {{{Gold, 499.5f}}, 1, ""},
                 {{{Gold, 500.5f}}, 500, "Insufficient  Gold !"},
                 {{{Gold, 100}, {IAP_Count, 1}}, 500, "Insufficient  IAP Count !"},
                 {{{Gold, 100}, {Ads, 1}}, 400, ""}};
    for (const auto& [price, goldLeft, notice] : cases) {
        // Restores the balance so that no case depends on what an earlier one spent.
        User::Instance().Set(Gold, 500);
        Buy(price, "it");
        Seconds(0.5);
        EXPECT_THAT(Heard(), ElementsAre(notice.empty() ? "it paid" : "it failed"));
        EXPECT_EQ(Counter(Gold), goldLeft);
        EXPECT_EQ(TakeNotice(), notice);
    }
    // Ads in a price are not checked against the balance as gold is: the last case is paid and
    // takes the counter below zero.
    EXPECT_EQ(Counter(Ads), -1);

    // The list is shared because the purchase edits it in place: RemoveAds is credited and taken
    // out, and the gold stays in the list. No frame runs in between, so both callbacks must come
    // within the call, the claim first.
    const auto rewards = std::make_shared<std::vector<ItemValue>>(std::vector<ItemValue>{{RemoveAds, 1}, {Gold, 7}});
    BuyManager::Instance()->Buy({}, rewards, SayOutcome("it"), AdLocation::None, Say("claimed"));
    EXPECT_THAT(Heard(), ElementsAre("claimed", "it paid"));
    EXPECT_THAT(*rewards, ElementsAre(ItemValue{Gold, 7}));
    EXPECT_EQ(Counter(RemoveAds), 1);
}

TEST_F(Purchases, TheDialogHoldsTheFocusUntilItIsCancelledOrConfirmed) {
    EnterGame();
    // Has to follow EnterGame, because launching turns automatic answers back on. Without them the
    // dialog waits for a tap.
    answers().automatic = false;
    HomeBanner::Instance()->HideBanner();
    Buy({{ItemID::pack_remove_ads, 0}}, "first");
    Seconds(0.5);
    Shots("store-remove-ads");
    TapOn(*Dialog().btnCancel);
    Seconds(0.5);
    EXPECT_EQ(TakeNotice(), "Insufficient  pack remove ads !");
    EXPECT_TRUE(AdsManager::IsSpamAds() && BannerOf("AdMediation"));

    Buy({{ItemID::pack_gold_2, 0}}, "second");
    // The window loses and regains focus while the dialog is open. The engine must go on reporting
    // no focus until the dialog is answered.
    engine->SetFocus(false);
    engine->SetFocus(true);
    Seconds(0.5);
    Shots("store");
    EXPECT_FALSE(engine->hasFocus());
    TapOn(*Dialog().btnConfirm);
    Seconds(0.5);
    EXPECT_THAT(Heard(), ElementsAre("first failed", "second paid"));
    EXPECT_EQ(Counter(ItemID::pack_gold_2), 1);
    // One, not two: the cancelled purchase is not counted.
    EXPECT_EQ(Counter(ItemID::IAP_Count), 1);
    EXPECT_TRUE(engine->hasFocus());
    EXPECT_FALSE(BannerOf("AdMediation") || Shown("AppOpenCard"));

    Buy({{ItemID::pack_gold_1, 0}}, "abandoned by quitting");
    // Restarts with the dialog still unanswered. The callback is dropped with the old engine, so
    // neither outcome is heard.
    Restart();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Purchases, OneThatIsPaidInTheBackgroundWaitsForFocusWhateverIsAskedMeanwhile) {
    EnterGame();
    Buy({{ItemID::starter_pack_1, 0}}, "first");
    SetInBackground(true);
    Seconds(2);
    Buy({{ItemID::special_pack, 0}}, "second");
    Buy({{ItemID::Gold, 12}}, "third");
    // Two seconds have passed since the first purchase was asked for, yet nothing is granted while
    // the game is in the background.
    EXPECT_EQ(Counter(ItemID::IAP_Count), 0);
    SetInBackground(false);
    Seconds(1);
    // The second store purchase is refused while the first is outstanding, whereas a price in gold
    // goes through. The first is heard last because its grant waits for the focus.
    EXPECT_THAT(Heard(), ElementsAre("second failed", "third paid", "first paid"));
    EXPECT_EQ(Counter(ItemID::starter_pack_1), 1);
    EXPECT_EQ(Counter(ItemID::IAP_Count), 1);
    // Bought with nothing said of its contents, the pack brings its gold.
    EXPECT_EQ(Gold(), 500 + 4 * ShopManager::Instance()->GetPack(ItemID::pack_gold_1)->Reward());
}

TEST_F(Purchases, NothingIsSoldBeforeTheStoreIsReadyAndARestoreCreditsWhatTheStoreNames) {
    Launch();
    InAppManager& store = *InAppManager::Instance();
    // Read straight after launch, this is the fallback price; a second later the store's own
    // format, "$1.99", replaces it.
    EXPECT_EQ(store.GetPrice(ItemID::starter_pack_1), "1.99$");
    store.PurchaseProduct(ItemID::pack_gold_1, SayOutcome("early"));
    Seconds(1);
    EXPECT_EQ(store.GetPrice(ItemID::starter_pack_1), "$1.99");
    store.PurchaseProduct(ItemID::Gold, SayOutcome("unknown"));
    store.RestorePurchases(SayOutcome("unsupported"));
    Seconds(1);
    // None of the three requests calls back, neither with success nor with failure. The refused
    // restore shows in the log alone.
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(log.infos, HasSubstr("RestorePurchases FAIL. Not supported on this platform. Current = Desktop"));

    answers().restorable = {"pack_remove_ads"};
    store.PurchaseProduct(ItemID::pack_gold_1, SayOutcome("purchase"));
    store.RestorePurchases(SayOutcome("restore"));
    Seconds(1);
    // Both requests are under way together, so their order is left open.
    EXPECT_THAT(Heard(), testing::UnorderedElementsAre("restore paid", "purchase paid"));
    EXPECT_EQ(Counter(ItemID::pack_remove_ads), 1);
    EXPECT_EQ(Counter(ItemID::pack_gold_1), 1);
}

TEST_F(Purchases, OneChargedButNotGrantedComesBackAtTheNextStartAndIsGrantedOnce) {
    EnterGame();
    User::Instance().Set(ItemID::Gold, 500);
    const auto pending = data.path() / "store-pending";
    const auto bought = [] { return std::vector{Counter(ItemID::pack_gold_2), Counter(ItemID::IAP_Count), Gold()}; };
    // The last argument says what the pack brings. Its 1000 gold on top of 500 gives the 1500
    // expected after the restart, so the contents must survive along with the purchase.
    BuyManager::Instance()->Buy({{ItemID::pack_gold_2, 0}}, nullptr, SayOutcome("bought"), AdLocation::ShopGold, {},
                                {{ItemID::Gold, 1000}});
    SetInBackground(true);
    Seconds(1);
    EXPECT_EQ(Counter(ItemID::IAP_Count), 0) << "not granted in the background";
    // Asserted rather than expected, since the rest of the test relies on this purchase being
    // pending.
    ASSERT_TRUE(exists(pending / "00000001"));

    // Whatever ends the game now, the store has been paid and keeps the purchase.
    Restart();
    EnterGame();
    Seconds(1);
    EXPECT_THAT(Heard(), IsEmpty()) << "no screen waits for it now";
    EXPECT_EQ(bought(), (std::vector{1, 1, 1500}));
    EXPECT_FALSE(exists(pending / "00000001"));

    // A purchase that the store delivers again after it was granted, because the game stopped before finishing it, is
    // only finished.
    std::ofstream(pending / "00000001") << "pack_gold_2";
    // The temporary stream was closed at the end of its statement, so the file is complete before
    // the new engine looks for it. It reuses the number of the granted purchase, which makes it a
    // repeat and not a new one.
    Restart();
    EnterGame();
    Seconds(1);
    EXPECT_EQ(bought(), (std::vector{1, 1, 1500}));
    EXPECT_FALSE(exists(pending / "00000001"));
    EXPECT_THAT(log.infos, HasSubstr("had been granted before"));

    // A restore takes the same road, and brings what the pack brought when it was bought.
    answers().restorable = {"pack_gold_2"};
    InAppManager::Instance()->RestorePurchases(SayOutcome("restored"));
    Seconds(1);
    EXPECT_THAT(Heard(), ElementsAre("restored paid"));
    // A restore counts as a further purchase: both counters go from 1 to 2 and the gold from 1500
    // to 2500.
    EXPECT_EQ(bought(), (std::vector{2, 2, 2500}));
    EXPECT_TRUE(is_empty(pending) || !exists(pending / "00000002"));
}

class BrokerFlights : public ServicesTest {
protected:
    BrokerFlights() { EnterGame(); }

    // With `realClaim` false the icons fly and the completion is called, but no gold is credited.
    void Fly(int gold, bool realClaim = true) {
        BuyManager::ClaimFlyItem({ItemID::Gold, gold}, {0, -3, 0}, {2, 4, 0}, AdLocation::None, Say("done"), realClaim);
    }
};

TEST_F(BrokerFlights, TheAmountIsCreditedAtOnceAndTheLandingsShowItInParts) {
    engine::Object listener;
    std::vector<int> credits;
    // The balance as a player sees it: what is credited minus what is still held back for icons in
    // flight.
    const auto shown = [] { return static_cast<int>(User::Instance()[ItemID::Gold] - HeldBack::Of(ItemID::Gold)); };
    int gold = shown();
    HeldBack::OnChanged.AddListener(&listener, [&](ItemID) {
        // Logs the step from the previous shown amount and stores the new one. Unchanged amounts
        // are skipped, so a credit that is fully held back leaves no entry.
        if (const int now = shown(); now != gold) credits.push_back(now - std::exchange(gold, now));
    });
    // With game time stopped, the icons must still land within the two seconds below.
    Time::SetTimeScale(0);
    // The last icon carries the remainder. For 3099, 29 icons bring 100 and the last 3099 - 2900 =
    // 199. At 3100 the count stays at 30, so the share grows to 3100 / 30 = 103 and the last
    // brings 3100 - 2987 = 113.
    const struct {
        int amount, icons, each, last;
    } cases[] = {{0, 1, 0, 0},         {101, 1, 0, 101},     {250, 2, 100, 150},
                 {3099, 30, 100, 199}, {3100, 30, 103, 113}, {5000, 30, 166, 186}};
    for (const auto& [amount, icons, each, last] : cases) {
        const int before = Gold();
        Fly(amount);
        Fly(amount, false);
        EXPECT_EQ(Gold(), before + amount);
        Seconds(2);
        std::vector<int> expected(icons, each);
        expected.back() = last;
        // The listener never logs a zero step, so an amount of 0 expects an empty list.
        std::erase(expected, 0);
        EXPECT_EQ(std::exchange(credits, {}), expected);
        EXPECT_THAT(Heard(), ElementsAre("done", "done"));
        EXPECT_FALSE(Scenes::Find<ItemIcon>());
    }
}

TEST_F(BrokerFlights, OneCutShortCreditsWhatIsOutstandingOnce) {
    // `completions` is how many times the flight's callback is heard: a clean-up still calls it,
    // while a scene change or a restart drops it.
    const struct {
        const char* name;
        std::function<void()> cut;
        std::size_t completions;
    } cuts[] = {
        {"clean-up", [] { BaseScene::Instance()->CleanUp(); }, 1},
        {"scene change", [] { Loader::Instance()->LoadScene(SceneName::GameScene); }, 0},
        {"quitting", [this] { Restart(), EnterGame(); }, 0},
    };
    for (const auto& [name, cut, completions] : cuts) {
        for (const double seconds : {0.1, 1.5}) {  // While they scatter, and when some have landed.
            // Taken anew in each round, because the gold of earlier rounds stays in the profile,
            // even across the restart.
            const int before = Gold();
            Fly(5000);
            Seconds(seconds);
            cut();
            // Leaves time for a leftover icon to land, so that gold credited twice would show as
            // more than 5000.
            Seconds(3);
            EXPECT_EQ(Gold() - before, 5000) << name << " after " << seconds;
            EXPECT_EQ(Heard().size(), completions) << name << " after " << seconds;
        }
    }
}

}  // namespace
