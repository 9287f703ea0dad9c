#pragma once

#include "content/Item.h"

/// Gold for a video: a few times a day, with a wait in between.
class ShopAdsCellView : public Item {
public:
    /// Draws a new reward.
    void SetData();

    Ref<Label> txtName;
    Ref<Label> txtAdsRemain;  ///< Despite its wording, it counts the videos that have been watched.
    Ref<Label> txtResetTime;
    Ref<Label> txtReward;
    Ref<Image> iconGold;
    Ref<Button> btnClaim;

    int reward = 0;

protected:
    void OnFrame() override { Refresh(); }

private:
    void Refresh();
    void OnClaim();
};
