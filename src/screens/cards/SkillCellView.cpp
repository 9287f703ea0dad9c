/*
 * Draws one skill's row and carries out its two offers: videos that unlock the skill, and an
 * upgrade paid with gold or, when gold is short, with a video. The row keeps only the skill's id,
 * and each refresh reads the player's record anew through `userSkill()`. A change of items runs
 * both refreshes through `OnWatchAds`. Video rewards are booked by the free functions below, and
 * the row is redrawn afterwards only if it still exists.
 */
#include "screens/cards/SkillCellView.h"

#include "core/GameEvent.h"
#include "core/popup/PopupManager.h"
#include "core/util/NumberUtils.h"
#include "data/DataPersistent.h"
#include "data/SpriteManager.h"
#include "data/User.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "screens/cards/PopupUnlockSkill.h"
#include "services/AdsManager.h"

// A video's reward is the player's even when the row has gone meanwhile, so these take the skill, not the row.
namespace {

void Unlock(ItemID skill) {
    User& user = User::Instance();
    user.SetNextSkill(user.NextSkill() + 1);  // Saved with the unlock.
    user.UnlockSkill(skill);
    GameEvent::OnCardNotice.Invoke();
    PopupManager::Instance()->OpenPopup<PopupUnlockSkill>(PopupID::PopupUnlockSkill,
                                                          [skill](PopupUnlockSkill& popup) { popup.SetData(skill); });
}

/// The last video that a skill needs unlocks it and is not counted.
void CountVideo(ItemID skill) {
    UserSkill& record = *User::Instance().GetSkill(skill);
    // The skill may have been unlocked between the start of the video and its end; unlocking again
    // would advance the next-skill count twice.
    if (record.Unlocked()) return;
    // With 3 videos needed, the first two raise the count to 1 and 2, and the third finds 2 >= 2
    // and unlocks, so the count stays at 2. A need of 0 or 1 unlocks at the first video.
    if (record.AdsWatched() >= record.AdsToUnlock() - 1) return Unlock(skill);
    record.SetAdsWatched(record.AdsWatched() + 1);
}

void UpgradeForVideo(ItemID skill) {
    UserSkill& record = *User::Instance().GetSkill(skill);
    record.SetCurrentLevel(record.CurrentLevel() + SkillCellView::LevelsForVideo);
}

}  // namespace

// The lookup is dereferenced unchecked, so `skillID` must name a skill that the player has a
// record of. `SetData` has to come before anything that calls this.
UserSkill& SkillCellView::userSkill() const {
    return *User::Instance().GetSkill(skillID);
}

void SkillCellView::SetData(ItemID skill, ItemID heroIcon) {
    // Set first, because both refreshes below find their record through it.
    skillID = skill;
    btnAds->onClick.SetListener(this, &SkillCellView::OnAds);
    btnUpgrade->onClick.SetListener(this, &SkillCellView::OnBtnUpgradeClick);
    RefreshProgress();
    GameEvent::OnItemChanged.AddListener(this, &SkillCellView::OnWatchAds);

    const SpriteManager& sprites = SpriteManager::Instance();
    iconHero->sprite = sprites.GetSprite(heroIcon);
    iconSprite->sprite = sprites.GetSprite(skill);
    iconSprite->fillAmount = 1;
    skillNameTxt->SetText(userSkill().info().description);
    RefreshUpgrade();
}

void SkillCellView::RefreshProgress() {
    const UserSkill& skill = userSkill();
    const User& user = User::Instance();
    const int level = user[ItemID::PlayingLevel];
    const int needed = skill.LevelToUnlock();
    const int videos = skill.AdsToUnlock();

    // The divisor is at least 1, so a skill that needs no videos does not divide by zero.
    progressBar->SetValue(static_cast<float>(skill.AdsWatched()) / static_cast<float>(std::max(videos, 1)));
    progressText->SetText(fmt::format("{}/{}", skill.AdsWatched(), videos));
    const bool locked = !skill.Unlocked();
    // `PlayingLevel` counts from 0 and the needed level from 1: a skill for level 5 opens once
    // `PlayingLevel` is 4, since 4 + 1 >= 5. The lock text uses the exact opposite test, so a
    // locked skill shows either it or the progress bar.
    const bool open = locked && level + 1 >= needed;
    progressBarParent->SetActive(open);
    selectedIcon->SetActive(!locked);
    lockText->SetText(fmt::format("Unlock At Level {}", needed));
    lockText->node().SetActive(locked && level + 1 < needed);
    btnAds->node().SetActive(open && user[ItemID::AdsSkillWatched] < videos);

    // A skill that can still grow shows its power with the gain beside it; a locked or fully
    // upgraded one shows the plain power label instead. `RefreshUpgrade` writes the same power to
    // both labels, so it need not know which is visible.
    const bool upgradable = !locked && skill.CurrentLevel() < UserSkill::MaxSkillLevel;
    btnUpgrade->node().SetActive(upgradable);
    txtPlusPower->node().SetActive(upgradable);
    skillDmgTxt->node().SetActive(upgradable);
    txtPower->node().SetActive(!upgradable);
}

void SkillCellView::RefreshUpgrade() {
    const UserSkill& skill = userSkill();
    const std::string power = std::to_string(skill.GetSkillPower());
    txtPlusPower->SetText(fmt::format(" +{}", skill.GetUpgradePower()));
    skillDmgTxt->SetText(power);
    txtPower->SetText(power);
    txtLevel->SetText(fmt::format("Level {}", skill.CurrentLevel()));
    txtGoldUpgrade->SetText(NumberUtils::ToKMB(skill.GoldUpgrade()));
    // This must agree with the test in `OnBtnUpgradeClick`. At a price of 500, a player with 500
    // gold sees the price and pays it, while one with 499 sees the video offer and gets the video.
    const bool goldShort = User::Instance()[ItemID::Gold] < skill.GoldUpgrade();
    textAds->SetActive(goldShort);
    txtGoldUpgrade->node().SetActive(!goldShort);
    maxLevelText->SetActive(skill.CurrentLevel() >= UserSkill::MaxSkillLevel);
}

// Gold that comes or goes elsewhere changes what the upgrade button offers too.
void SkillCellView::OnWatchAds() {
    RefreshProgress();
    RefreshUpgrade();
}

void SkillCellView::OnSelectSkill() {
    User& user = User::Instance();
    if (userSkill().Unlocked()) user.SetUsingSkill(skillID);
    // Read back from the user after the possible change, so the button goes dead for the skill in
    // use and stays live when a locked skill was refused.
    btnSelectSkill->SetInteractable(user.UsingSkill() != skillID);
}

void SkillCellView::OnAds() {
    AdsManager::Instance()->ShowVideoOrRetry(AdLocation::UnlockSkill, [self = Ref(this), skill = skillID] {
        CountVideo(skill);
        // The progress is no counter, so no item change reports it.
        if (self) self->RefreshProgress();
    });
}

void SkillCellView::OnBtnUpgradeClick() {
    // Decided at the press from the current gold, not from what the button last showed.
    if (User::Instance()[ItemID::Gold] >= userSkill().GoldUpgrade()) return OnUpgrade();
    AdsManager::Instance()->ShowVideoOrRetry(AdLocation::AdsUpgradeSkill, [self = Ref(this), skill = skillID] {
        UpgradeForVideo(skill);
        if (self) self->OnWatchAds();
    });
}

void SkillCellView::OnUpgrade() {
    // Held to the end of the method, so that the payment, the new level and the new price are
    // saved together.
    const auto together = DataPersistent::SaveTogether();
    User& user = User::Instance();
    UserSkill& skill = userSkill();
    // The price has to be taken before the record's price is raised below, or the player would pay
    // for the next level.
    user.Add(ItemID::Gold, -skill.GoldUpgrade());
    user.UpgradeSkill(skillID);
    // The sum is made in 64 bits, so adding the increase cannot overflow an int before the setter
    // receives it.
    skill.SetGoldUpgrade(std::int64_t{skill.GoldUpgrade()} + skill.GetGoldInc());
    OnWatchAds();
}
