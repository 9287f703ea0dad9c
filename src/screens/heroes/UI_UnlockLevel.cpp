/*
 * Builds one line of a hero's level bonuses, from the player's record and the upgrade entry. The
 * locked state is worked out once and then drives the icon tint, text colour, lock mark and
 * background together.
 */
#include "screens/heroes/UI_UnlockLevel.h"

#include "data/CharacterData.h"
#include "data/ItemType.h"
#include "data/SpriteManager.h"
#include "data/User.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void UI_UnlockLevel::SetData(const CharacterData& characterData, const UpgradeData& unlockData) {
    userHero = User::Instance().GetHero(characterData.id);
    // A hero without a record counts as locked; reaching exactly the required level unlocks the
    // bonus.
    const bool locked = !userHero || userHero->Level() < unlockData.level;
    const UpgradeRequireData* levelData = unlockData.GetUpLevelRequireData(UpgradeType::Level);
    std::string body;
    // Only the first attribute bonus is described; with none, the text after the level stays
    // empty.
    if (levelData && !levelData->attributeModifys.empty()) {
        const AttributeModify& bonus = levelData->attributeModifys.front();
        icon->sprite = SpriteManager::Instance().GetSprite(bonus.attribute, 0);
        // Percent bonuses are stored as fractions: 0.15 is shown as 15%.
        const std::string amount = bonus.modifyType == ModifyType::Percent
                                       ? fmt::format("{}%", std::round(bonus.value * 100))
                                       : fmt::format("{}", bonus.value);
        body = fmt::format("Increase {} {}", amount, EnumUtil::Name(bonus.attribute));
    }
    icon->color = locked ? lockColor : Color::White;
    const std::string colour = ItemType::ToRGBHex(locked ? lockColor : unlockedColor);
    txtLevel->SetText(fmt::format("Lv{}: <color={}>{}</color>", unlockData.level, colour, body));
    objLock->SetActive(locked);
    bg->sprite = bgSprites[locked ? 0 : 1];
}
