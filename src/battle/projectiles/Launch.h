#pragma once

#include "battle/fighter/MainCharacter.h"
#include "content/Content.h"

/// A projectile at that place in the world, not yet fired. The item's template must be a `T`.
template <std::derived_from<Item> T>
T& EmitProjectile(ItemID id, Vec3 position) {
    T* projectile = ContentPoolable::Emit<T>(id);
    if (!projectile) Log::Fatal("an attack was given a kind of projectile that it cannot fire");
    projectile->node().SetPosition(position);
    return *projectile;
}

/// From a point to where projectiles aim on that fighter.
inline Vec3 AimAt(const MainCharacter& target, Vec3 from) {
    return target.boneBung->position() - from;
}
