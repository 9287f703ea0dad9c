#include "battle/projectiles/SkillUltimateBullet.h"

#include "battle/fighter/MainCharacter.h"
#include "core/util/Waits.h"

namespace {

constexpr float LevelWithin = 0.1f;
constexpr float LingerSeconds = 0.8f;

}  // namespace

Routine SkillUltimateBullet::Move(Vec3 dir) {
    node().SetAngle(std::abs(engine::AngleOf(dir)) - 90);
    // The gap is signed, so that a long step past the target ends the fall too.
    const auto gap = [&] { return (target->node().position().y - node().position().y) * glm::sign(dir.y); };
    for (float elapsed = 0; target && gap() > LevelWithin;) {
        elapsed += Time::deltaTime();
        node().SetLocalScale(engine::MoveTowards(node().localScale(), Vec3(scaleMax), scaleSpeed * Time::deltaTime()));
        if (Time::deltaTime() > 0) node().SetPosition(node().position() + dir * velocity.At(elapsed));
        co_yield NextFrame;
    }
    co_yield WaitCache::Get(LingerSeconds);
    Kill();
}
