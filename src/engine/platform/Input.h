#pragma once

#include <span>
#include <string>
#include <variant>

#include "engine/base/Math.h"

namespace engine {

/// The one pointer, mouse or finger, and the keyboard, as they stand in this frame.
class Input {
public:
    enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape, SelectAll };
    /// An editing key, or typed UTF-8 text.
    using Keystroke = std::variant<Key, std::string>;

    /// A screen point.
    static Vec2 pointer();
    /// The pointer went down in this frame.
    static bool pressed();
    /// From the frame of the press up to the one before the release.
    static bool held();
    static bool released();
    /// Notches in this frame, positive to the right and away from the user.
    static Vec2 wheel();
    static std::span<const Keystroke> keystrokes();

    // The window or a script feeds these. A frame takes at most one press or release, with the position that it had, so
    // that even the quickest tap is seen as both.
    static void MovePointer(Vec2 screenPoint);
    static void SetPointerDown(bool down);
    static void TurnWheel(Vec2 notches);
    static void Type(Keystroke keystroke);

private:
    friend class Engine;

    static void NextFrame();
    static void Reset();
};

}  // namespace engine
