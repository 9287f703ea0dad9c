/*
 * A selectable that raises `onClick` when the pointer clicks it while it is interactable.
 */
#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public ClickHandler {
public:
    void OnPointerClick(const PointerEvent& /*event*/) override {
        if (IsInteractable()) onClick.Invoke();
    }

    Event<> onClick;
};

}  // namespace engine
