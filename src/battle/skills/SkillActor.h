#pragma once

#include "content/Item.h"
#include "engine/physics/ContactHandler.h"

class MainCharacter;

/// A piece of one of the player's skills that hurts the enemies which its collider touches.
class SkillActor : public Item, public engine::ContactHandler {
public:
    void OnTriggerEnter(engine::Collider2D& other) final;

    int dmg = 0;

protected:
    virtual void OnTouch(MainCharacter& enemy) { Strike(enemy); }
    /// Deals `dmg`, with a hit effect.
    void Strike(MainCharacter& enemy) const;
};
