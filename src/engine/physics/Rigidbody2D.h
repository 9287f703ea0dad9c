#pragma once

#include <span>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class b2Body;

namespace engine {

/// Moves its node in the x-y plane, and bounces with the solid colliders on that same node. It has no friction and does
/// not spin. Moving the node by hand teleports it; deactivation, as in the pool, brings it to rest.
class Rigidbody2D final : public Component {
public:
    /// The running ones, in order of activation. Activating or deactivating any body spoils the span.
    static std::span<Rigidbody2D* const> all();

    /// Pushes during the next step only: the velocity changes by `force / mass * Physics::StepSeconds`.
    void AddForce(Vec2 force) { force_ += force; }

    float mass = 1;          ///< Above 0.
    float gravityScale = 1;  ///< Times 9.81 units a second squared, downward.
    float drag = 0;          ///< The velocity decays at this rate a second.
    float bounciness = 0;    ///< The share of its speed into a wall that it keeps, 0 to 1; none below 1 unit a second.
    Vec2 velocity{0};        ///< World units a second; a step limits it to 120.

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class Simulation;

    Vec2 force_{0};
    b2Body* body_ = nullptr;  ///< Owned by the simulation; null until the next step.
};

}  // namespace engine
