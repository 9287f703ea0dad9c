/*
 * Moves the content by drag, inertia, glide or direct jump, and each of these ends in `Move`,
 * which works on the offset read back from the content's position. A drag leaves a velocity that
 * `OnAnimate` lets coast; once that is spent, the content glides to its goal or back to the
 * nearest end. `leftAt_` remembers the last position seen, so a move made elsewhere shows up as a
 * difference and stops the motion.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenPoints.h"

namespace engine {
namespace {

// How fast things die away: by a factor of e this many times a second.
constexpr float Friction = 2.5f;
constexpr float OvershootFriction = 35;
constexpr float GlideRate = 14;
constexpr float VelocityMemory = 25;

constexpr float Stretchiness = 0.35f;  // The share of a drag that moves the content beyond an end.
constexpr float WheelStep = 180;
constexpr float RestDistance = 0.5f;
constexpr float RestSpeed = 20;

}  // namespace

float ScrollView::offset() const {
    // The content's top left corner in this node's coordinates. Content that has risen by 100
    // gives an offset of 100.
    const Vec2 contentStart = Vec2(content->localPosition()) + content->rect().At(anchor::TopLeft);
    return Along(node().rect().At(anchor::TopLeft) - contentStart);
}

float ScrollView::maxOffset() const {
    return std::max((content->rect().size() - node().rect().size())[along_], 0.f);
}

void ScrollView::SetOffset(float offset) {
    RebuildContent();
    Stop();
    Move(Clamped(offset));
}

void ScrollView::ScrollTo(const Node& target) {
    RebuildContent();
    // Not by way of the world, which says nothing while a popup is still scaled to nothing.
    Vec3 centre{target.rect().center(), 0};
    // Climbs from the target to this node, applying the scale and position of every step, until
    // the centre is in this node's coordinates.
    for (const Node* step = &target; step && step != &node(); step = step->parent()) {
        centre = step->localPosition() + step->localScale() * centre;
    }
    SetOffset(offset() + Along(Vec2(centre) - node().rect().center()));
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    Stop();
    grip_ = PointerAlong(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<float> pointer = PointerAlong(event);
    // `Stop` drops the grip too, so once code has set the offset during a drag, the rest of that
    // drag does nothing.
    if (!grip_ || !pointer) return;
    const float from = offset();
    // Undoes the stretch before adding the pointer's way, and the next line stretches again. At
    // -35 the unstretched pull is -100; 10 more makes -110, which shows as -38.5.
    const float pulled = glm::mix(Clamped(from), from, 1 / Stretchiness) + *std::exchange(grip_, pointer) - *pointer;
    Move(glm::mix(Clamped(pulled), pulled, Stretchiness));

    const float seconds = Time::unscaledDeltaTime();
    // The older velocity keeps a share that falls with the frame's length, so the smoothing does
    // not hang on the frame rate.
    if (seconds > 0) velocity_ = glm::mix((offset() - from) / seconds, velocity_, std::exp(-VelocityMemory * seconds));
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    // The velocity stays, and `OnAnimate` coasts on it.
    grip_.reset();
}

void ScrollView::OnWheel(Vec2 notches) {
    // Counts from where the glide is heading, so two quick notches add up to 360.
    GlideTo(destination() + Turns(notches) * WheelStep);
}

void ScrollView::OnCreate() {
    if (!node().Get<Image>()) node().Add<Image>();
}

void ScrollView::OnAnimate() {
    if (grip_) return;
    if (std::exchange(leftAt_, content->anchoredPosition()) != content->anchoredPosition()) Stop();
    if (Input::pressed()) velocity_ = 0;
    if (offset() > maxOffset()) RebuildContent();  // The content may be about to grow.

    const float seconds = Time::unscaledDeltaTime();
    if (velocity_ != 0) return Coast(seconds);
    const float from = offset();
    // Without a goal this is the offset pulled into range: from -30 the content glides back to 0.
    const float goal = Clamped(destination());
    if (std::abs(goal - from) > RestDistance) {
        goal_ = goal;
        Move(glm::mix(goal, from, std::exp(-GlideRate * seconds)));
    } else if (std::exchange(goal_, std::nullopt)) {
        Move(goal);
    }
}

void ScrollView::GlideTo(float offset) {
    if (grip_) return;
    velocity_ = 0;
    goal_ = Clamped(offset);
    leftAt_ = content->anchoredPosition();
}

std::optional<float> ScrollView::PointerAlong(const PointerEvent& event) const {
    const std::optional<Vec2> point = ScreenToLocal(node(), event.position);
    return point ? std::optional(Along(*point)) : std::nullopt;
}

float ScrollView::Clamped(float offset) const {
    return std::clamp(offset, 0.f, maxOffset());
}

void ScrollView::Move(float to) {
    leftAt_ = content->anchoredPosition();
    // `Along` turns the sign for a vertical list, as the content must rise for the offset to grow.
    leftAt_[along_] += Along(Vec2(offset() - to));
    content->SetAnchoredPosition(leftAt_);
}

void ScrollView::Coast(float seconds) {
    const float to = offset() + velocity_ * seconds;
    Move(to);
    velocity_ *= std::exp(-(to == Clamped(to) ? Friction : OvershootFriction) * seconds);
    if (std::abs(velocity_) < RestSpeed) velocity_ = 0;
}

void ScrollView::Stop() {
    grip_.reset();
    goal_.reset();
    velocity_ = 0;
}

void ScrollView::RebuildContent() {
    if (Layout* layout = content->Get<Layout>(); layout && layout->enabled()) layout->Rebuild();
}

}  // namespace engine
