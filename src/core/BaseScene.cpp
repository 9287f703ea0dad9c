#include "core/BaseScene.h"

#include "core/GameEvent.h"
#include "engine/Engine.h"
#include "engine/scene/Time.h"

namespace Korvan::Core {

void BaseScene::OnBegin() {
    Engine::Get().targetFrameRate = 60;
    currentSceneName = sceneName;
    Time::SetTimeScale(1);
}

void BaseScene::OnDeactivate() {
    GameEvent::ClearDelegates();
    Reset.Invoke();
}

void BaseScene::CleanUp() {
    Reset.Invoke();
    Log::Info("Clean up scene");
}

float BaseScene::ProperTimeScale() const {
    return 1;
}

}  // namespace Korvan::Core
