/*
 * Keeps a node's placement and works out its size, rectangle and matrices from it on demand. The
 * setters write to `placement_` and mark the node and its descendants out of date. `rect` and
 * `worldMatrix` call `Refresh`, which recomputes a stale node after bringing its ancestors up to
 * date. World-space setters convert into the parent's space and go through the local ones.
 */
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// A depth scale of zero counts as 1, so a scale given for x and y only does not flatten the matrix
// and leave `ToLocal` without an inverse.
Vec3 EffectiveScale(Vec3 scale) {
    return {scale.x, scale.y, scale.z == 0 ? 1 : scale.z};
}

}  // namespace

// The rightmost factor acts first: the turn about z, then x, then y.
Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

void Node::SetPlacement(const Placement& placement) {
    placement_ = placement;
    Invalidate();
}

void Node::SetAnchoring(const Anchoring& anchoring) {
    if (anchoring == placement_.anchoring) return;
    placement_.anchoring = anchoring;
    Invalidate();
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (position == placement_.anchoring.position) return;
    placement_.anchoring.position = position;
    Invalidate();
}

Rect Node::rect() const {
    Refresh();
    // The node's origin is its pivot: a size of 100 by 50 with the pivot at 0.5, 0.5 runs from
    // -50, -25 to 50, 25.
    const Vec2 min = -size_ * anchoring().pivot;
    return {min, min + size_};
}

void Node::SetSize(Vec2 size) {
    Anchoring resized = anchoring();
    // Inverts the size formula in `Refresh`. With a parent 200 wide, anchors at 0.25 and 0.75 and
    // a wanted width of 120, the delta is 120 - 100 = 20.
    resized.sizeDelta = size - ParentRect().size() * (resized.anchorMax - resized.anchorMin);
    SetAnchoring(resized);
}

Vec2 Node::AnchorPoint() const {
    return ParentRect().At(glm::mix(anchoring().anchorMin, anchoring().anchorMax, anchoring().pivot));
}

Vec3 Node::localPosition() const {
    return {AnchorPoint() + anchoredPosition(), placement_.z};
}

void Node::SetLocalPosition(Vec3 position) {
    placement_.anchoring.position = Vec2(position) - AnchorPoint();
    placement_.z = position.z;
    Invalidate();
}

void Node::SetLocalRotation(Quat rotation) {
    placement_.rotation = rotation;
    Invalidate();
}

float Node::angle() const {
    // Adding 360 before the remainder turns -90 into 270 and leaves 90 as it is.
    return std::fmod(AngleOf(placement_.rotation * Vec3(1, 0, 0)) + 360, 360.f);
}

void Node::SetLocalScale(Vec3 scale) {
    placement_.scale = scale;
    Invalidate();
}

const Mat4& Node::worldMatrix() const {
    Refresh();
    return worldMatrix_;
}

void Node::SetPosition(Vec3 position) {
    const Vec3 local = parent_ ? parent_->ToLocal(position) : position;
    // One infinite or NaN coordinate spoils the sum, so a single test covers all three. A parent
    // squashed to zero width has no inverse, and the node then stays where it was.
    if (std::isfinite(local.x + local.y + local.z)) SetLocalPosition(local);
}

Quat Node::rotation() const {
    return parent_ ? parent_->rotation() * placement_.rotation : placement_.rotation;
}

void Node::SetRotation(Quat rotation) {
    // The conjugate is the inverse only for rotations of unit length.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

Vec3 Node::worldScale() const {
    return EffectiveScale(placement_.scale) * (parent_ ? parent_->worldScale() : Vec3(1));
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    return glm::affineInverse(worldMatrix()) * Vec4(worldPoint, 1);
}

void Node::Invalidate() {
    // Stopping here relies on a rule: below an out-of-date node everything is out of date already.
    // `Refresh` keeps it by cleaning ancestors first.
    if (outOfDate_) return;
    outOfDate_ = true;
    for (const auto& child : children_) child->Invalidate();
}

void Node::Refresh() const {
    if (!outOfDate_) return;
    size_ = ParentRect().size() * (anchoring().anchorMax - anchoring().anchorMin) + anchoring().sizeDelta;

    Mat4 local = glm::mat4_cast(placement_.rotation);
    const Vec3 scale = EffectiveScale(placement_.scale);
    // Scaling the columns applies the scale along the node's own axes, before the rotation.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale[axis];
    local[3] = Vec4(localPosition(), 1);
    worldMatrix_ = parent_ ? parent_->worldMatrix() * local : local;
    outOfDate_ = false;
}

}  // namespace engine
