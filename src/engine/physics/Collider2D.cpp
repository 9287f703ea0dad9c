/*
 * Keeps the list of running 2D colliders and derives their shapes in world space from the node's
 * matrix. Deactivating a collider also takes it out of the simulation.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <vector>

#include "engine/physics/Simulation.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

std::vector<Collider2D*> runningColliders;
// Counts up before each use, so a running collider's number is at least 1 and 0 marks one that is
// not running.
std::uint64_t activations = 0;

}  // namespace

std::span<Collider2D* const> Collider2D::all() {
    return runningColliders;
}

Shape2D Collider2D::WorldShape() const {
    const Vec2 xAxis = node().worldMatrix()[0];
    const Vec2 yAxis = node().worldMatrix()[1];
    // `Scaled` sets only form and size, so centre and angle are filled in afterwards.
    Shape2D shape = Scaled({glm::length(xAxis), glm::length(yAxis)});
    shape.center = node().ToWorld({offset, 0});
    shape.angle = AngleOf(xAxis);
    return shape;
}

Collider2D::Source Collider2D::CurrentSource() const {
    const Mat4& world = node().worldMatrix();
    return {Vec2(world[0]), Vec2(world[1]), Vec2(world[3]), offset, Extent()};
}

void Collider2D::OnActivate() {
    activation_ = ++activations;
    runningColliders.push_back(this);
}

void Collider2D::OnDeactivate() {
    activation_ = 0;
    std::erase(runningColliders, this);
    Simulation::Remove(*this);
}

Shape2D BoxCollider2D::Scaled(Vec2 scale) const {
    return {.form = Shape2D::Form::Box, .halfSize = glm::abs(size) * scale * 0.5f};
}

Shape2D CircleCollider2D::Scaled(Vec2 scale) const {
    // A circle stays round by taking the larger scale: radius 2 at scale (1, 3) gives 6.
    return {.form = Shape2D::Form::Circle, .halfSize = Vec2(glm::abs(radius) * std::max(scale.x, scale.y))};
}

}  // namespace engine
