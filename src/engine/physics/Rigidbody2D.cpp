/*
 * Keeps the list of running bodies that each simulation step walks; deactivation clears velocity
 * and pending force, then gives up the Box2D body.
 */
#include "engine/physics/Rigidbody2D.h"

#include <vector>

#include "engine/physics/Simulation.h"

namespace engine {
namespace {

std::vector<Rigidbody2D*> runningBodies;

}  // namespace

std::span<Rigidbody2D* const> Rigidbody2D::all() {
    return runningBodies;
}

void Rigidbody2D::OnActivate() {
    runningBodies.push_back(this);
}

void Rigidbody2D::OnDeactivate() {
    velocity = force_ = Vec2(0);
    std::erase(runningBodies, this);
    Simulation::Remove(*this);
}

}  // namespace engine
