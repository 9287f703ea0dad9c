#pragma once

#include <vector>

#include "core/popup/Popup.h"
#include "screens/daily/DailyRewardCellView.h"

/// The seven days of rewards, and how long until the next is free.
class PopupDailyReward : public Popup {
public:
    void OnShow() override;

    std::vector<Ref<DailyRewardCellView>> dailyRewardCells;
    Ref<Label> txtRemainTime;

protected:
    void OnFrame() override;
};
