/*
 * Runs a screen from showing to hidden. `OnShow` activates it, plays its opening clip and wires
 * its close button; `Close` plays the closing clip and waits it out in a routine, and
 * `FinishClosing` hides the screen and reports to the manager and then the scene.
 */
#include "core/popup/Popup.h"

#include "content/AudioAssistant.h"
#include "core/BaseScene.h"
#include "core/popup/PopupManager.h"
#include "core/util/ThisPlatform.h"
#include "core/util/Waits.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"

namespace Korvan::Core {

void Popup::OnCreate() {
    animator = node().Get<Animator>();
}

void Popup::OnDeactivate() {
    for (Event<>* event : {&onOpen, &onClose, &onCloseDone}) event->RemoveAllListeners();
}

void Popup::OnShow() {
    if (BaseScene* scene = BaseScene::Instance()) scene->OnPopupShow(*this);
    node().SetActive(true);
    // A screen may be shown again while its closing clip still runs. Left alone, the old routine
    // would hide it once the clip's time was up.
    StopRoutine(closing_);
    isClosing = false;
    onOpen.Invoke();
    if (animator) animator->Play("Open");
    if (btnClose) btnClose->onClick.SetListener(this, &Popup::OnCloseClicked);
    if (rootObj) rootObj->SetLocalScale(ThisPlatform::IsLongScene() ? 0.9f : 1.f);
    AudioAssistant::PlaySound(openSound);
}

void Popup::OnCloseClicked() {
    AudioAssistant::PlaySound("BtnClick");
    Close();
}

void Popup::Close() {
    if (BaseScene* scene = BaseScene::Instance()) scene->OnPopupClose();
    // The second test keeps a repeated request from starting a second closing routine.
    if (skipClose || isClosing) return;
    isClosing = true;
    if (!animator) return FinishClosing();
    Hide();
    closing_ = StartRoutine(DestroyPopup("Close"));
}

Routine Popup::IEClose() {
    co_yield WaitCache::GetRealTime(0.1f);
    Close();
}

void Popup::Hide() {
    if (animator) animator->Play("Close");
}

Routine Popup::DestroyPopup(std::string clipName) {
    // If the animator has no such clip, the screen is hidden without a wait.
    if (const Clip* clip = animator->FindClip(clipName)) co_yield WaitCache::GetRealTime(clip->length);
    FinishClosing();
}

void Popup::FinishClosing() {
    // Comes before the node is switched off, because deactivation drops these listeners.
    onClose.Invoke();
    node().SetActive(false);
    onCloseDone.Invoke();

    PopupManager* manager = PopupManager::Instance();
    if (!manager) return;
    // The screen is inactive by now, so the number of open screens that the manager announces
    // leaves it out.
    manager->OnCloseDone(popupID);
    BaseScene* scene = BaseScene::Instance();
    if (!scene) return;
    manager->hasPopup() ? scene->OnPopupClosedUnderOthers() : scene->OnLastPopupClosed();
}

}  // namespace Korvan::Core
