#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/BoxCollider3D.h"
#include "engine/physics/Collider2D.h"

namespace engine {

/// Bit n stands for the nodes whose `layer` is n.
using LayerMask = std::uint32_t;

inline constexpr LayerMask AllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

struct RayHit2D {
    Ref<Collider2D> collider;
    Vec2 point{0};
    float distance = 0;
};

struct RayHit3D {
    Ref<BoxCollider3D> collider;
    Vec3 point{0};
    float distance = 0;
};

/// Questions about the running colliders, triggers included, as their nodes are at this moment: they do not wait for a
/// step. A ray that starts inside a collider hits it at distance 0. Ties go to the collider that was activated first.
class Physics {
public:
    /// Game time from one step of the simulation to the next.
    static constexpr double StepSeconds = 1.0 / 60;

    /// The 2D collider at that world point; of several, the one whose centre is nearest. Null when there is none.
    static Collider2D* OverlapPoint(Vec2 point, LayerMask mask);

    /// Replaces `hits` with every 2D collider on the ray, nearest first; keep the vector, and it need not allocate.
    /// `direction` may have any length.
    static void RaycastAll(Vec2 origin, Vec2 direction, float maxDistance, LayerMask mask, std::vector<RayHit2D>& hits);

    /// The nearest 3D box on the ray.
    static std::optional<RayHit3D> Raycast(const Ray& ray, float maxDistance, LayerMask mask);
};

}  // namespace engine
