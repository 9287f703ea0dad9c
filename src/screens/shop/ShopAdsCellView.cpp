/*
 * Offers gold for videos, limited by a daily count and by two timers: one for the day, one for the
 * wait between videos. The refresh in each frame rolls the day over and decides whether the button
 * can be pressed. A watched video is then counted and paid by a free function.
 */
#include "screens/shop/ShopAdsCellView.h"

#include "core/GameEvent.h"
#include "data/DataPersistent.h"
#include "data/ShopManager.h"
#include "data/TimeSchedule.h"
#include "data/User.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/shared/PayInParts.h"
#include "services/AdsManager.h"

namespace {

ScheduleTask& AdsWatchToday() {
    return *TimeSchedule::Instance()->GetScheduleTask(ScheduleID::AdsWatchToday);
}

ScheduleTask& AdsWatchDelay() {
    return *TimeSchedule::Instance()->GetScheduleTask(ScheduleID::AdsWatchDelay);
}

bool VideosLeft() {
    return ShopManager::Instance()->AdsWatchToday() < ShopManager::MaxAdsPerDay;
}

void SetWatched(int count) {
    ShopManager::Instance()->SetAdsWatchToday(count);
    GameEvent::OnShopNotice.Invoke();
}

void BeginNewDay() {
    SetWatched(0);
    AdsWatchToday().Start();
    AdsWatchDelay().Reset();
}

/// Needs no cell, so a video pays even if the shop has changed meanwhile.
void OnVideoWatched(int reward, Vec3 from) {
    const auto together = DataPersistent::SaveTogether();
    SetWatched(ShopManager::Instance()->AdsWatchToday() + 1);
    // After the day's last video no wait starts, because the cell then counts down the daily timer
    // instead.
    if (VideosLeft()) AdsWatchDelay().Start();
    PayInParts(Instalments::Equal({ItemID::Gold, reward}), from);
}

}  // namespace

void ShopAdsCellView::SetData() {
    const std::int64_t level = User::Instance()[ItemID::PlayingLevel];
    // At level 10 a draw of 3 gives 3 * (10 * 200 + 1000) = 9000. The 64-bit level keeps the
    // product wide until it is narrowed to an int.
    reward = NumberUtils::Saturate(Random::Game().Range(2, 5) * (level * 200 + 1000));
    txtReward->SetText(NumberUtils::ToKMB(reward));
    btnClaim->onClick.SetListener(this, &ShopAdsCellView::OnClaim);
    Refresh();
}

void ShopAdsCellView::Refresh() {
    // Without the `started` check, a daily timer that has never run could pass for a day that has
    // ended.
    if (AdsWatchToday().started && AdsWatchToday().IsFinished()) BeginNewDay();

    const ScheduleTask& wait = VideosLeft() ? AdsWatchDelay() : AdsWatchToday();
    const bool ready = VideosLeft() && wait.IsFinished();
    btnClaim->SetInteractable(ready);
    txtResetTime->SetText(ready ? "" : "Reset Time: " + TimeSchedule::GetStringTime(wait.remainSeconds()));
    txtAdsRemain->SetText(
        fmt::format("Remaining Today : {}/{}", ShopManager::Instance()->AdsWatchToday(), ShopManager::MaxAdsPerDay));
}

void ShopAdsCellView::OnClaim() {
    if (!VideosLeft()) return;
    AdsManager::Instance()->ShowVideoOrRetry(
        AdLocation::AdsUpgradeSkill,
        [gold = reward, from = iconGold->node().position()] { OnVideoWatched(gold, from); });
}
