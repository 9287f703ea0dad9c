/*
 * Lets a press squash the visual and greys what cannot be used. The pointer hooks set `pressed_`,
 * and `OnAnimate` moves the squash towards it in real time.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

constexpr Vec3 PressedScale{0.95f, 0.9f, 1};
constexpr float PressSeconds = 0.05f;
constexpr float ReleaseSeconds = 0.12f;

}  // namespace

bool Selectable::IsInteractable() const {
    if (!interactable_ || !running()) return false;
    for (const Node* above = &node(); above; above = above->parent()) {
        const CanvasGroup* group = above->Get<CanvasGroup>();
        if (group && group->running() && !group->interactable) return false;
    }
    return true;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // Decided at the press: a control enabled under a held pointer stays unpressed.
    pressed_ = IsInteractable();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
}

void Selectable::OnAnimate() {
    // Releasing divides by a negative time, so the step counts down. A pressed frame of 0.025
    // seconds adds half the squash.
    const float step = Time::unscaledDeltaTime() / (pressed_ ? PressSeconds : -ReleaseSeconds);
    SetSquash(std::clamp(squash_ + step, 0.f, 1.f));
}

void Selectable::OnDeactivate() {
    pressed_ = false;
    SetSquash(0);
}

void Selectable::OnDraw(DrawScope& scope) {
    if (greyWhenDisabled && !IsInteractable()) scope.state.grey = true;
}

void Selectable::SetSquash(float squash) {
    // An unchanged squash returns before the scale is touched.
    if (std::exchange(squash_, squash) == squash || !visual) return;
    visual->SetLocalScale(glm::mix(Vec3(1), PressedScale, glm::smoothstep(0.f, 1.f, squash)));
}

}  // namespace engine
