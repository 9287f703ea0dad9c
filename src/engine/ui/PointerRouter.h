#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Hands the pointer to the interface, early in each frame. Each kind of event goes from the top-most raycast target
/// up to the nearest node with a running handler of that kind, and there to all such handlers.
class PointerRouter {
public:
    /// Design pixels that a held pointer must travel to start a drag.
    static constexpr float DragThreshold = 20;

    /// The node of the top-most raycast target at that screen point, if any. Walks the whole scene.
    static Node* NodeAt(Vec2 screenPoint);

private:
    friend class Engine;

    static void Update();
    static void Reset();
};

}  // namespace engine
