#pragma once

#include <memory>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

/// Steps the 2D bodies and finds their contacts. For the engine's own use; game code meets it through the components.
///
/// The components and their nodes hold the truth: before each step, Box2D's world is made to match them.
class Simulation {
public:
    static void Start();
    /// After the last collider and body has been deactivated.
    static void Stop();

    /// Takes the steps that game time has made due, and reports the new contacts after each.
    static void Update();

    // The component has been deactivated.
    static void Remove(Collider2D& collider);
    static void Remove(Rigidbody2D& rigidbody);

private:
    struct State;

    static void Prepare(Rigidbody2D& rigidbody);
    static void Prepare(Collider2D& collider);
    static void MoveNode(Rigidbody2D& rigidbody);

    static std::unique_ptr<State> state_;
};

}  // namespace engine
