#pragma once

#include <vector>

#include "core/Prelude.h"
#include "data/DailyRewardManager.h"
#include "screens/shared/ItemValueCell.h"

/// One day of the seven: its rewards, and how it is claimed. A day that is due claims itself.
class DailyRewardCellView : public Component {
public:
    /// Seconds that a due day waits before it claims itself.
    static constexpr float ClaimDelay = 0.5f;

    void SetData(const DailyRewardData& day);
    /// Shows the day's state as it is now.
    void RefreshUI();
    DailyRewardState state() const { return state_; }
    void SetState(DailyRewardState value);
    /// Claims the day if it is due.
    void OnClaim();
    /// Claims the day for a video while its timer runs.
    void OnClaimAds();

    Ref<Label> txtDay;
    Ref<Button> btnClaim;
    Ref<Button> btnClaimAds;
    Ref<Node> objTick;
    std::vector<Ref<ItemValueCell>> itemValueCells;
    std::vector<Ref<Image>> graphics;  ///< Darkened once the day is claimed.
    Color dark = Color::Hex(0x8a8aa0);
    // Each may be absent; they show a fighter's strength.
    Ref<Label> txtDmg;
    Ref<Label> txtHP;
    DailyRewardData data;

protected:
    void OnDeactivate() override;

private:
    Routine ClaimSoon();

    DailyRewardState state_ = DailyRewardState::NotAchieve;
    RoutineID claiming_{};
};
