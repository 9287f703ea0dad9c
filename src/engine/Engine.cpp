#include "engine/Engine.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/Resources.h"
#include "engine/anim/Tween.h"
#include "engine/base/Memory.h"
#include "engine/base/Random.h"
#include "engine/physics/Simulation.h"
#include "engine/platform/Input.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/PointerRouter.h"

namespace engine {
namespace {

Engine* current = nullptr;

/// Pictures are large and short-lived on their way to the graphics device. Blocks of this size or more go back to the
/// system as soon as they are freed, so that the process holds no more than what is alive; left to itself, the C
/// library raises the bar after the first large block is freed and keeps the memory of later ones.
constexpr int LargeBlock = 1 << 20;
/// The graphics driver builds each frame's commands in blocks smaller than that, and frees them once the frame is
/// drawn. This much free memory stays with the process at the top of its heap, so that the next frame finds those
/// pages ready rather than taking them from the system again, one fault at a time.
constexpr int KeptFree = 2 << 20;

}  // namespace

Engine::Engine(Platform& platform, const Config& config)
    : platform_(platform),
      dataFolder_(config.dataFolder),
      journal_(config.dataFolder / JournalName),
      preferences_(Recovered(config.dataFolder) / "preferences.json"),
      audio_(config.audio) {
    if (current) Log::Fatal("there can be only one engine at a time");
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    mallopt(M_TRIM_THRESHOLD, KeptFree);
#endif
    Resources::Open(config.assetFolder);
    GiveBackFreedMemory();  // The index was read on another thread.
    current = this;
    Random::Game() = Random(config.seed);
    Random::Cosmetic() = Random(~config.seed);
    Time::state_ = {};
    Input::Reset();
    Simulation::Start();
    PointerRouter::Reset();
    Scenes::Start();
}

Engine::~Engine() {
    {
        // What the scenes save as they go, and the preferences, are one change.
        const WriteBatch together = SaveTogether();
        Scenes::Stop();
        FreeWhatHasEnded();
        Simulation::Stop();
        preferences_.Save();
    }
    Resources::Close();
    current = nullptr;
}

std::filesystem::path Engine::Recovered(const std::filesystem::path& dataFolder) {
    if (const std::string report = WriteBatch::Recover(dataFolder / JournalName); !report.empty()) {
        Log::Info("{}", report);
    }
    return dataFolder;
}

Engine& Engine::Get() {
    if (!current) Log::Fatal("no engine is running");
    return *current;
}

void Engine::Start(std::string_view sceneName) {
    const WriteBatch together = SaveTogether();
    Scenes::Load(sceneName);
    Scenes::FinishLoading();
}

void Engine::Frame(double seconds) {
    // Whatever one tap sets off, and whatever the game saves in the same frame, is kept or lost as a whole.
    const WriteBatch together = SaveTogether();
    audio_.Advance(static_cast<float>(seconds));
    Time::Advance(std::min(seconds, LongestFrame));
    RunPosted();
    Input::NextFrame();
    PointerRouter::Update();
    Scenes::FinishLoading();
    Lifecycle::Begin();
    Simulation::Update();
    Lifecycle::Frame();
    RoutineRunner::Update();
    Tween::Update();
    Lifecycle::Animate();
    FreeWhatHasEnded();
}

void Engine::FreeWhatHasEnded() {
    RoutineRunner::Sweep();
    Tween::Sweep();
    Pool::Collect();
    Lifecycle::FreeBuried();
}

void Engine::Post(std::function<void()> callback) {
    const std::scoped_lock lock(postMutex_);
    posted_.push_back(std::move(callback));
}

void Engine::RunPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(postMutex_);
        due.swap(posted_);
    }
    for (const auto& callback : due) callback();
}

void Engine::SetFocus(bool hasFocus) {
    SetFocusFlag(windowHasFocus_, hasFocus);
}

void Engine::SetSystemDialogShown(bool shown) {
    SetFocusFlag(systemDialogShown_, shown);
}

void Engine::SetFocusFlag(bool& flag, bool value) {
    const WriteBatch together = SaveTogether();
    const bool hadFocus = hasFocus();
    flag = value;
    if (hasFocus() != hadFocus) Lifecycle::NotifyFocus(hasFocus());
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    const WriteBatch together = SaveTogether();
    audio_.SetPaused(paused);
    Lifecycle::NotifyPause(paused);
    if (paused) preferences_.Save();  // A phone may end a paused game without another word.
}

}  // namespace engine
