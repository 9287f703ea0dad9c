#pragma once

#include "core/popup/Popup.h"
#include "data/ItemValue.h"
#include "screens/shared/ItemValueCell.h"

/// Shows a reward that has been paid already, flying its gold to the counter as soon as it has opened; a video pays it
/// once more.
class PopupClaimItem : public Popup {
public:
    /// Pays the reward at once, and opens the screen to show it. Without a scene to show it in, or while it shows
    /// another, it flies from the counter's place.
    static void Grant(ItemValue reward);
    /// `multiplier` times the reward: gold is credited and flies from `from` to the counter, a fighter goes to the
    /// board's front cell, else to the waiting list, and is unlocked.
    static void Pay(ItemValue reward, int multiplier, Vec3 from);

    /// The reward has been paid: its gold is held back from the counter until it flies.
    void SetData(ItemValue reward);
    void OnShowDone() override;

    Ref<Button> btnAds;
    Ref<ItemValueCell> cell;
    Ref<Label> txtName;  ///< What the reward is.
    ItemValue itemValue;

protected:
    /// A screen that goes before it has finished opening lets its gold show at once.
    void OnDeactivate() override;

private:
    void OnAds();
    Vec3 from() const;

    int heldGold_ = 0;  ///< Credited, and not yet flown.
};
