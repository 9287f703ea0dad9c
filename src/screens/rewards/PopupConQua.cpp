/*
 * Pays out the battle scene's gift after a video. OnShow copies the amount and number of parts
 * from the gift and hides the overlay canvas, which Close brings back if the battle has started.
 * It needs a current battle scene both when opening and when closing.
 */
#include "screens/rewards/PopupConQua.h"

#include "battle/scene/BattleManager.h"
#include "battle/scene/BattleScene.h"
#include "engine/anim/Animator.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/shared/PayInParts.h"
#include "services/AdsManager.h"

void PopupConQua::OnShow() {
    Popup::OnShow();
    const BattleScene& scene = *BattleScene::Current();
    scene.sceneOverlayCanvas->node().SetActive(false);
    isCalim = false;
    gold = scene.gift->quaGold;
    randomIndex = scene.gift->randomReward;
    goldTxt->SetText(fmt::format("+ {}", gold));
    btnClaim->onClick.SetListener(this, &PopupConQua::OnClaim);
}

void PopupConQua::OnClaim() {
    if (isCalim || isClosing) return;
    AdsManager::Instance()->ShowVideoOrRetry(AdLocation::ConQua, [self = Ref(this)] {
        if (self) self->Pay();
    });
}

void PopupConQua::Pay() {
    // Sets the flag and tests its old value in one step, so a second video callback pays nothing.
    if (std::exchange(isCalim, true)) return;
    box->Play("Burst");
    PayInParts(Instalments::Equal({ItemID::Gold, gold}, randomIndex), iconGold->position(), [self = Ref(this)] {
        if (self) self->Close();
    });
}

void PopupConQua::Close() {
    Popup::Close();
    const BattleScene& scene = *BattleScene::Current();
    scene.sceneOverlayCanvas->node().SetActive(BattleManager::Instance()->HasStarted());
    // The gift disappears only once it has been paid.
    if (isCalim) scene.gift->Hide();
}
