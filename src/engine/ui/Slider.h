#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A value from 0 to 1 along the node's width. One that is not interactable is a progress bar, and keeps its hues.
class Slider : public Selectable, public DragHandler {
public:
    Slider() { greyWhenDisabled = false; }

    float value() const { return value_; }
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    bool WantsDrag() const override { return IsInteractable(); }
    void OnDrag(const PointerEvent& event) override;

    /// Its `fillAmount` is kept at the value.
    LastingRef<Image> fill;
    /// Raised only by a change, whether the player or code made it.
    Event<float> onValueChanged;

protected:
    void OnCreate() override { SetValue(value_); }

private:
    float value_ = 0;
};

}  // namespace engine
