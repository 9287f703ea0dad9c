/*
 * Each query walks the running colliders whose layer is in the mask and tests them one by one,
 * without asking Box2D's world. Nearer hits replace farther ones only when strictly nearer, and
 * equal hits are listed in the order met, which settles ties.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// A few hundred colliders and a few queries a frame: looking at each is cheaper than keeping an index up to date.
template <class Collider>
auto CollidersIn(LayerMask mask) {
    // The view is lazy and reads the live list, so no collider may be activated or deactivated
    // while a query walks it.
    return Collider::all() | std::views::filter([mask](const Collider* collider) {
               return (mask & MaskOf(collider->node().layer)) != 0;
           });
}

}  // namespace

Collider2D* Physics::OverlapPoint(Vec2 point, LayerMask mask) {
    Collider2D* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (Collider2D* collider : CollidersIn<Collider2D>(mask)) {
        const Shape2D shape = collider->WorldShape();
        const float distance = glm::distance(point, shape.center);
        // The cheap comparison goes first: `Contains` runs only for a shape that would win.
        if (distance < nearestDistance && shape.Contains(point)) {
            nearest = collider;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void Physics::RaycastAll(Vec2 origin, Vec2 direction, float maxDistance, LayerMask mask, std::vector<RayHit2D>& hits) {
    hits.clear();
    // `RayDistance` needs length 1, and `maxDistance` is then in world units: (3, 4) becomes (0.6,
    // 0.8).
    const Vec2 unit = Normalized({direction, 0});
    for (Collider2D* collider : CollidersIn<Collider2D>(mask)) {
        const std::optional<float> distance = collider->WorldShape().RayDistance(origin, unit);
        if (!distance || *distance > maxDistance) continue;
        // Keeps `hits` sorted throughout. A new hit goes behind its equals: with 2, 5, 5 in the
        // list, another 5 lands at index 3.
        hits.insert(std::ranges::upper_bound(hits, *distance, {}, &RayHit2D::distance),
                    {collider, origin + unit * *distance, *distance});
    }
}

std::optional<RayHit3D> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    std::optional<RayHit3D> nearest;
    for (BoxCollider3D* collider : CollidersIn<BoxCollider3D>(mask)) {
        const std::optional<float> distance = collider->RayDistance(ray);
        if (!distance || *distance > maxDistance) continue;
        if (!nearest || *distance < nearest->distance) nearest = {collider, ray.At(*distance), *distance};
    }
    return nearest;
}

}  // namespace engine
