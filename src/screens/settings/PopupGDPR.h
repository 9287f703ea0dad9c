#pragma once

#include "core/popup/Popup.h"

/// Asks whether the adverts may suit the player, and keeps the answer for the advertising manager's next start. Until
/// it is given, the answer counts as no.
class PopupGDPR : public Popup {
public:
    void OnShow() override;
    void OnAgree(bool isAgree);

    Ref<Label> txtThankPlaying;
    Ref<Button> btnAgree;
    Ref<Button> btnNoThank;
};
