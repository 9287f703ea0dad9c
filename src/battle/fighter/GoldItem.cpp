/*
 * Floats an amount of gold in yellow, rising from the fighter's head.
 */
#include "battle/fighter/GoldItem.h"

#include "battle/fighter/MainCharacter.h"
#include "core/util/NumberUtils.h"

void GoldItem::Show(MainCharacter& fighter, int amount) {
    Float(fighter, NumberUtils::ToKMB(amount), yellow, {0, Rise}, Ease::OutQuart);
}
