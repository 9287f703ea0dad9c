/*
 * Asks for videos, interstitials, banners and app-open ads in a running game and checks which
 * action is called, when it is called and how fast the game runs meanwhile. The answers object
 * decides how the ads behave and must be set before the request it is meant for. The actions made
 * by Say note a word, and Heard hands over the words noted since it was last asked, so each
 * expectation stands for one stretch of a test. The profile carries purchases, levels and counters
 * from one request to the next, so tests reset them where that matters.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/HomeBanner.h"
#include "services/ServicesTest.h"
#include "services/local/AdCard.h"
#include "services/local/LocalMobileAds.h"

namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not;

class Ads : public ServicesTest {
protected:
    void AskForVideo() { ads().ShowVideoReward(AdLocation::Spin, Say("paid"), Say("failed")); }
    bool AskForInterstitial() { return ads().TryToShowInterstitial("Wave", Say("shown"), Say("refused")); }
    // The card must be on the screen, because the result of Shown is dereferenced at once.
    static const Button& CloseButtonOf(std::string_view card) { return *Shown(card)->Get<AdCard>()->btnClose; }
};

// A video that cannot be shown fails, unless cheatAds is set, in which case it pays without
// playing.
TEST_F(Ads, AVideoEndsInExactlyOneAction) {
    EnterGame();
    const struct {
        Video video;
        int cheat;
        const char* outcome;
        bool plays;
    } cases[] = {{Video::Complete, 0, "paid", true},
                 {Video::Skip, 0, "failed", true},
                 {Video::Unavailable, 0, "failed", false},
                 {Video::Unavailable, 1, "paid", false}};
    for (const auto& [video, cheat, outcome, plays] : cases) {
        answers().video = video;
        User::Instance().Set(ItemID::cheatAds, cheat);
        // The counter lives in the profile, so it is cleared for each row to count that row alone.
        User::Instance().Set(ItemID::rewardVideoCount, 0);
        AskForVideo();
        // Without a video the action is called within the request. With one, it has to wait until
        // the video ends.
        EXPECT_EQ(heard.empty(), plays);
        Frames(2);
        EXPECT_EQ(Time::timeScale(), plays ? 0 : 1);
        Seconds(1);
        EXPECT_THAT(Heard(), ElementsAre(outcome));
        // A video counts when it has played, even if it was skipped: the Skip row expects 1, while
        // the unavailable but paid row expects 0.
        EXPECT_EQ(Counter(ItemID::rewardVideoCount), plays);
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_FALSE(ads().isRewardShowing);
    }
    EXPECT_THAT(log.infos + log.errors, Not(HasSubstr(ads().appKey)));
}

TEST_F(Ads, TheVideoCardPaysAfterThreeSecondsUnlessItIsClosedOrTheSceneChanges) {
    EnterGame();
    // The cards now stay up for their real length instead of answering by themselves, so the test
    // can close them by hand.
    answers().automatic = false;
    AskForVideo();
    Frames(6);
    TapOn(CloseButtonOf("VideoCard"));  // Too soon to be meant.
    Seconds(1.1);
    ASSERT_THAT(Heard(), IsEmpty());
    Shots("video");
    // The second tap comes after more than 2.6 seconds, late enough to close the card but short of
    // the three that earn the reward, so the request fails.
    Seconds(1.5);
    TapOn(CloseButtonOf("VideoCard"));
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("failed"));

    AskForVideo();
    Seconds(3.2);
    Shots("video-earned");
    Seconds(1);
    EXPECT_THAT(Heard(), ElementsAre("paid"));

    // A scene change takes the card away without calling either action, but the game must still
    // get its speed back.
    AskForVideo();
    Seconds(1);
    Loader::Instance()->LoadScene(SceneName::GameScene);
    Seconds(4);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FALSE(Shown("VideoCard"));
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(Ads, ALaterRequestReplacesTheActionsEvenFromWithinOne) {
    EnterGame();
    AskForVideo();
    // The request replaces both actions of the one before, so neither "paid" nor "failed" is
    // heard. It then asks again from within its own action and calls after() only afterwards, so
    // the running action must survive being replaced.
    ads().ShowVideoReward(AdLocation::ConQua, [this, after = Say("second")] {
        ads().ShowVideoReward(AdLocation::x2Gold, Say("third"));
        after();
    });
    Seconds(1);
    EXPECT_THAT(Heard(), ElementsAre("second", "third"));
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(Ads, TheSceneGetsTheSpeedThatTheVideoBought) {
    struct SceneWithSpeed : BaseScene {
        float ProperTimeScale() const override { return speed; }
        float speed = 1;
    };
    EnterGame();
    Scenes::Register("Empty", [](Node&) {});
    Scenes::Load("Empty");
    Frames(2);
    auto& scene = NewNode().Add<SceneWithSpeed>();
    // The action sets the speed before the game resumes, so the resume has to ask the scene for
    // its speed after the action, or it would find 1.
    ads().ShowVideoReward(AdLocation::ToggleX2Speed, [&scene] { scene.speed = 2; });
    Seconds(1);
    EXPECT_EQ(Time::timeScale(), 2);

    // The game already runs at 2, and a resume while the scene answers 0 must not stop it.
    scene.speed = 0;
    ads().ResumeGame();
    EXPECT_EQ(Time::timeScale(), 2);
}

TEST_F(Ads, InterstitialsArePacedByWhateverTheFetchLeft) {
    // Without a fetch the limits are level 3 and 30 seconds, whatever the file says. A good file
    // gives its own values, and a file with a missing brace falls back to level 2 and 10 seconds.
    const struct {
        bool fetches;
        const char* file;
        int level;
        int seconds;
    } cases[] = {{false, R"({"level_show_inter": 5})", 3, 30},
                 {true, R"({"level_show_inter": 5, "time_show_inter": 20})", 5, 20},
                 {true, R"({"level_show_inter": 5)", 2, 10}};
    for (const auto& [fetches, file, level, seconds] : cases) {
        SCOPED_TRACE(file);
        Restart();
        // Written between the restart and the launch, so that the start-up finds the file of this
        // row.
        std::ofstream(data.path() / "remote-config.json") << file;
        answers().analyticsAvailable = fetches;
        EnterGame();
        // As long as the longest pause of the table, so the refusal that follows is due to the
        // level alone.
        Seconds(30);
        User::Instance().Set(ItemID::PlayingLevel, level - 1);
        EXPECT_FALSE(AskForInterstitial());
        User::Instance().Set(ItemID::PlayingLevel, level);
        EXPECT_TRUE(AskForInterstitial());
        // Tries half a second before the pause ends and half a second after it. With 20 seconds
        // that means a refusal at 19.5 and an ad at 20.5.
        Seconds(seconds - 0.5);
        EXPECT_FALSE(AskForInterstitial());
        Seconds(1);
        EXPECT_TRUE(AskForInterstitial());
        // The pause is over again, so only the purchase can be the reason for this refusal.
        Seconds(seconds + 1);
        User::Instance().Set(ItemID::IAP_Count, 1);
        EXPECT_FALSE(AskForInterstitial());
        User::Instance().Set(ItemID::IAP_Count, 0);
        // The level is kept, and the next launch is not to open the starter pack over the scene.
        User::Instance().Set(ItemID::showedStarterPackLevel, 99);
        EXPECT_THAT(Heard(), ElementsAre("refused", "shown", "refused", "shown", "refused"));
    }
}

TEST_F(Ads, AnInterstitialLoadsOnceOnlineAndClosesAfterASecondAndAVideoWaitsItsTurn) {
    answers().online = false;
    EnterGame();
    User::Instance().Set(ItemID::PlayingLevel, 5);
    EXPECT_FALSE(ads().IsLoadInter());
    // Brings the network back and returns the other answers to their defaults too. The cards then
    // stay until they are closed, as the steps below need.
    answers() = {};
    Seconds(3.1);
    ASSERT_TRUE(AskForInterstitial());
    AskForVideo();
    Seconds(0.5);
    // Half a second is too soon, so this tap must leave the card open.
    TapOn(CloseButtonOf("InterstitialCard"));
    Seconds(5);
    Shots("interstitial");
    // The interstitial's own action is called when the card closes, not when it appears, and the
    // video has not begun.
    EXPECT_THAT(Heard(), IsEmpty());
    TapOn(CloseButtonOf("InterstitialCard"));
    Seconds(1);
    // The game stays stopped between the two ads, because the waiting video takes over as the
    // interstitial closes.
    EXPECT_EQ(Time::timeScale(), 0);
    Seconds(3);
    EXPECT_THAT(Heard(), ElementsAre("shown", "paid"));
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(Ads, TheAppOpenAdGreetsAReturnUnlessAVideoIsUnderWayAndHoldsTheGameWhileItShows) {
    EnterGame();
    answers().automatic = false;
    User::Instance().Set(ItemID::IAP_Count, 1);
    // Leaves the game and comes back, then tells whether the app-open card has appeared within 0.6
    // seconds.
    const auto greets = [this] {
        SetInBackground(true);
        SetInBackground(false);
        Seconds(0.6);
        return Shown("AppOpenCard") != nullptr;
    };
    const auto held = [] { return std::pair(Time::timeScale() == 0, Engine::Get().audio().held()); };
    AskForVideo();
    // The return falls within a running video, which must not be covered. Four seconds later the
    // video is over and the same return is greeted, although the profile holds a purchase.
    EXPECT_FALSE(greets());
    Seconds(4);
    EXPECT_TRUE(greets());
    Shots("app-open");
    const double heldAt = Time::time();
    EXPECT_EQ(held(), std::pair(true, true));
    // A return to the game from under the ad neither greets again nor lets the sound go on.
    SetInBackground(true);
    SetInBackground(false);
    Seconds(1);
    EXPECT_EQ(held(), std::pair(true, true));
    EXPECT_EQ(Time::time(), heldAt) << "game time stands still under the ad";
    Seconds(0.5);
    EXPECT_FALSE(Shown("AppOpenCard"));
    EXPECT_EQ(held(), std::pair(false, false));
    EXPECT_GT(Time::time(), heldAt);
    Seconds(2.1);
    EXPECT_TRUE(greets());
}

TEST_F(Ads, AdRemovalEndsTheAppOpenAdAndTheHomeBannerForGood) {
    EnterGame();
    answers().automatic = false;
    // Looks the component up at each call, since the restart below replaces the scene and
    // everything in it.
    const auto adverts = [] { return Scenes::Find<LocalMobileAds>()->adverts().size(); };
    ASSERT_TRUE(BannerOf("MobileAds"));
    // Setting the item takes the banner down by itself, with no frame in between.
    User::Instance().Set(ItemID::RemoveAds, 1);
    EXPECT_FALSE(BannerOf("MobileAds")) << "at once";
    const auto noneShows = [&] {
        const std::size_t before = adverts();
        for (int time = 0; time < 2; ++time) {
            SetInBackground(true);
            SetInBackground(false);
            Seconds(3);
            EXPECT_FALSE(Shown("AppOpenCard"));
        }
        HomeBanner::Instance()->ShowBanner();
        Frames();
        EXPECT_FALSE(BannerOf("MobileAds"));
        EXPECT_FALSE(BannerOf("AdMediation"));
        // Counts the adverts before and after, because an ad that was requested but not shown
        // would escape the checks above.
        EXPECT_EQ(adverts(), before) << "nothing is even asked for";
    };
    noneShows();

    Restart();
    EnterGame();
    EXPECT_EQ(adverts(), 0);
    answers().automatic = false;
    noneShows();
    // The player still asks for videos.
    AskForVideo();
    Seconds(4);
    EXPECT_THAT(Heard(), ElementsAre("paid"));
}

TEST_F(Ads, TheBannersTakeTurnsAndOnlyTheBattlesGoesWithAPurchase) {
    EnterGame();
    HomeBanner& home = *HomeBanner::Instance();
    // The home banner comes first in the pair and the battle's second. Hiding the first brings up
    // the second, until a purchase leaves that place empty.
    const auto banners = [] { return std::pair(BannerOf("MobileAds"), BannerOf("AdMediation")); };
    EXPECT_EQ(banners(), std::pair(true, false));
    Shots("home-banner");
    home.HideBanner();
    EXPECT_EQ(banners(), std::pair(false, true));

    // These parts are set by hand to be seen in the picture below.
    ads().beforeAds->SetActive(true);
    ads().coolDownImg->fillAmount = 0.7f;
    ads().timeRemainText->SetText("Ads in 2 seconds");
    Seconds(0.5);
    Shots("battle-banner-and-countdown");

    User::Instance().Set(ItemID::IAP_Count, 1);
    home.ShowBanner();
    EXPECT_EQ(banners(), std::pair(true, false));
    home.HideBanner();
    EXPECT_EQ(banners(), std::pair(false, false));
}

}  // namespace
