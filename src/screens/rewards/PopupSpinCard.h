#pragma once

#include <vector>

#include "core/popup/Popup.h"
#include "screens/rewards/SpinCardItem.h"

struct ItemRate {
    ItemID itemID;
    float rate;  ///< Its weight in a draw.
};

/// For a video, a light runs round eight cards and the player gets the fighter that it stops on.
class PopupSpinCard : public Popup {
public:
    /// The odds. They add up to 100.
    static const std::vector<ItemRate> listSpinCard;

    void OnShow() override;

    Ref<Button> btnSpin;
    /// One for each row of the odds, in the order in which the light visits them.
    std::vector<Ref<SpinCardItem>> listCardCellView;

protected:
    void OnDeactivate() override;

private:
    void OnSpinAds();
    void FakeSpin();
    static ItemID RandomCardID();
    Routine IESpin(Ref<SpinCardItem> winner);
    /// Null for none.
    void Highlight(const SpinCardItem* lit);
    void SetIsSpin(bool spinning);

    bool _isSpin = false;  ///< From the video's end until the reveal; the buttons are locked meanwhile.
    /// The fighter that has been won, while the light is still on its way there. It waits on the waiting list from the
    /// moment it is won, so that whatever stops the spin, it is the player's.
    ItemID prize_ = ItemID::None;
    bool prizeIsNew_ = false;
};
