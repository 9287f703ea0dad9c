#pragma once

#include "core/Prelude.h"
#include "engine/ui/PointerHandlers.h"

/// A trash target in the interface, which knows whether the pointer is over it.
class RecycleBtn : public Component, public engine::HoverHandler {
public:
    void OnPointerEnter(const engine::PointerEvent& /*event*/) override { isHover = true; }
    void OnPointerExit(const engine::PointerEvent& /*event*/) override { isHover = false; }

    bool isHover = false;
};
