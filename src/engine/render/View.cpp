/*
 * Converts between world and screen from the camera's position, rotation and half extent, with one
 * measure, HalfExtent, behind both directions. Points go out through Matrix or WorldToScreen and
 * come back through ScreenToRay, whose ray the other functions cut with a plane.
 */
#include "engine/render/View.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/platform/Screen.h"

namespace engine {

Vec2 View::HalfExtent(float distance) const {
    const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {height * Screen::aspect(), height};
}

Mat4 View::Matrix() const {
    const Vec2 extent = HalfExtent(1);
    // The z row stays zero, so every vertex gets clip depth 0.
    Mat4 projection(0);
    projection[0][0] = 1 / extent.x;
    projection[1][1] = 1 / extent.y;
    projection[orthographic ? 3 : 2][3] = 1;  // w is 1, or the distance.
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Vec3 View::WorldToScreen(Vec3 worldPoint) const {
    const Vec3 seen = glm::conjugate(rotation) * (worldPoint - position);
    // With an orthographic half height of 10, a point 5 up gives 0.5, then 0.75 of the screen's
    // height.
    return {(Vec2(seen) / HalfExtent(seen.z) + 1.f) * 0.5f * Screen::size(), seen.z};
}

Ray View::ScreenToRay(Vec2 screenPoint) const {
    const Vec2 offset = (screenPoint / Screen::size() * 2.f - 1.f) * HalfExtent(1);
    if (orthographic) return {position + rotation * Vec3(offset, 0), rotation * Vec3(0, 0, 1)};
    return {position, rotation * glm::normalize(Vec3(offset, 1))};
}

Vec3 View::ScreenToWorld(Vec2 screenPoint) const {
    const Ray ray = ScreenToRay(screenPoint);
    return {Vec2(ray.At(-ray.origin.z / ray.direction.z)), 0};
}

std::optional<Vec2> View::ScreenToLocal(Vec2 screenPoint, const Node& node) const {
    const Ray ray = ScreenToRay(screenPoint);
    const Vec3 normal = glm::cross(Vec3(node.worldMatrix()[0]), Vec3(node.worldMatrix()[1]));
    const float distance = glm::dot(node.position() - ray.origin, normal) / glm::dot(ray.direction, normal);
    // The normal's length cancels in the division. A ray parallel to the plane divides by zero and
    // is rejected here.
    if (!std::isfinite(distance) || (!orthographic && distance < 0)) return std::nullopt;
    return Vec2(node.ToLocal(ray.At(distance)));
}

}  // namespace engine
