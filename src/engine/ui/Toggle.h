#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A switch that a click flips.
class Toggle : public Selectable, public ClickHandler {
public:
    bool isOn() const { return isOn_; }
    void SetIsOn(bool isOn) {
        if (std::exchange(isOn_, isOn) != isOn) onValueChanged.Invoke(isOn);
    }
    void SetIsOnWithoutNotify(bool isOn) { isOn_ = isOn; }

    void OnPointerClick(const PointerEvent& /*event*/) override {
        if (IsInteractable()) SetIsOn(!isOn_);
    }

    /// Raised only by a change, whether the player or code made it.
    Event<bool> onValueChanged;

private:
    bool isOn_ = false;
};

}  // namespace engine
