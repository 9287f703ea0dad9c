#pragma once

#include "core/popup/Popup.h"

/// Asks before a duel is given up, which loses it.
class PopupSurrender : public Popup {
public:
    void OnShow() override;

    Ref<Button> _btnYes;

private:
    void OnSurrender();
};
