/*
 * Hides a change of scene behind a cover. `Cover` claims the loader and remembers the scene being
 * left, `ChangeScene` waits until the new one is loaded, and `Uncover` fades the cover and frees
 * the loader for the next request. An ordinary load ends by raising `OnSceneShown`, while a duel
 * plays the versus screen before uncovering and then tells the new scene.
 */
#include "core/loader/Loader.h"

#include "core/util/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Korvan::Core {

void Loader::OnActivate() {
    slider->SetValue(0);
    // Activating the loader hides the versus screen, which is why `LoadPvPScene` calls `Show` only
    // after `Cover`.
    _bgVS->node().SetActive(false);
}

void Loader::FakeLoading() {
    objProgress->SetActive(true);
    FillBar(0.8f, 3);
    txtLoadingRoutine = StartRoutine(CycleText());
}

Tween Loader::FillBar(float to, float seconds) {
    // Two tweens would fight over the slider, so the old one goes first. The new one starts from
    // wherever the bar stands.
    barTween_.Kill();
    barTween_ = Tween::Value(*this, slider->value(), to, seconds, [this](float value) { slider->SetValue(value); });
    return barTween_.SetEase(Ease::Linear);
}

Routine Loader::CycleText() {
    constexpr std::string_view Longest = "Loading...";
    for (int i = 0; i < 1000; ++i) {
        // The full text has 10 characters, so the length runs 7, 8, 9, 10 and starts again:
        // "Loading" with no dots, then one, two and three.
        txtLoading->SetText(Longest.substr(0, Longest.size() - 3 + i % 4));
        co_yield WaitCache::Get(0.2f);
    }
}

bool Loader::Cover() {
    if (std::exchange(busy_, true)) return false;
    node().SetActive(true);
    splashBG->SetAlpha(1);
    // Must happen before the load, because the new scene overwrites `currentSceneName` when it
    // begins.
    BaseScene::prevSceneName = BaseScene::currentSceneName;
    return true;
}

void Loader::LoadScene(std::string_view sceneName) {
    if (!Cover()) return;
    _bg->SetActive(true);
    objProgress->SetActive(BaseScene::currentSceneName == SceneName::SplashScene);
    StartRoutine(Load(std::string(sceneName)));
}

Routine Loader::Load(std::string sceneName) {
    co_yield ChangeScene(sceneName);
    if (BaseScene::prevSceneName == SceneName::SplashScene) {
        // Leaving the splash scene, the bar runs from where `FakeLoading` got it to full before
        // the cover fades.
        co_yield FillBar(1, 1).Unscaled();
        StopRoutine(txtLoadingRoutine);
        co_yield Uncover(0.5f);
    } else {
        co_yield Uncover(1);
    }
    OnSceneShown.Invoke();
}

void Loader::LoadPvPScene(std::string_view sceneName) {
    if (!Cover()) return;
    _bg->SetActive(false);
    objProgress->SetActive(false);
    _bgVS->Show();
    StartRoutine(LoadVersus(std::string(sceneName)));
}

Routine Loader::LoadVersus(std::string sceneName) {
    co_yield ChangeScene(sceneName);
    co_yield _bgVS->Introduce();
    co_yield Uncover(0.5f);
    if (BaseScene* scene = BaseScene::Instance()) scene->OnVersusDone();
}

Routine Loader::ChangeScene(std::string sceneName) {
    Scenes::Load(sceneName);
    while (Scenes::loading()) co_yield NextFrame;
    Log::Info("Loaded scene {}", Scenes::activeName());
}

// This stops the calling routine too, which may therefore not wait again.
Routine Loader::Uncover(float seconds) {
    co_yield Tween::Fade(*splashBG, 0, seconds).Unscaled();
    busy_ = false;
    node().SetActive(false);
}

}  // namespace Korvan::Core
