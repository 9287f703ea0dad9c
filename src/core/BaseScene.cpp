/*
 * Readies the shared managers when a scene begins and clears the battle away when it goes.
 * Beginning hands the interface camera to whichever managers exist and puts time back to normal
 * speed; leaving empties the bus, raises `Reset`, kills the live objects and hides the screens.
 */
#include "core/BaseScene.h"

#include "content/ILiveContentPoolable.h"
#include "core/GameEvent.h"
#include "core/TutorialHost.h"
#include "core/popup/PopupManager.h"
#include "core/widgets/FxClaimItem.h"
#include "core/widgets/ItemFX.h"
#include "engine/Engine.h"
#include "engine/scene/Time.h"

namespace Korvan::Core {

void BaseScene::OnBegin() {
    Engine::Get().targetFrameRate = 60;
    if (PopupManager* popups = PopupManager::Instance()) popups->OnSetupCamera(UICamera);
    if (FxClaimItem* flights = FxClaimItem::Instance()) flights->OnSetupCamera(UICamera);
    if (ItemFX* effects = ItemFX::Instance()) effects->OnSetupCamera(UICamera);
    currentSceneName = sceneName;
    Time::SetTimeScale(1);
    if (TutorialHost* tutorial = TutorialHost::Instance()) {
        tutorial->OnSetupCamera(UICamera);
        // `StartTutorial` leaves out the splash scene as well, so `OnSceneReady` is not called
        // from here for a scene whose lessons were not chosen.
        if (sceneName != SceneName::SplashScene) tutorial->Init();
    }
}

void BaseScene::OnDeactivate() {
    GameEvent::ClearDelegates();
    // `Reset` is not on the bus, so its listeners still hear it after the line above.
    Reset.Invoke();
    ILiveContentPoolable::KillEverything();
    if (PopupManager* popups = PopupManager::Instance()) popups->DisableAllPopup();
}

void BaseScene::StartTutorial() {
    if (TutorialHost* tutorial = TutorialHost::Instance(); tutorial && sceneName != SceneName::SplashScene) {
        tutorial->OnSceneReady();
    }
}

void BaseScene::CleanUp() {
    Reset.Invoke();
    ILiveContentPoolable::KillEverything();
    Log::Info("Clean up scene");
}

float BaseScene::ProperTimeScale() const {
    const PopupManager* popups = PopupManager::Instance();
    // One on its way out holds the time no longer.
    const auto pauses = [](Ref<Popup> popup) { return popup->isPause && !popup->isClosing; };
    // With no manager or no open screen the answer is 1. One pausing screen is enough for 0,
    // however many others are open.
    return popups && std::ranges::any_of(popups->GetOpeningPopups(), pauses) ? 0 : 1;
}

}  // namespace Korvan::Core
