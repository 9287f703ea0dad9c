/*
 * Drives a skill button through ready, cast and cooldown, and handles the cover over a locked
 * skill. OnBegin reads the level and the lock from the profile and gives the cover one of two
 * listeners, the video or the message. PlaySkill passes the cast to the scene's DefendSkills and
 * starts the cooldown, which OnFrame counts down until isReady is set again.
 */
#include "defend/ButtonSkill.h"

#include <algorithm>

#include "content/Content.h"
#include "core/popup/PopupManager.h"
#include "core/popup/PopupNotice.h"
#include "data/User.h"
#include "defend/DefendModeManager.h"
#include "defend/DefendModeScene.h"
#include "defend/DefendSkills.h"
#include "defend/TextItem.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/cards/PopupUnlockSkill.h"
#include "services/BuyManager.h"

void ButtonSkill::OnBegin() {
    isReady = true;
    imgSkill->fillAmount = 0;
    timer = cooldown;
    const int level = User::Instance()[ItemID::PlayingLevel];
    node().SetActive(level >= LowestShownLevel);

    btnPlaySkill->onClick.SetListener(this, [this] { PlaySkill(skillID); });
    isUnlock = User::Instance().GetSkill(skillID)->unlocked;
    btnLockSkill->node().SetActive(!isUnlock);
    // With levelRequid at 8, a locked skill at level 6 gets the grey cover and the message, and at
    // level 8 the video.
    ShowLock(level >= levelRequid && !isUnlock);
}

void ButtonSkill::ShowLock(bool canOpen) {
    const engine::Material look = canOpen ? engine::Material::Normal : matGray;
    btnLockSkill->image->material = look;
    ingIconSkillLock->material = look;
    imgAds->node().SetActive(canOpen);
    if (canOpen) {
        btnLockSkill->onClick.SetListener(this, &ButtonSkill::UnlockSkill);
    } else {
        btnLockSkill->onClick.SetListener(this, [this] { LockSkill(LockedMessage); });
    }
}

void ButtonSkill::OnFrame() {
    if (isReady) return;
    timer -= Time::deltaTime();
    // With 2.5 of 10 seconds left the shade covers a quarter. The last frame can take the timer
    // below zero, hence the max.
    imgSkill->fillAmount = std::max(timer / cooldown, 0.f);
    if (timer > 0) return;
    isReady = true;
    timer = cooldown;
}

void ButtonSkill::PlaySkill(ItemID skill) {
    // A tap between battles, or at the end of one, casts nothing and costs no cooldown.
    const DefendModeManager* battle = DefendModeManager::Instance();
    const DefendModeScene* scene = DefendModeScene::Main();
    if (!isReady || !battle || !battle->IsPlaying() || !scene || !scene->skills) return;
    DefendSkills& caster = *scene->skills;
    switch (skill) {
        case ItemID::CAB: caster.PlaySkillCAB(skill); break;
        case ItemID::GUN: caster.PlaySkillGUN(skill); break;
        // This cast is a routine, started on the button itself, while the other three are plain
        // calls.
        case ItemID::ICE: StartRoutine(caster.WaitForStart(0)); break;
        case ItemID::BALL: caster.PlaySkillBALL(skill); break;
        // Returns instead of breaking, so the cooldown below is not started.
        default: return;
    }
    isReady = false;
    timer = cooldown;
    imgSkill->fillAmount = 1;
}

void ButtonSkill::UnlockSkill() {
    const Ref<ButtonSkill> button = this;
    const ItemID skill = skillID;
    // The skill's id is captured apart from the button, so the paid unlock does not depend on the
    // button still being there.
    BuyManager::Instance()->Buy(
        {{ItemID::Ads, 1}}, nullptr, [button, skill](bool paid) { OnVideo(button, skill, paid); }, AdLocation::None);
}

void ButtonSkill::OnVideo(Ref<ButtonSkill> button, ItemID skill, bool paid) {
    if (!paid) return PopupNotice::Show("RETRY", "Video Ads not available");
    User::Instance().UnlockSkill(skill);
    if (button) button->btnLockSkill->node().SetActive(false);
    PopupManager::Instance()->OpenPopup<PopupUnlockSkill>(PopupID::PopupUnlockSkill,
                                                          [skill](PopupUnlockSkill& popup) { popup.SetData(skill); });
}

void ButtonSkill::LockSkill(std::string_view mess) {
    const DefendModeScene* scene = DefendModeScene::Main();
    if (!scene) return;
    auto* text = ContentPoolable::Emit<TextItem>(ItemID::textItem);
    if (!text) return;
    text->node().SetParent(scene->overlayGoldCanvas->node(), Node::Keep::Local);
    // Placed after the parent is set, because the position is a world one and a later change of
    // parent that keeps local values would move the text.
    text->node().SetPosition(scene->startMoveITemPos->position());
    text->SetData(mess);
}
