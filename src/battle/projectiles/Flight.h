#pragma once

#include "core/Prelude.h"
#include "engine/scene/Time.h"

/// Moves a node for ever, at `velocity` units a second. The first step comes a frame later, so that the physics sees
/// what the node touches where it starts.
inline Routine FlyStraight(Ref<Node> node, Vec3 velocity) {
    for (;;) {
        co_yield NextFrame;
        node->SetPosition(node->position() + velocity * Time::deltaTime());
    }
}
