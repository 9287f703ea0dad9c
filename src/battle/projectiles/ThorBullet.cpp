/*
 * Strikes the opponents around the node in a single pass, with no routine or trigger.
 */
#include "battle/projectiles/ThorBullet.h"

#include "battle/projectiles/Blow.h"

void ThorBullet::SetRoot(MainCharacter& root, const AnimData& animData) {
    // The cast drops the fraction: 100 damage becomes 66.
    const Blow blow{root, static_cast<int>(animData.dmg / 1.5), animData.direction};
    for (MainCharacter* fighter : MainCharacter::Living(root.opposingSide())) {
        if (glm::distance(fighter->node().position(), node().position()) <= explosionRadius) blow(*fighter);
    }
}
