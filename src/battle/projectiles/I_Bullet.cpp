/*
 * Flies a projectile at a moving target along a bent path, and bursts when it touches an opponent
 * or its target stops living.
 */
#include "battle/projectiles/I_Bullet.h"

#include "battle/fighter/MainCharacter.h"
#include "content/AudioAssistant.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"

void I_Bullet::Fire(MainCharacter& owner, MainCharacter& target, HitAction onHit) {
    Arm(owner, std::move(onHit));
    StartRoutine(Move(target));
}

Routine I_Bullet::Move(Ref<MainCharacter> target) {
    const Vec3 start = node().position();
    const Vec2 noise{Random::Game().Range(MinNoise.x, MaxNoise.x), Random::Game().Range(MinNoise.y, MaxNoise.y)};
    const Vec3 aim = target->boneBung->position() - start;
    // At right angles to the aim in the picture's plane: an aim along +x gives a side along -y.
    const Vec2 side = engine::Normalized(glm::cross(aim, Vec3(0, 0, 1)));
    const Vec3 swing{noise * side, noise.x};
    PointAlong(aim);

    // `t` is the share of the way covered, so a `speed` of 2 takes half a second at any distance.
    // The cap at 1 makes the test for arrival exact.
    for (float t = 0; target && target->IsLiving(); t = std::min(t + speed * Time::deltaTime(), 1.f)) {
        node().SetPosition(glm::mix(start, target->boneBung->position(), t) + swing * noiseCurve.At(t));
        if (t == 1) co_return;
        co_yield NextFrame;
    }
    Burst();
}

void I_Bullet::OnTouch(MainCharacter& opponent) {
    // The hit lands first, because `Burst` ends by killing the projectile.
    Hit(opponent);
    Burst();
}

void I_Bullet::Burst() {
    ShowImpact();
    AudioAssistant::PlaySound("RocketExplosion");
    Kill();
}
