#pragma once

#include "battle/projectiles/Projectile.h"
#include "engine/base/Curve.h"

/// A rocket that swings out to one side and homes in on its target's belly. It bursts on the first opponent that it
/// touches, or in the air when its target has fallen.
class I_Bullet : public Projectile {
public:
    void Fire(MainCharacter& owner, MainCharacter& target, HitAction onHit);

    engine::Curve<float> noiseCurve;  ///< How far it has swung out, by the share of the way covered.
    float speed = 1;                  ///< The share of its way that it covers in a second.
    // Each rocket draws the width of its swing between these, in units.
    Vec2 MinNoise{-3.5f, -0.25f};
    Vec2 MaxNoise{3, 1};

protected:
    void OnTouch(MainCharacter& opponent) override;

private:
    Routine Move(Ref<MainCharacter> target);
    void Burst();
};
