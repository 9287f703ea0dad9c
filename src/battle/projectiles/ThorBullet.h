#pragma once

#include "content/Item.h"
#include "data/AnimData.h"

class MainCharacter;

/// A thunderbolt. It does not fly: put it in place, then set it off.
class ThorBullet : public Item {
public:
    /// Strikes every opponent in the radius at once, with two thirds of the move's damage.
    void SetRoot(MainCharacter& root, const AnimData& animData);

    float explosionRadius = 1.5f;
};
