/*
 * Arms a bullet and sends it off in a straight line at constant speed, with the growth running
 * beside the flight as a routine of its own.
 */
#include "battle/projectiles/Bullet.h"

#include "battle/projectiles/Flight.h"

namespace {

constexpr float SeedScale = 0.1f;
constexpr float GrownScale = 0.5f;

}  // namespace

void Bullet::OnSpawn() {
    Projectile::OnSpawn();
    if (grows) StartRoutine(Grow());
}

void Bullet::Fire(MainCharacter& owner, Vec3 dir, HitAction onHit, std::function<void()> onDespawn,
                  Ref<MainCharacter> aimedAt) {
    Arm(owner, std::move(onHit));
    target = aimedAt;
    if (onDespawn) OnDespawnEvent.AddListener(this, std::move(onDespawn));
    // Normalised so that the length of `dir` does not change the speed.
    StartRoutine(Move(engine::Normalized(dir)));
}

Routine Bullet::Move(Vec3 dir) {
    PointAlong(dir);
    co_yield FlyStraight(node(), dir * speed);
}

Routine Bullet::Grow() {
    node().SetLocalScale(SeedScale);
    for (float scale = 0; scale < GrownScale;) {
        co_yield NextFrame;
        scale += Time::deltaTime();
        // The count starts at 0 but the clamp holds the size at 0.1 for the first tenth of a
        // second; then it grows by 1 a second up to 0.5.
        node().SetLocalScale(std::clamp(scale, SeedScale, GrownScale));
    }
}
