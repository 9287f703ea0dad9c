#include "screens/duel/PopupSurrender.h"

#include "battle/scene/GameManager.h"
#include "content/AudioAssistant.h"
#include "engine/ui/Button.h"

void PopupSurrender::OnShow() {
    Popup::OnShow();
    _btnYes->onClick.SetListener(this, &PopupSurrender::OnSurrender);
}

// The battle manager ignores a duel that is over, so a late answer neither pays twice nor ends another level.
void PopupSurrender::OnSurrender() {
    if (isClosing) return;
    AudioAssistant::PlaySound("BtnClick");
    if (GameManager* battle = GameManager::Instance()) battle->OnSurrenderPvP(false);
    Close();
}
