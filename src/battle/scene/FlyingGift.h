#pragma once

#include "core/Prelude.h"

/// The gift that a crow flies in with after a battle, and that it leaves behind as a box.
class FlyingGift : public Component {
public:
    void Init();
    /// Draws a new gift and sends a carrier in from one side.
    void QuaBay();
    /// The gift has been claimed.
    void Hide();

    int quaGold = 0;
    int randomReward = 1;  ///< The multiple of the level's base gift, and the number of parts that it is paid in.

    // A carrier starts its flight when it is shown.
    Ref<Button> conQuaRight;
    Ref<Button> conQuaLeft;
    Ref<Label> conQuaRightText;
    Ref<Label> conQuaLeftText;
    Ref<Button> quaBox;

private:
    void QuaOnClick();
};
