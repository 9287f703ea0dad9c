/*
 * Sets every visible part of the line from its arguments, so a reused line keeps nothing of its
 * former move.
 */
#include "screens/heroes/UI_SkillInfo.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void UI_SkillInfo::SetData(const Sprite* sprite, std::string_view id, std::string_view name, bool unlocked) {
    icon->sprite = sprite;
    icon->color = unlocked ? Color::White : lockColor;
    txtID->SetText(id);
    txtName->SetText(name);
    objLock->SetActive(!unlocked);
}
