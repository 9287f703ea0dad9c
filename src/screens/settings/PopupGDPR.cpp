/*
 * Asks for consent to adverts and stores the answer as 1 or 0 before closing.
 */
#include "screens/settings/PopupGDPR.h"

#include "content/AudioAssistant.h"
#include "core/Application.h"
#include "data/User.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

void PopupGDPR::OnShow() {
    Popup::OnShow();
    txtThankPlaying->SetText(fmt::format("Thanks for playing\n{}", Application::productName));
    btnAgree->onClick.SetListener(this, [this] { OnAgree(true); });
    btnNoThank->onClick.SetListener(this, [this] { OnAgree(false); });
}

void PopupGDPR::OnAgree(bool isAgree) {
    // A second click while the popup is closing must not overwrite the answer already given.
    if (isClosing) return;
    AudioAssistant::PlaySound("BtnClick");
    User::Instance().Set(ItemID::AdsConsent, isAgree ? 1 : 0);
    Close();
}
