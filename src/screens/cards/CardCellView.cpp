/*
 * Fills the card from a catalogue record, while the player's hero of the same id decides the name
 * and the material.
 */
#include "screens/cards/CardCellView.h"

#include "core/util/NumberUtils.h"
#include "data/CharacterData.h"
#include "data/SpriteManager.h"
#include "data/User.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void CardCellView::SetData(const CharacterData& record) {
    data = &record;
    const UserHero* hero = User::Instance().GetHero(record.id);
    // A hero the user has no entry for counts as locked, like one not yet unlocked.
    const bool unlocked = hero && hero->Unlocked();
    txtName->SetText(unlocked ? record.characterName : "Locked");
    icon->sprite = SpriteManager::Instance().GetSprite(record.id, 0);
    txtHP->SetText(NumberUtils::ToKMB(record.baseHP));
    txtDamage->SetText(NumberUtils::ToKMB(record.baseAtk));
    for (const Ref<Image> image : {cardBg, icon, bg}) image->material = unlocked ? matDefault : matGray;
}
