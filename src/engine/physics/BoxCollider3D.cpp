#include "engine/physics/BoxCollider3D.h"

#include <vector>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/physics/RayBox.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

std::vector<BoxCollider3D*> runningBoxes;

}  // namespace

std::span<BoxCollider3D* const> BoxCollider3D::all() {
    return runningBoxes;
}

std::optional<float> BoxCollider3D::RayDistance(const Ray& ray) const {
    // The direction is left at the length that the node's scale gives it, which keeps the answer in world units.
    const Mat4 toLocal = glm::affineInverse(node().worldMatrix());
    return RayBoxDistance(Vec3(toLocal * Vec4(ray.origin, 1)) - offset, toLocal * Vec4(ray.direction, 0), size * 0.5f);
}

void BoxCollider3D::OnActivate() {
    runningBoxes.push_back(this);
}

void BoxCollider3D::OnDeactivate() {
    std::erase(runningBoxes, this);
}

}  // namespace engine
