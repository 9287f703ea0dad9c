#pragma once

#include "battle/fighter/FxItem.h"
#include "engine/base/Random.h"

/// Shows a fighter's `bulletDestroy` effect; for `None`, one of the two ordinary ones.
inline void EmitImpact(ItemID effect, Vec3 position) {
    if (effect == ItemID::None) {
        effect = Random::Cosmetic().Range(0, 100) < 50 ? ItemID::Bullet_Destroy_fx_1 : ItemID::Bullet_Destroy_fx_2;
    }
    FxItem::Spawn(effect, position);
}
