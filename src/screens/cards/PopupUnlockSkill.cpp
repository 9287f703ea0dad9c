/*
 * Fills the popup in for one skill: it plays the sound, then shows the skill's picture and its
 * base power from the skill table, or an empty text when the table has no row for it.
 */
#include "screens/cards/PopupUnlockSkill.h"

#include "content/AudioAssistant.h"
#include "data/Records.h"
#include "data/SkillTable.h"
#include "data/SpriteManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void PopupUnlockSkill::SetData(ItemID skillID) {
    btnCool->onClick.SetListener(this, &PopupUnlockSkill::OnCloseClicked);
    AudioAssistant::PlaySound("NewHero");
    id = skillID;
    iconSkill->sprite = SpriteManager::Instance().GetSprite(skillID);
    const SkillInfo* row = Records::Find(dictSkillsInfo, &SkillInfo::id, skillID);
    txtDmg->SetText(row ? std::to_string(row->basePower) : "");
}
