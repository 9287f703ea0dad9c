#pragma once

#include <cmath>
#include <vector>

#include "core/Singleton.h"

class MainCharacter;

/// The geometry of two fighters standing face to face.
class PairManager : public Singleton<PairManager> {
public:
    static float MaxOffsetY(float attackRange) { return attackRange * 0.5f - 0.1f; }
    static float MinOffsetY(float attackRange) { return attackRange * 0.5f - 0.3f; }
    /// The distance of `c` from the line through `a` and `b`, which must differ.
    static float TinhDoDaiDuongVuongGoc(Vec2 a, Vec2 b, Vec2 c) {
        const Vec2 along = b - a;
        return std::abs(along.x * (c.y - a.y) - along.y * (c.x - a.x)) / std::hypot(along.x, along.y);
    }

    std::vector<Ref<MainCharacter>> playerCharactersList;
};
