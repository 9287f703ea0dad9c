#pragma once

#include "core/popup/Popup.h"

/// Opens the battle scene's gift for a video. Closed without one, it leaves the gift where it is.
class PopupConQua : public Popup {
public:
    void OnShow() override;
    void Close() override;

    Ref<Label> goldTxt;
    Ref<Button> btnClaim;
    Ref<Node> iconGold;  ///< Where the gold flies from.
    Ref<Animator> box;   ///< With the clip "Burst".

private:
    void OnClaim();
    void Pay();

    int gold = 0;
    int randomIndex = 1;  ///< The number of parts that it is paid in.
    bool isCalim = false;
};
