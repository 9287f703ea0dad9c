#pragma once

#include "battle/projectiles/Projectile.h"

/// The straight projectile. One that misses flies on until its live time is over.
class Bullet : public Projectile {
public:
    /// `dir` may have any length. `onDespawn` runs when the bullet returns to the pool.
    void Fire(MainCharacter& owner, Vec3 dir, HitAction onHit, std::function<void()> onDespawn = {},
              Ref<MainCharacter> aimedAt = {});

    float speed = 0;            ///< Units a second.
    bool grows = false;         ///< From nothing to half scale in the half second after it is spawned.
    Ref<MainCharacter> target;  ///< The straight flight ignores it.

protected:
    void OnSpawn() override;
    /// `dir` is of length 1, or zero.
    virtual Routine Move(Vec3 dir);

private:
    Routine Grow();
};
