#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SteppedPlatform.h"
#include "engine/platform/Window.h"
#include "engine/scene/Recipe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "support/TempFolder.h"

/// A silent engine with an empty scene on a 540 x 960 screen, stepped by hand at 60 Hz.
class EngineTest : public testing::Test {
protected:
    static constexpr double Step = 1.0 / 60;

    /// `assets` is a folder of the build.
    explicit EngineTest(const char* assets = "test-assets") : assetFolder(std::filesystem::path(BUILD_DIR) / assets) {
        engine::Screen::SetWindowSize({540, 960});
        Restart();
    }

    /// Ends the engine in order and starts a new one on the same data folder.
    void Restart() {
        engine.reset();
        engine.emplace(platform, engine::Engine::Config{.assetFolder = assetFolder,
                                                        .dataFolder = data.path(),
                                                        .audio = engine::AudioDevice::Mode::Silent});
    }

    /// Ends the engine, deletes the file of the data folder or cuts it to `keptBytes`, and starts a new engine.
    void RestartWithFileLost(const char* name, std::optional<std::uintmax_t> keptBytes) {
        engine.reset();
        const std::filesystem::path file = data.path() / name;
        keptBytes ? std::filesystem::resize_file(file, *keptBytes) : static_cast<void>(std::filesystem::remove(file));
        Restart();
    }

    void Frames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) {
            platform.Advance(Step);
            engine->Frame(Step);
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / Step))); }

    /// Presses in one frame and releases in the next.
    void Tap(engine::Vec2 screenPoint) {
        engine::Input::MovePointer(screenPoint);
        engine::Input::SetPointerDown(true);
        engine::Input::SetPointerDown(false);
        Frames(2);
    }

    /// Draws the screen. With SHOT_DIR set in the environment, the picture is also saved there as `name`.png.
    engine::Pixels Shot(const std::string& name) {
        if (!window) window.emplace(engine::Window::Options{.offscreen = true});
        engine::Pixels shot = window->graphics().Capture();
        if (const char* folder = std::getenv("SHOT_DIR")) shot.SavePng(std::filesystem::path(folder) / (name + ".png"));
        return shot;
    }

    static engine::Node& NewNode(std::string name = "Node") { return engine::Scenes::root().AddChild(std::move(name)); }

    std::filesystem::path assetFolder;
    TempFolder data;
    engine::SteppedPlatform platform;
    std::optional<engine::Window> window;
    std::optional<engine::Engine> engine;
};

/// Matches a vector to within a thousandth.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

namespace glm {

template <length_t Length, class T>
void PrintTo(const vec<Length, T>& v, std::ostream* out) {
    for (length_t i = 0; i < Length; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
    *out << ")";
}

}  // namespace glm
