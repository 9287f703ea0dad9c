#pragma once

#include "battle/projectiles/Bullet.h"
#include "engine/base/Curve.h"

/// Falls on its target, growing as it comes, and lies there for a moment. It strikes every opponent that it touches.
class SkillUltimateBullet : public Bullet {
public:
    float scaleSpeed = 1;  ///< Growth of the scale a second.
    float scaleMax = 1;
    engine::Curve<float> velocity;  ///< Units a frame, by the seconds flown.

protected:
    Routine Move(Vec3 dir) override;
    void OnTouch(MainCharacter& opponent) override { Hit(opponent); }
};
