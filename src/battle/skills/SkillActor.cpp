/*
 * Narrows trigger contacts down to living enemies, hands them to OnTouch, and offers Strike to
 * deal the damage.
 */
#include "battle/skills/SkillActor.h"

#include "battle/fighter/FxItem.h"
#include "battle/fighter/MainCharacter.h"
#include "core/util/CollectionUtil.h"
#include "data/ItemType.h"
#include "engine/physics/Collider2D.h"

namespace {

constexpr Vec3 EffectOffset{0, 1.5f, 0};
constexpr float EffectScale = 1.5f;

}  // namespace

void SkillActor::OnTriggerEnter(engine::Collider2D& other) {
    MainCharacter* fighter = other.node().Get<MainCharacter>();
    if (fighter && !fighter->IsPlayer() && fighter->IsLiving()) OnTouch(*fighter);
}

// Leaves the actor in play: the car and the ball go on to further enemies, while the bullets call
// Kill themselves.
void SkillActor::Strike(MainCharacter& enemy) const {
    enemy.GetHitBySkill(dmg, AnimDirection::Len);
    const ItemID effect = CollectionUtil::GetRandom(ItemType::listHitFx);
    FxItem::Spawn(effect, enemy.node().position() + EffectOffset)->node().SetLocalScale(EffectScale);
}
