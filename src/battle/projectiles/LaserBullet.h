#pragma once

#include "battle/projectiles/Projectile.h"

/// A beam of fixed length that stays where it is put, and burns each opponent that it touches for as long as it lasts.
/// No fighter carries one at present.
class LaserBullet : public Projectile {
public:
    /// `seconds` is how long it lasts.
    void Fire(MainCharacter& owner, Vec3 dir, int dmg, float seconds);

protected:
    void OnTouch(MainCharacter& opponent) override { StartRoutine(Burn(opponent)); }

private:
    Routine Burn(Ref<MainCharacter> victim);

    float hitCoolDown_ = 0;
};
