/*
 * Shows one day of the daily reward and lets it be claimed: by button or by itself after a short
 * delay once it is due, or early by watching a video. The day's state is asked for anew at each
 * refresh, and `SetState` alone turns it into buttons, tick and tint. Refreshes come from the
 * claim and timer events as well as from the row's own handlers. Both ways of claiming end in
 * `ClaimDay`, which works on a day's data and needs no row.
 */
#include "screens/daily/DailyRewardCellView.h"

#include "content/AudioAssistant.h"
#include "core/util/Waits.h"
#include "data/CharacterDataManager.h"
#include "data/DataPersistent.h"
#include "data/ItemType.h"
#include "data/TimeSchedule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/daily/PopupClaimItem.h"
#include "services/AdsManager.h"

namespace {

/// Pays the day and counts it, unless it is no longer the next one: a video may end after the day was claimed. The
/// reward, the count and the timer for the next day reach the disk as one change.
void ClaimDay(const DailyRewardData& day) {
    DailyRewardManager& daily = *DailyRewardManager::Instance();
    // A day without items is neither paid nor counted.
    if (daily.Day() != day.day || day.itemValues.empty()) return;
    const auto together = DataPersistent::SaveTogether();
    PopupClaimItem::Grant(day.itemValues.front());
    daily.ClaimReward();
}

}  // namespace

void DailyRewardCellView::SetData(const DailyRewardData& day) {
    data = day;
    txtDay->SetText(fmt::format("Day {}", day.day + 1));
    // Gold is shown as a bare amount, other items with an "x" before the count, judged by the
    // day's first item.
    const bool gold = !day.itemValues.empty() && day.itemValues.front().item == ItemID::Gold;
    for (std::size_t i = 0; i < itemValueCells.size(); ++i) {
        ItemValueCell& cell = *itemValueCells[i];
        // Cells beyond the day's items are hidden, so a day with 1 item in a row of 3 cells shows
        // only the first.
        cell.node().SetActive(i < day.itemValues.size());
        if (i < day.itemValues.size()) cell.SetData(day.itemValues[i], gold ? "" : "x");
    }

    const ItemID first = day.itemValues.empty() ? ItemID::None : day.itemValues.front().item;
    const CharacterData* fighter = CharacterDataManager::Instance().Get(first);
    // Attack and health are shown only for a melee or ranged fighter. The labels are optional, and
    // the parent is switched so that what surrounds the number goes with it.
    const bool strong = fighter && (ItemType::IsMeele(first) || ItemType::IsRange(first));
    for (const Ref<Label> stat : {txtDmg, txtHP}) {
        if (stat) stat->node().parent()->SetActive(strong);
    }
    if (strong && txtDmg) txtDmg->SetText(std::to_string(fighter->baseAtk));
    if (strong && txtHP) txtHP->SetText(std::to_string(fighter->baseHP));

    RefreshUI();
    DailyRewardManager::Instance()->OnClaimReward.AddListener(this, &DailyRewardCellView::RefreshUI);
    TimeSchedule::Instance()->OnResetStartTime.AddListener(this, &DailyRewardCellView::RefreshUI);
    btnClaim->onClick.SetListener(this, &DailyRewardCellView::OnClaim);
    btnClaimAds->onClick.SetListener(this, &DailyRewardCellView::OnClaimAds);
}

void DailyRewardCellView::RefreshUI() {
    SetState(data.state());
}

// However often the day is refreshed, one claim at most is waiting.
void DailyRewardCellView::SetState(DailyRewardState value) {
    state_ = value;
    btnClaimAds->node().SetActive(value == DailyRewardState::CountDown);
    btnClaim->node().SetActive(value == DailyRewardState::Achieved);
    objTick->SetActive(value == DailyRewardState::Claimed);
    for (const Ref<Image> graphic : graphics) graphic->color = value == DailyRewardState::Claimed ? dark : Color::White;
    // A waiting claim is dropped at each change of state and started again only if the day is
    // still due, so each refresh also restarts the delay.
    StopRoutine(std::exchange(claiming_, {}));
    if (value == DailyRewardState::Achieved && node().activeInHierarchy()) claiming_ = StartRoutine(ClaimSoon());
}

Routine DailyRewardCellView::ClaimSoon() {
    co_yield WaitCache::GetRealTime(ClaimDelay);
    // Cleared before claiming, because `OnClaim` can lead back to `SetState`, which would
    // otherwise stop the very routine that is running.
    claiming_ = {};
    OnClaim();
}

void DailyRewardCellView::OnClaim() {
    // Asked again here, since the state may have changed since the button was shown or the delay
    // began. A day no longer due only redraws the row.
    if (data.state() != DailyRewardState::Achieved) return RefreshUI();
    AudioAssistant::PlaySound("BtnClick");
    btnClaim->node().SetActive(false);
    ClaimDay(data);
}

void DailyRewardCellView::OnClaimAds() {
    if (data.state() != DailyRewardState::CountDown) return RefreshUI();
    AudioAssistant::PlaySound("BtnClick");
    // Hidden while the video runs, so it cannot be pressed twice; the refresh in either callback
    // brings it back if the day still waits.
    btnClaimAds->node().SetActive(false);
    AdsManager::Instance()->ShowVideoReward(
        AdLocation::DailyNextDay,
        [self = Ref(this), day = data] {
            ClaimDay(day);
            if (self) self->RefreshUI();
        },
        [self = Ref(this)] {
            if (self) self->RefreshUI();
            AdsManager::ShowRetry();
        });
}

void DailyRewardCellView::OnDeactivate() {
    // Undoes the two subscriptions made in `SetData`. Either manager may already be gone, hence
    // the tests.
    if (DailyRewardManager* daily = DailyRewardManager::Instance()) daily->OnClaimReward.RemoveListeners(this);
    if (TimeSchedule* schedules = TimeSchedule::Instance()) schedules->OnResetStartTime.RemoveListeners(this);
}
