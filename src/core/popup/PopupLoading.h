#pragma once

#include "core/popup/Popup.h"

/// Shows while another screen's opening is delayed, and for five seconds of game time at most.
class PopupLoading : public Popup {
public:
    void OnShow() override {
        Popup::OnShow();
        StartRoutine(CloseLater());
    }

private:
    Routine CloseLater() {
        co_yield Wait{5};
        Close();
    }
};
