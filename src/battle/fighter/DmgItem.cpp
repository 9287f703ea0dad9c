#include "battle/fighter/DmgItem.h"

#include "battle/fighter/MainCharacter.h"
#include "core/util/NumberUtils.h"
#include "engine/base/Random.h"
#include "engine/ui/Label.h"

void DmgItem::Show(MainCharacter& fighter, int dmg, Direction hitDirection, bool isCrit, bool dodge) {
    const bool special = fighter.IsPlayer() ? dodge : isCrit;
    const Color color = colors[special ? 2 : fighter.IsPlayer() ? 0 : 1];
    // At random, so that hits of the same moment can be told apart.
    const float aside = Random::Cosmetic().Range(0.f, 60.f) * (hitDirection == Direction::Left ? 1.f : -1.f);
    if (isCrit || dodge) Tween::Scale(txtValue->node(), 1.2f, DriftSeconds);
    Float(fighter, dodge ? "MISS" : NumberUtils::ToKMB(dmg), color, {aside, Rise}, Ease::OutQuart);
}
