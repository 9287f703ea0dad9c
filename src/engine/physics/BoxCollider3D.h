#pragma once

#include <optional>
#include <span>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A box in its node's own coordinates, for `Physics::Raycast` to hit while it is running. It makes no contacts.
class BoxCollider3D final : public Component {
public:
    explicit BoxCollider3D(Vec3 boxSize, Vec3 centerOffset = Vec3(0)) : size(boxSize), offset(centerOffset) {}

    /// The running ones, in order of activation. Activating or deactivating any of them spoils the span.
    static std::span<BoxCollider3D* const> all();

    /// World units along the ray to the box: 0 from inside it, nothing for a miss or a node scaled to nothing.
    std::optional<float> RayDistance(const Ray& ray) const;

    Vec3 size;
    Vec3 offset;  ///< From the node's origin to the box's centre.

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace engine
