/*
 * Events gather in `incoming` as they arrive, and `NextFrame` moves them to `current`, which the
 * getters read, so answers stay the same until the next call. Presses and releases also queue in
 * `changes`, and each frame takes at most one.
 */
#include "engine/platform/Input.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

struct PointerState {
    Vec2 position{-1};
    bool down = false;
};

struct State {
    PointerState pointer;
    Vec2 wheel{0};
    std::vector<Input::Keystroke> keystrokes;
};

State current;
State incoming;
std::vector<PointerState> changes;  // Presses and releases that no frame has taken yet.
bool wasDown = false;

}  // namespace

Vec2 Input::pointer() {
    return current.pointer.position;
}

bool Input::pressed() {
    return current.pointer.down && !wasDown;
}

bool Input::held() {
    return current.pointer.down;
}

bool Input::released() {
    return !current.pointer.down && wasDown;
}

Vec2 Input::wheel() {
    return current.wheel;
}

std::span<const Input::Keystroke> Input::keystrokes() {
    return current.keystrokes;
}

void Input::MovePointer(Vec2 screenPoint) {
    incoming.pointer.position = screenPoint;
}

void Input::SetPointerDown(bool down) {
    // Repeats of the same state are not queued. The entry also keeps where the pointer was at that
    // moment.
    if (std::exchange(incoming.pointer.down, down) != down) changes.push_back(incoming.pointer);
}

void Input::TurnWheel(Vec2 notches) {
    incoming.wheel += notches;
}

void Input::Type(Keystroke keystroke) {
    incoming.keystrokes.push_back(std::move(keystroke));
}

void Input::NextFrame() {
    wasDown = current.pointer.down;
    // The pointer carries over into the new `incoming`, while wheel and keystrokes start empty.
    current = std::exchange(incoming, {.pointer = incoming.pointer});
    // A press and release between two frames would otherwise cancel out: now this frame shows the
    // press and the next the release.
    if (!changes.empty()) {
        current.pointer = changes.front();
        changes.erase(changes.begin());
    }
}

void Input::Reset() {
    current = incoming = {};
    changes.clear();
    wasDown = false;
}

}  // namespace engine
