#pragma once

#include <functional>

#include "content/Item.h"
#include "data/CharacterSide.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandler.h"

class MainCharacter;

/// What hurts the other side by touching it. It is harmless until it is armed; from then on it remembers its owner's
/// side and impact effect, so a shot in the air still counts after its owner has fallen.
class Projectile : public Item, public engine::ContactHandler {
public:
    using HitAction = std::function<void(MainCharacter&)>;

    void OnTriggerEnter(engine::Collider2D& other) final;
    /// Leans it as the fighters of the mode lean, whichever way it is then pointed. Until it returns to the pool.
    void Lean(engine::Quat tilt) { lean_ = tilt; }

    LastingRef<engine::Collider2D> trigger;
    float drawnAngle = 0;     ///< The way that the picture points when the node is not turned, in degrees.
    Ref<MainCharacter> root;  ///< The owner.
    HitAction OnHit;

protected:
    void OnSpawn() override;

    /// Contacts begin here, also with a fighter that it overlaps already.
    void Arm(MainCharacter& owner, HitAction onHit);
    /// Unless overridden it strikes and is spent, which also drops its other contacts of that step.
    virtual void OnTouch(MainCharacter& opponent);

    void Hit(MainCharacter& opponent) const;
    void ShowImpact() const;
    void PointAlong(Vec3 way) {
        node().SetLocalRotation(lean_ * engine::FromEuler({0, 0, engine::AngleOf(way) - drawnAngle}));
    }

private:
    engine::Quat lean_{1, 0, 0, 0};
    CharacterSide side_ = CharacterSide::Player;
    ItemID impact_ = ItemID::None;
};
