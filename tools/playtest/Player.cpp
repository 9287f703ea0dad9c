/*
 * Launches the game and drives it in fixed steps of a sixtieth of a second. Whatever takes time
 * here goes through `Frames`, which moves the clock, runs the engine, counts the frame and then
 * calls the hook. Input is set before a frame runs, so that frame sees it.
 */
#include "Player.h"

#include <cmath>

#include "app/Game.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "services/local/StandIn.h"

namespace playtest {
namespace {

constexpr int FramesPerSecond = 60;

}  // namespace

Player::Player(const Options& options) {
    // The clock, the window size and, further down, the automatic answers are set before the step
    // that may read them.
    platform.now = options.now;
    engine::Screen::SetWindowSize(options.size);
    engine_.emplace(platform, engine::Engine::Config{.assetFolder = engine::DesktopPlatform::ProgramFolder() / "assets",
                                                     .dataFolder = options.dataFolder,
                                                     .seed = options.seed,
                                                     .audio = engine::AudioDevice::Mode::Silent});
    StandIn::answers().automatic = true;
    Game::Launch(*engine_);
}

void Player::Frames(long count) {
    for (long frame = 0; frame < count; ++frame) {
        platform.Advance(1.0 / FramesPerSecond);
        engine_->Frame(1.0 / FramesPerSecond);
        ++frames_;
        // Runs after the count, so the hook sees `seconds()` with this frame included; if it
        // throws, the remaining frames do not run.
        if (afterFrame) afterFrame();
    }
}

double Player::seconds() const {
    return static_cast<double>(frames_) / FramesPerSecond;
}

void Player::Wait(double seconds) {
    Frames(std::lround(seconds * FramesPerSecond));
}

bool Player::Until(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last: 0.05 seconds allow
    // 3 frames and 4 tests.
    for (long left = std::lround(seconds * FramesPerSecond); !condition(); --left) {
        if (left <= 0) return false;
        Frames();
    }
    return true;
}

void Player::Tap(engine::Vec2 point) {
    engine::Input::MovePointer(point);
    SetPointerDown(true);
    SetPointerDown(false);
}

void Player::SetPointerDown(bool down) {
    engine::Input::SetPointerDown(down);
    Frames();
}

void Player::SetInBackground(bool inBackground) {
    if (inBackground) engine_->SetFocus(false);
    engine_->SetPaused(inBackground);
    if (!inBackground) engine_->SetFocus(true);
}

void Player::Shot(const std::filesystem::path& file) {
    if (!window_) window_.emplace(engine::Window::Options{.offscreen = true});
    window_->graphics().Capture().SavePng(file);
}

}  // namespace playtest
