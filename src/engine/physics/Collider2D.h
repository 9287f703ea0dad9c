#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/physics/Shape2D.h"
#include "engine/scene/Component.h"

class b2Fixture;

namespace engine {

/// A shape in the x-y plane that follows its node's world position, z angle and scale; z itself plays no part. It
/// exists for contacts and queries only while the component is running, and each activation begins its contacts anew.
class Collider2D : public Component {
public:
    enum class Kind {
        Trigger,  ///< Reports every collider that it begins to overlap, and stops none.
        Solid,    ///< A wall; or, beside a `Rigidbody2D`, what that bounces with. Triggers report it too.
    };

    /// The running ones, in order of activation. Activating or deactivating any collider spoils the span.
    static std::span<Collider2D* const> all();

    bool isTrigger() const { return kind_ == Kind::Trigger; }
    /// Numbers the activations of all colliders in order; 0 while this one is not running.
    std::uint64_t activation() const { return activation_; }
    Shape2D WorldShape() const;

    Vec2 offset;  ///< From the node's origin to the shape's centre, before the node's turn and scale.

protected:
    Collider2D(Kind kind, Vec2 centerOffset) : offset(centerOffset), kind_(kind) {}

    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class Simulation;

    /// What `WorldShape` is worked out from: the node's world axes and origin in the plane, `offset`, and the size or
    /// radius.
    using Source = std::array<Vec2, 5>;

    /// The form and size at that scale, which is not negative.
    virtual Shape2D Scaled(Vec2 scale) const = 0;
    /// Before the node's scale: the size, or the radius twice over.
    virtual Vec2 Extent() const = 0;
    Source CurrentSource() const;

    Kind kind_;
    std::uint64_t activation_ = 0;
    b2Fixture* fixture_ = nullptr;  ///< Owned by the simulation; null until the next step.
    Shape2D simulated_;             ///< Where the fixture was last put.
    Source simulatedSource_{};      ///< What `simulated_` was worked out from.
};

class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D(Kind kind, Vec2 boxSize, Vec2 centerOffset = Vec2(0))
        : Collider2D(kind, centerOffset), size(boxSize) {}

    Vec2 size;  ///< World units, before the node's scale.

private:
    Shape2D Scaled(Vec2 scale) const override;
    Vec2 Extent() const override { return size; }
};

class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D(Kind kind, float circleRadius, Vec2 centerOffset = Vec2(0))
        : Collider2D(kind, centerOffset), radius(circleRadius) {}

    float radius;  ///< World units; the greater of the node's x and y scales applies.

private:
    Shape2D Scaled(Vec2 scale) const override;
    Vec2 Extent() const override { return Vec2(radius); }
};

}  // namespace engine
