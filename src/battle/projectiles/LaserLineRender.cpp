/*
 * Runs the beam as one routine, started by Fire, that looks along the node's up axis for a victim.
 * One in line is struck whenever the countdown has run out; with nobody in line the node turns
 * instead. The owner is tested before each step, since both the search and the blow need it.
 */
#include "battle/projectiles/LaserLineRender.h"

#include "battle/projectiles/Blow.h"
#include "battle/projectiles/Impact.h"
#include "core/util/CollectionUtil.h"
#include "core/util/Waits.h"

namespace {

constexpr float Reach = 100;
constexpr float LengthOfAMiss = 20;
constexpr float PauseAfterAKill = 0.15f;

/// The node angle that points the up axis that way.
float UpAngle(Vec3 way) {
    // The up axis already stands at 90 degrees, so a way to the right, 0, gives -90 and straight
    // up gives 0.
    return engine::AngleOf(way) - 90;
}

}  // namespace

void LaserLineRender::Fire(MainCharacter& owner, const Node& boneTay, Vec3 dir, int dmg, float duration) {
    root_ = owner;
    node().SetAngle(UpAngle(dir));
    charge_ = FxItem::Spawn(owner.data->tu_skill_fx, boneTay.position());
    StartRoutine(Move(dmg, duration));
}

void LaserLineRender::OnKill() {
    lineRenderer->points.clear();
    core->points.clear();
    Pellix::Velmora::Kill(charge_);
}

Routine LaserLineRender::Move(int dmg, float duration) {
    // A duration of 3 seconds puts the blows 1 second apart, at about 0, 1 and 2.
    const float hitCoolDown = duration / HitsInAll;
    float countdown = 0;
    co_yield NextFrame;
    while (duration > 0 && root_ && root_->IsLiving()) {
        MainCharacter* victim = FirstInLine();
        if (!victim) {
            ShowLine(LengthOfAMiss);
            TurnToNearest();
        } else if (countdown <= 0) {
            const Vec3 belly = victim->boneBung->position();
            Blow{root_, dmg}(*victim);
            ShowLine(glm::distance(node().position(), belly));
            EmitImpact(root_->data->bulletDestroy, belly);
            if (victim->data->hp < 0) {
                // The pause is not taken off the duration, and the countdown stays spent, so the
                // next in line is struck right after it.
                co_yield WaitCache::Get(PauseAfterAKill);
            } else {
                countdown = hitCoolDown;
            }
        }
        duration -= Time::deltaTime();
        countdown -= Time::deltaTime();
        co_yield NextFrame;
    }
    Kill();
}

MainCharacter* LaserLineRender::FirstInLine() {
    engine::Physics::RaycastAll(node().position(), direction(), Reach, engine::AllLayers, hits_);
    for (const engine::RayHit2D& hit : hits_) {
        MainCharacter* fighter = hit.collider->node().Get<MainCharacter>();
        if (fighter && fighter->characterSide != root_->characterSide && fighter->IsLiving()) return fighter;
    }
    return nullptr;
}

void LaserLineRender::TurnToNearest() {
    const Vec3 from = node().position();
    const MainCharacter* nearest = CollectionUtil::GetMin(
        MainCharacter::Living(root_->opposingSide()),
        [from](const MainCharacter* fighter) { return glm::distance(from, fighter->node().position()); });
    if (!nearest) return;
    // The remainder takes the short way round: from 170 to -170 degrees it gives 20, not -340.
    const float turn = std::remainder(UpAngle(nearest->boneBung->position() - from) - node().angle(), 360.f);
    const float limit = turnSpeed * Time::deltaTime();
    node().SetAngle(node().angle() + std::clamp(turn, -limit, limit));
}

void LaserLineRender::ShowLine(float length) {
    const Vec2 from = node().position();
    lineRenderer->points = {from, from + direction() * length};
    core->points = lineRenderer->points;
}
