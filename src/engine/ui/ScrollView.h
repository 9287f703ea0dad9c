#pragma once

#include <optional>

#include "engine/ui/Layout.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask.h"

namespace engine {

/// A window on a larger child that a drag or the wheel moves, with inertia and elastic ends, in real time. Its whole
/// rectangle takes the pointer. Code may move the content at any time, which stops the motion.
class ScrollView : public RectMask, public DragHandler, public WheelHandler {
public:
    explicit ScrollView(Axis axis = Axis::Vertical) : along_(axis == Axis::Horizontal ? 0 : 1) {}

    /// Design pixels scrolled from the top or the left; outside 0 to `maxOffset` while an end is stretched.
    float offset() const;
    float maxOffset() const;
    /// Goes there at once, as far as the content allows.
    void SetOffset(float offset);
    /// Brings a node below the content to the middle at once, as far as the content allows.
    void ScrollTo(const Node& target);
    bool moving() const { return grip_ || goal_ || velocity_ != 0; }

    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

    /// A child of this node. With its pivot at its top or left it stays in place when it grows.
    LastingRef<Node> content;

protected:
    void OnCreate() override;
    void OnAnimate() override;
    void OnDeactivate() override { Stop(); }

    void GlideTo(float offset);
    /// Where the present glide ends, or else the offset.
    float destination() const { return goal_.value_or(offset()); }
    /// Of the offset, a second.
    float velocity() const { return velocity_; }
    /// How far along the axis a turn of the wheel asks to go, in notches.
    float Turns(Vec2 notches) const { return (along_ == 0 ? notches.x : 0) - notches.y; }

private:
    /// How far a point of this node's coordinates lies along the direction of scrolling: rightward or downward.
    float Along(Vec2 point) const { return along_ == 0 ? point.x : -point.y; }
    std::optional<float> PointerAlong(const PointerEvent& event) const;
    float Clamped(float offset) const;
    void Move(float to);
    void Coast(float seconds);
    void Stop();
    void RebuildContent();

    int along_;
    std::optional<float> grip_;  ///< Where the dragging pointer last was.
    std::optional<float> goal_;
    float velocity_ = 0;
    Vec2 leftAt_{0};  ///< The content's anchored position, as this last set or saw it.
};

}  // namespace engine
