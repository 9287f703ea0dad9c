#pragma once

#include "engine/base/Math.h"

namespace engine {

// What a component implements to hear the pointer; `PointerRouter` says which ones do. A handler may hide or destroy
// anything. The call that ends a gesture (exit, up, drag end) comes even when the node has been hidden meanwhile.

/// Screen points.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};  ///< Of the latest press.
};

/// Also hears a pointer that is held after a press elsewhere.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// At the release, wherever that is, or as soon as another node takes the press over as a drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    /// Pressed and released on this node, with no drag between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// Asked at the press; one that declines leaves the drag to those above it.
    virtual bool WantsDrag() const { return true; }
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    /// In every frame of the drag, moved or not.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    /// As `Input::wheel` gives them.
    virtual void OnWheel(Vec2 notches) = 0;
};

}  // namespace engine
