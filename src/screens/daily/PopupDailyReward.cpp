/*
 * Fills the seven day cells when the popup opens and rewrites the countdown on each frame.
 */
#include "screens/daily/PopupDailyReward.h"

#include "engine/ui/Label.h"

void PopupDailyReward::OnShow() {
    Popup::OnShow();
    const std::vector<DailyRewardData> days = DailyRewardManager::Instance()->GetRewardDatas();
    for (std::size_t i = 0; i < dailyRewardCells.size(); ++i) {
        DailyRewardCellView& cell = *dailyRewardCells[i];
        // Cells beyond the number of days are hidden and get no data.
        cell.node().SetActive(i < days.size());
        if (i < days.size()) cell.SetData(days[i]);
    }
}

void PopupDailyReward::OnFrame() {
    const DailyRewardManager& daily = *DailyRewardManager::Instance();
    // Once the rewards are finished or the last day is reached there is no next day to wait for,
    // so the text is emptied.
    const bool waiting = !daily.IsFinished() && daily.Day() < DailyRewardManager::LastDay;
    txtRemainTime->SetText(waiting ? "Free after " + daily.GetRemainTime() : "");
}
