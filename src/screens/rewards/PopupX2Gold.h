#pragma once

#include "screens/rewards/RewardScreen.h"

/// Pays the refund for a trashed fighter, doubled for a video.
class PopupX2Gold : public RewardScreen {
public:
    void SetData(int reward);

    Ref<Button> _btnClaim;
    Ref<Button> btnNoThanks;
    Ref<Label> _txtX2Reward;
    Ref<Label> _txtReward;
    Ref<Node> _startPos;  ///< Where the gold flies from.

private:
    void OnClaim(int doubled);
    void Pay(int gold);
};
