#pragma once

#include <optional>

#include "core/Prelude.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerRouter.h"

class Helper {
public:
    static bool IsOverUI() { return engine::PointerRouter::NodeAt(engine::Input::pointer()) != nullptr; }

    /// Takes the element's position for a screen point of that camera, and gives it in the element's own coordinates.
    static Vec2 GetWorldPositionOfCanvasElement(const Node& element, const Camera& camera) {
        return camera.view().ScreenToLocal(element.position(), element).value_or(Vec2(0));
    }
};
