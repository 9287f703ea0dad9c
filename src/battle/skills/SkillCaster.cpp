/*
 * Emits the actors of the four skills and gives them the player's damage. A cast asks the derived
 * caster for what depends on the mode, places the actor, and only then calls SetData, because the
 * actors read their own position there. Car, gunner and ball then run by themselves, while
 * WaitForStart itself deals the hits and stuns of the ice.
 */
#include "battle/skills/SkillCaster.h"

#include "battle/fighter/BaseCharacterController.h"
#include "battle/fighter/MainCharacter.h"
#include "battle/scene/BattleManager.h"
#include "battle/scene/BattleScene.h"
#include "battle/skills/SkillCAB.h"
#include "battle/skills/SkillGUN.h"
#include "battle/skills/Skill_BALL.h"
#include "content/AudioAssistant.h"
#include "content/Content.h"
#include "core/util/Waits.h"
#include "data/User.h"
#include "engine/base/Random.h"

namespace {

constexpr float CabStartX = -3;

// The ball crosses the board on its way up: from x 0 towards 7.8, or from 6 back towards -1.
struct Throw {
    Vec3 from;
    float aimX;
};
constexpr Throw FromTheLeft{{0, -10, 0}, 7.8f};
constexpr Throw FromTheRight{{6, -10, 0}, -1};
constexpr float LowestAim = 3.4f;
constexpr float HighestAim = 6;

constexpr Vec3 BlastStart{-3, 6.5f, 0};
constexpr float SecondsToTheChill = 0.25f;
constexpr float SecondsToTheFreeze = 0.6f;

int DamageOf(ItemID skillID) {
    return User::Instance().GetSkill(skillID)->GetSkillDmg();
}

// Held as Refs because WaitForStart keeps the list across its waits, during which fighters may go.
std::vector<Ref<MainCharacter>> LivingEnemies() {
    std::vector<Ref<MainCharacter>> enemies;
    std::ranges::copy(MainCharacter::Living(CharacterSide::Enemy), std::back_inserter(enemies));
    return enemies;
}

template <class Actor>
Actor& EmitUpright(ItemID skillID, Vec3 position) {
    Actor& actor = *ContentPoolable::Emit<Actor>(skillID);
    actor.node().SetPosition(position);
    actor.node().SetRotation(BattleManager::Tilt());
    return actor;
}

// A reference, so that an actor's SetData writes straight into the scene.
float& WaitDuration() {
    return BattleScene::Current()->waitDuration;
}

}  // namespace

bool SkillCaster::IsUnlocked(ItemID skillID) {
    return User::Instance().GetSkill(skillID)->unlocked;
}

void SkillCaster::PlaySkillCAB(ItemID skillID) {
    const Vec3 start{CabStartX, CabHeight(LivingEnemies()), 0};
    EmitUpright<SkillCAB>(skillID, start).SetData(DamageOf(skillID), WaitDuration());
}

void SkillCaster::PlaySkillGUN(ItemID skillID) {
    const Fighters enemies = LivingEnemies();
    if (enemies.empty()) return;
    const MainCharacter& target = GunTarget(enemies);
    EmitUpright<SkillGUN>(skillID, GunnerStart(target))
        .SetData(DamageOf(skillID), target.boneBung->position(), WaitDuration());
}

void SkillCaster::PlaySkillBALL(ItemID skillID) {
    const Throw way = Random::Game().Range(0, 100) <= 50 ? FromTheLeft : FromTheRight;
    const Vec3 aim{way.aimX, Random::Game().Range(LowestAim, HighestAim), 0};
    EmitUpright<Skill_BALL>(skillID, way.from).SetData(DamageOf(skillID), aim, WaitDuration());
}

Routine SkillCaster::WaitForStart(float duration) {
    // With a duration of 1 the blast appears after 1 second, the hits land at 1.25 and the freeze
    // comes at 1.85.
    co_yield WaitCache::Get(duration);
    if (!IsUnlocked(ItemID::ICE)) co_return;
    AudioAssistant::PlaySound("Wind");
    ContentPoolable::Emit(ItemID::Skill_ICE_Hit)->node().SetPosition(BlastStart);
    // Fixed before the hits, so an enemy who appears later is spared.
    Fighters targets = IceTargets(LivingEnemies());

    co_yield WaitCache::Get(SecondsToTheChill);
    for (const Ref<MainCharacter> enemy : targets) {
        if (enemy) enemy->GetHitBySkill(DamageOf(ItemID::ICE), AnimDirection::Len);
    }

    co_yield WaitCache::Get(SecondsToTheFreeze);
    AudioAssistant::PlaySound("ICE");
    for (const Ref<MainCharacter> enemy : FrozenAmong(std::move(targets))) {
        // The hits may have felled some of those drawn; they are passed over and not replaced, so
        // fewer may freeze.
        if (!enemy || !enemy->IsLiving()) continue;
        BaseCharacterController& controller = *enemy->GetModule<BaseCharacterController>();
        if (controller.stunTask) controller.AddTriggerTask(*controller.stunTask);
    }
}
