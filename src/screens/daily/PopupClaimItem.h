#pragma once

#include "core/popup/Popup.h"
#include "data/ItemValue.h"
#include "screens/shared/ItemValueCell.h"

/// Shows a reward and pays it as soon as it has opened; a video pays it once more.
class PopupClaimItem : public Popup {
public:
    /// Opens the screen for the reward. Without a scene to show it in, or while it shows another, pays at once.
    static void Grant(ItemValue reward);
    /// `multiplier` times the reward: gold flies from `from` to the counter, a fighter goes to the board's front cell,
    /// else to the waiting list, and is unlocked.
    static void Pay(ItemValue reward, int multiplier, Vec3 from);

    void SetData(ItemValue reward);
    void OnShowDone() override;
    void OnClaim(int multiplier);

    Ref<Button> btnAds;
    Ref<ItemValueCell> cell;
    Ref<Label> txtName;  ///< What the reward is.
    ItemValue itemValue;

protected:
    /// A screen that goes before it has finished opening still pays.
    void OnDeactivate() override;

private:
    void OnAds();
    Vec3 from() const;

    bool unpaid_ = false;
};
