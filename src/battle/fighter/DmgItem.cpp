/*
 * Picks the wording, colour and growth of a hit's number, then leaves the movement to `Float`.
 */
#include "battle/fighter/DmgItem.h"

#include "battle/fighter/MainCharacter.h"
#include "core/util/NumberUtils.h"
#include "engine/ui/Label.h"

void DmgItem::Show(MainCharacter& fighter, int dmg, Direction /*hitDirection*/, bool isCrit, bool dodge) {
    // A critical hit on the player's fighter still grows, but keeps the ordinary colour 0.
    const bool special = fighter.IsPlayer() ? dodge : isCrit;
    const Color color = colors[special ? 2 : fighter.IsPlayer() ? 0 : 1];
    if (isCrit || dodge) Tween::Scale(txtValue->node(), 1.2f, DriftSeconds);
    Float(fighter, dodge ? "MISS" : NumberUtils::ToKMB(dmg), color, {0, Rise}, Ease::OutQuart);
}
