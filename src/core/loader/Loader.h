#pragma once

#include <string>
#include <string_view>

#include "core/BaseScene.h"
#include "core/loader/VersusScreen.h"
#include "engine/anim/Tween.h"

namespace Korvan::Core {

/// Covers every change of scene. It is kept alive, and is active only while it covers; the splash screen is its cover
/// too.
class Loader : public Singleton<Loader> {
public:
    /// Raised when an ordinary load has uncovered its scene. Not on the bus, so its listeners outlast scene changes.
    static inline Event<> OnSceneShown;

    // A request is ignored while `busy`.
    void LoadScene(std::string_view sceneName);
    void LoadScene(SceneName scene) { LoadScene(EnumUtil::Name(scene)); }
    /// Behind the versus screen.
    void LoadPvPScene(std::string_view sceneName);

    /// Starts the splash screen's bar, which only looks like progress.
    void FakeLoading();

    /// From a request until its scene has been uncovered.
    bool busy() const { return busy_; }

    Ref<CanvasGroup> splashBG;  ///< The whole cover.
    Ref<Node> objProgress;
    Ref<Slider> slider;
    Ref<Label> txtLoading;
    Ref<Node> _bg;
    Ref<VersusScreen> _bgVS;

protected:
    void OnActivate() override;

private:
    /// False when the request is to be ignored.
    bool Cover();
    Tween FillBar(float to, float seconds);
    Routine CycleText();
    Routine Load(std::string sceneName);
    Routine LoadVersus(std::string sceneName);
    static Routine ChangeScene(std::string sceneName);
    Routine Uncover(float seconds);

    bool busy_ = false;
    Tween barTween_;
    RoutineID txtLoadingRoutine{};
};

}  // namespace Korvan::Core

using Korvan::Core::Loader;
