/*
 * Picks the picture's material and tint by ownership; a fighter that the player has no record of
 * counts as not owned.
 */
#include "screens/collection/WordImageCell.h"

#include "data/SpriteManager.h"
#include "data/User.h"
#include "engine/ui/Image.h"

void WordImageCell::SetData(ItemID id) {
    const UserHero* hero = User::Instance().GetHero(id);
    const bool owned = hero && hero->Unlocked();
    icon->sprite = SpriteManager::Instance().GetSprite(id, 0);
    icon->material = owned ? whiteMat : blackMat;
    icon->color = owned ? white : black;
}
