#include "app/SplashScene.h"

#include "content/AudioAssistant.h"
#include "core/loader/Loader.h"
#include "core/util/Waits.h"
#include "data/CollectionManager.h"
#include "data/DailyRewardManager.h"
#include "data/ShopManager.h"
#include "data/TimeSchedule.h"
#include "data/User.h"
#include "engine/Engine.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/FLeaderBoardManager.h"
#include "services/VibrateManager.h"

namespace {

/// Time for the app-open ad to load and show.
constexpr float SecondsForAds = 6;

int DayOfYear(engine::LocalTime time) {
    using namespace std::chrono;
    const local_days today = floor<days>(time);
    return static_cast<int>((today - local_days(year_month_day(today).year() / January / 1)).count()) + 1;
}

}  // namespace

void SplashScene::OnCreate() {
    BaseScene::OnCreate();
    User::Instance().Init();
}

Routine SplashScene::StartUp() {
    User& user = User::Instance();
    theme = _theme;
    currentSceneName = sceneName;
    Loader::Instance()->FakeLoading();
    co_yield NextFrame;

    // After the first frame, since it measures every sound file.
    AudioAssistant::main()->LoadTables();
    AudioAssistant::FollowSwitches(user.EnableMusic(), user.EnableSound());
    AudioAssistant::main()->Init();
    AudioAssistant::main()->PlayMusic("Menu");
    co_yield NextFrame;

    VibrateManager::Instance()->Init();
    co_yield NextFrame;

    user.SetSessionCount(NumberUtils::Saturate(std::int64_t{user.SessionCount()} + 1));
    co_yield NextFrame;

    AdsManager::Instance()->Init();
    co_yield NextFrame;

    CollectionManager::Instance()->Init();
    co_yield NextFrame;

    TimeSchedule::Instance()->Init();
    co_yield NextFrame;

    ShopManager::Instance()->Init();
    co_yield NextFrame;

    DailyRewardManager::Instance()->Init();
    co_yield NextFrame;

    // After the schedules, whose refresh timer it reads.
    FLeaderBoardManager::Instance()->InitialFLBManager();
    co_yield NextFrame;

    if (AdsManager::IsSpamAds()) co_yield WaitCache::GetRealTime(SecondsForAds);

    // From the second launch on the first two lessons count as done; they are recorded once, or the saved list would
    // grow by two at every launch.
    if (user.SessionCount() > 0) {
        for (const TutID lesson : {TutID::Level1, TutID::Level2}) {
            if (!user.IsCompletedTutID(lesson)) user.SetCompletedTutID(lesson);
        }
    }
    co_yield NextFrame;

    CountDays();
    co_yield NextFrame;

    Loader::Instance()->LoadScene(SceneName::GameScene);
}

void SplashScene::CountDays() {
    User& user = User::Instance();
    const int today = DayOfYear(Engine::Get().platform().Now());
    const int lastDay = user[ItemID::day_of_year];
    if (today == lastDay) return;

    user.Set(ItemID::day_of_year, today);
    if (lastDay == 0) return user.Set(ItemID::days_playing, 0);
    user.Add(ItemID::days_playing, 1);
    if (user[ItemID::days_playing] == 2 && user[ItemID::day3Playing] <= 0) {
        user.Add(ItemID::day3Playing, 1);
        AnalyticsManager::Instance()->day_3_login();
    }
}
