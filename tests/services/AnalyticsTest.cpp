/*
 * Compares what the game reports with the exact lines of two journals, one for analytics and one
 * for attribution, and checks the remote values and the vibration setting. Events and Attributed
 * take the lines out of their journals, so each expectation covers only what was written since the
 * last call. The order of the lines counts as well as their text. Remote values are read from a
 * file in the data directory, which has to be written before the launch that fetches it.
 */
#include "services/AnalyticsManager.h"
#include "services/InAppManager.h"
#include "services/ServicesTest.h"
#include "services/VibrateManager.h"
#include "services/local/Journal.h"

namespace {

using testing::ElementsAre, testing::HasSubstr;

class Reports : public ServicesTest {
protected:
    static AnalyticsManager& reports() { return *AnalyticsManager::Instance(); }
    std::vector<std::string> Events() { return TakeJournal("analytics.jsonl"); }
    std::vector<std::string> Attributed() { return TakeJournal("attribution.jsonl"); }
};

TEST_F(Reports, OnlyAttributionHearsOfAnEventBeforeTheStart) {
    // The event is sent before any frame has passed, when analytics has not started yet. Analytics
    // drops it instead of keeping it for later, while attribution records it at once.
    Launch();
    reports().day_3_login();
    Frames(2);
    EXPECT_THAT(Events(), ElementsAre(R"({"collection":true})", R"({"property":"sign_up_method","value":"Google"})",
                                      R"({"user":"stepped-device"})", R"({"sessionTimeoutMinutes":30})",
                                      R"({"event":"login","parameters":{}})"));
    EXPECT_THAT(Attributed(), ElementsAre(R"({"event":"day_3_login","values":{}})"));
}

TEST_F(Reports, EventsHaveTheirExactNamesAndParameters) {
    EnterGame();
    Seconds(10);
    // Throws away what the start-up has written, so the lists below begin with the first call of
    // this test.
    Events(), Attributed();
    User& user = User::Instance();
    user.Set(ItemID::PlayingLevel, 4);
    // Gold added without a placement is not reported, nor is an earning placed at None. The total
    // is therefore 30 and not 35 or 36.
    user.Add(ItemID::Gold, 5);
    user.Add(ItemID::Gold, 30, AdLocation::Spin);
    // A negative amount is reported as spending, with its size as a positive value and a total of
    // its own.
    user.Add(ItemID::Gold, -20, AdLocation::BuyMeele);
    reports().earn_virtual_currency(ItemID::Gold, 1, AdLocation::None);
    reports().level_start(4);
    reports().level_win(4, 12);
    reports().level_lose(4, 9);
    reports().tutorial_begin();
    reports().tutorial_complete();
    EXPECT_THAT(
        Events(),
        ElementsAre(
            R"({"property":"level_reach","value":"4"})",
            R"({"event":"earn_virtual_currency","parameters":{"item_id":"Gold","value":30,"placement":"Spin"}})",
            R"({"property":"total_earn","value":"30"})",
            R"({"event":"spend_virtual_currency","parameters":{"item_id":"Gold","value":20,"placement":"BuyMeele"}})",
            R"({"property":"total_spent","value":"20"})", R"({"event":"level_start","parameters":{"level":4}})",
            R"({"event":"level_win","parameters":{"level":4,"time":12}})",
            R"({"event":"level_lose","parameters":{"level":4,"time":9}})",
            R"({"event":"tutorial_begin","parameters":{}})", R"({"event":"tutorial_complete","parameters":{}})"));
    // Of all these events only the won level goes on to attribution, and without its parameters.
    EXPECT_THAT(Attributed(), ElementsAre(R"({"event":"level_win","values":{}})"));

    platform.country = "FR";
    // The number in the event name is two above the count stored before the show: 6 leads to
    // inter_reach_8_show and 4 to rv_reach_6_show.
    user.Set(ItemID::interCount, 6);
    user.Set(ItemID::rewardVideoCount, 4);
    ads().TryToShowInterstitial("Wave");
    Seconds(1);
    ads().ShowVideoReward(AdLocation::x2Gold, {});
    Seconds(1);
    InAppManager::Instance()->PurchaseProduct(ItemID::starter_pack_1, {});
    Seconds(1);
    // The milestone comes before the show event for an interstitial but after it for a video. The
    // impression with its revenue follows in both cases.
    EXPECT_THAT(Events(),
                ElementsAre(R"({"event":"inter_reach_8_show","parameters":{}})",
                            R"({"event":"Interstitial_show","parameters":{"level":4,"placement":"Wave"}})",
                            R"({"event":"ad_Impression_paperkite","parameters":{"ad_platform":"paper_kite",)"
                            R"("ad_source":"toy_shop","ad_unit_name":"interstitial","currency":"USD","value":0.0,)"
                            R"("placement":"Wave","country_code":"FR","ad_format":"stand_in"}})",
                            R"({"event":"rewarded_video_show","parameters":{"level":4,"placement":"x2Gold"}})",
                            R"({"event":"rv_reach_6_show","parameters":{}})", HasSubstr("ad_Impression_paperkite"),
                            R"({"event":"iapPurchased","parameters":{"item_id":"starter_pack_1","level":4}})"));
    // Attribution gets the revenue as a record of its own kind, with no event name, and knows the
    // purchase under another name than analytics does.
    EXPECT_THAT(Attributed(),
                ElementsAre(HasSubstr("inter_reach_8_show"), HasSubstr("Interstitial_show"),
                            R"({"adRevenue":0.0,"currency":"USD","network":"toy_shop","mediation":2,"values":{)"
                            R"("country":"FR","ad_unit":"interstitial","ad_type":"stand_in","placement":"Wave",)"
                            R"("ecpm_payload":""}})",
                            HasSubstr("rewarded_video_show"), HasSubstr("rv_reach_6_show"), HasSubstr("adRevenue"),
                            HasSubstr("in_app_purchase")));
}

TEST_F(Reports, TheJournalIsCapped) {
    Launch();
    Frames(2);
    const std::string filler(1000, 'x');
    // Writes about a million characters of values, enough to fill the journal and start a new one.
    // The size check below throws if the older file does not exist, so it also proves that the
    // change took place.
    for (int i = 0; i < 1000; ++i) reports().UserProperty("filler", filler);
    for (const char* name : {"analytics.jsonl", "analytics.jsonl.old"}) {
        EXPECT_LE(std::filesystem::file_size(data.path() / name), Journal::MaxBytes);
    }
}

TEST_F(Reports, RemoteValuesFallBackToTheirDefaults) {
    using Waves = std::vector<int>;
    // Good values stand before and after 100,000 nested arrays. The whole file must be refused
    // without exhausting the stack, so even the value read first is not used.
    const std::string deep = R"({"time_show_inter": 45, "a": )" + std::string(100'000, '[') +
                             std::string(100'000, ']') + R"(, "show_skill": false})";
    // In a readable file, a number or switch of the wrong type costs only itself: "soon" leaves 10
    // and 7 leaves true. A wave text that cannot be read in full gives no waves at all, not the
    // default 2 and 4. Waves that are not a text make the whole file fail, so the 45 beside them
    // is lost too. The row without a file comes first, because the loop never deletes one.
    const struct {
        const char* file;
        bool succeeds;
        int seconds;
        bool skills;
        RemoteConfig::Waves planes;
    } cases[] = {
        {nullptr, true, 10, true, Waves{2, 4}},
        {R"({"time_show_inter": 45, "show_skill": false, "wave_show_maybay": "1, 3,5"})", true, 45, false,
         Waves{1, 3, 5}},
        {R"({"time_show_inter": "soon", "show_skill": 7, "wave_show_maybay": "1,3,"})", true, 10, true, std::nullopt},
        {R"({"wave_show_maybay": "", "test_iap": true, "skip_ads": true})", true, 10, true, std::nullopt},
        {R"({"time_show_inter": 45, "wave_show_maybay": [1]})", false, 10, true, Waves{2, 4}},
        {"[]", false, 10, true, Waves{2, 4}},
        {"", false, 10, true, Waves{2, 4}},
        {deep.c_str(), false, 10, true, Waves{2, 4}},
    };
    for (const auto& [file, succeeds, seconds, skills, planes] : cases) {
        SCOPED_TRACE(file ? file : "no file");
        Restart();
        // Only the messages of this round may decide whether the file was complained about.
        log.errors.clear();
        if (file) std::ofstream(data.path() / "remote-config.json") << file;
        Launch();
        const RemoteConfig& remote = reports().remote();
        // Until the fetch ends, the default is given, even if the file holds another value.
        EXPECT_EQ(remote.GetTimeShowInter(), 10);
        Until([&] { return remote.FetchDone; });
        // FetchDone tells that the attempt is over, and IsInit whether it succeeded. After a bad
        // file the first is true and the second false.
        EXPECT_EQ(remote.IsInit, succeeds);
        EXPECT_EQ(log.errors.find("remote-config.json") == std::string::npos, succeeds) << log.errors;
        EXPECT_EQ(remote.GetTimeShowInter(), seconds);
        EXPECT_EQ(remote.GetShowSkill(), skills);
        EXPECT_EQ(remote.GetWaveShowMayBay(), planes);
        // These stay off in every row, even in the one whose file sets test_iap and skip_ads to
        // true.
        EXPECT_FALSE(remote.GetWaveShowInter() || remote.GetTestIAP() || remote.GetSkipADS());
    }
}

using Vibration = ServicesTest;

TEST_F(Vibration, FollowsTheSettingAtOnceAndInLaterRuns) {
    const auto rumbles = [this] {
        VibrateManager::Instance()->Haptic(HapticType::Light);
        // Takes the count and sets it back to zero, so that each call tells of its own vibration
        // only.
        return std::exchange(platform.rumbles, 0) > 0;
    };
    Launch();
    // Off comes first, so the second round shows that the stored refusal can be taken back.
    for (const bool on : {false, true}) {
        User::Instance().SetEnableVibrate(on);
        EXPECT_EQ(rumbles(), on);
        Restart();
        Launch();
        Seconds(0.5);
        EXPECT_EQ(rumbles(), on);
    }
}

}  // namespace
