/*
 * Turns the pointer's place across the node into a value, which `SetValue` clamps, shows and
 * announces.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/ui/ScreenPoints.h"

namespace engine {

void Slider::SetValue(float value) {
    value = value > 0 ? std::min(value, 1.f) : 0;  // Also for the result of 0 / 0.
    if (fill) fill->fillAmount = value;
    // The new value is stored before the listeners run, so they can read it back.
    if (std::exchange(value_, value) != value) onValueChanged.Invoke(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // A press counts as a drag, so the value jumps to the pointer at once.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = ScreenToLocal(node(), event.position);
    if (point && IsInteractable()) SetValue(node().rect().FractionOf(*point).x);
}

}  // namespace engine
