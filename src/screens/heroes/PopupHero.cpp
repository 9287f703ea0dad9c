/*
 * Shows the melee fighters as rows and one of them in detail, with the buttons for its next step.
 * `OnActivate` builds the rows, picks the first hero to show and subscribes to the game events;
 * `OnDeactivate` undoes the subscriptions and settles an unlock whose clip has not finished.
 * `ShowHero` is the centre: it reloads `userHero` and `heroData` and hands the next step to
 * `SetUpgradeType`, which stores the requirements that the click handlers use. Event handlers lead
 * back to one of these two. For an unlock, `paidUnlock_` marks the hero from payment until the
 * clip's cue reaches `OnDoUpLevel`.
 */
#include "screens/heroes/PopupHero.h"

#include "content/AudioAssistant.h"
#include "core/GameEvent.h"
#include "core/MenuScene.h"
#include "core/popup/PopupManager.h"
#include "core/util/NumberUtils.h"
#include "core/widgets/AnimButton.h"
#include "data/CharacterDataManager.h"
#include "data/ItemType.h"
#include "data/Records.h"
#include "data/SpriteManager.h"
#include "data/User.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "screens/heroes/PopupEvolve.h"
#include "screens/heroes/PopupEvovleDone.h"
#include "screens/heroes/PopupUpLevelHero.h"

namespace {

/// "+" and the gain, or nothing when there is none.
std::string Gain(int now, std::optional<int> next) {
    // With 120 now and 150 next, the label gets a plus sign and the formatted 30. An empty `next`,
    // as at the level limit, leaves it blank.
    return next && *next - now > 0 ? "+" + NumberUtils::ToKMB(*next - now) : "";
}

void PlayPlate(Skeleton& plate, bool lit) {
    if (lit) {
        plate.SetAnimation("update", true);
    } else {
        plate.SetAnimation("off", false);
    }
}

/// Whether the screen has a row for that fighter.
bool Lists(ItemID id) {
    return Records::Find(CharacterDataManager::Instance().meelesMergerOrder, &CharacterData::id, id) != nullptr;
}

}  // namespace

void PopupHero::OnActivate() {
    Popup::OnActivate();
    // The rows are made before `ShowHero`, so they exist when `SetShowingHero` announces the hero
    // on view.
    ShowAllHeros();
    // The hero in use may be a ranged fighter, which this screen does not list.
    const ItemID using_ = User::Instance().UsingHero();
    // The fallback takes the first fighter, so the merge order must not be empty.
    ShowHero(Lists(using_) ? using_ : CharacterDataManager::Instance().meelesMergerOrder.front().id);
    if (MenuScene::IsTablet()) {
        heroObj->SetLocalScale({TabletFrameScale, TabletFrameScale, 0});
        heroObj->SetAnchoredPosition(TabletFramePosition);
    }
    btnEvolve->onClick.SetListener(this, &PopupHero::OnEvolve);
    btnUpLevel->onClick.SetListener(this, &PopupHero::OnUpLevelClick);
    btnUnlock->onClick.SetListener(this, &PopupHero::OnUpLevelClick);
    btnSelect->onClick.SetListener(this, &PopupHero::OnSelectHero);
    // Each of these six subscriptions has its removal in `OnDeactivate`; one added here needs one
    // there.
    GameEvent::OnUnlockHero.AddListener(this, &PopupHero::OnUnlockHero);
    GameEvent::OnUpLevelHero.AddListener(this, &PopupHero::OnUpLevelHero);
    GameEvent::OnUpStarHero.AddListener(this, &PopupHero::OnUpRankHero);
    GameEvent::OnChangeUsingHero.AddListener(this, &PopupHero::OnChangeUsingHero);
    GameEvent::OnItemChanged.AddListener(this, &PopupHero::RefreshUpgradeType);
    GameEvent::OnEvolveChanged.AddListener(this, &PopupHero::RefreshUpgradeType);
}

void PopupHero::OnDeactivate() {
    // A gain that was not yet celebrated is dropped, so the clip does not play at the next
    // opening.
    gained_ = false;
    Popup::OnDeactivate();
    GameEvent::OnUnlockHero.RemoveListener(this, &PopupHero::OnUnlockHero);
    GameEvent::OnUpLevelHero.RemoveListener(this, &PopupHero::OnUpLevelHero);
    GameEvent::OnUpStarHero.RemoveListener(this, &PopupHero::OnUpRankHero);
    GameEvent::OnChangeUsingHero.RemoveListener(this, &PopupHero::OnChangeUsingHero);
    GameEvent::OnItemChanged.RemoveListener(this, &PopupHero::RefreshUpgradeType);
    GameEvent::OnEvolveChanged.RemoveListener(this, &PopupHero::RefreshUpgradeType);
    // Comes after the listeners are removed, so an unlock made in it does not come back to this
    // screen through `OnUnlockHero`.
    FinishPaidUnlock();
}

void PopupHero::OnFrame() {
    // The gain is noted while another popup covers this one, so the clip waits until this screen
    // is on top. Clearing the flag first makes it play once per gain.
    if (gained_ && PopupManager::Instance()->TopPopup() == this) {
        gained_ = false;
        heroAnim->Play("Upgrade");
    }
}

void PopupHero::ShowAllHeros() {
    showingHeroCells.Clear();
    for (const CharacterData& record : CharacterDataManager::Instance().meelesMergerOrder) {
        UI_HeroCell& cell = showingHeroCells.Add(ItemID::UI_HeroCell, *cellParent);
        cell.SetData(
            record.id,
            [self = Ref(this)](ItemID id) {
                // A row may call back after the screen is gone, hence the `Ref` and its test.
                if (self) self->OnChangeShowingHero(id);
            },
            true, true, true, -1, false, false);
        // Rows made afresh have missed the last change of the hero on view.
        cell.OnRefreshShowing(showingHero_);
    }
    // One rebuild after the last row is enough; a parent without a layout is skipped.
    if (auto* layout = cellParent->Get<engine::Layout>()) layout->Rebuild();
}

void PopupHero::ShowHero(ItemID heroID) {
    User& user = User::Instance();
    // A fighter without a row or a user record is refused, and the hero on view stays.
    if (!Lists(heroID) || !user.GetHero(heroID)) return;
    // Turning to another hero cuts the clip "Unlock" short, so its paid unlock is settled first.
    // Showing the same hero again lets the clip run on.
    if (heroID != paidUnlock_) FinishPaidUnlock();
    userHero = user.GetHero(heroID);
    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    const int star = userHero->Star();
    const int level = userHero->Level();
    const int maxLevel = userHero->CurMaxLevel();
    heroData = catalogue.GetHeroClone(heroID, star, level, maxLevel);
    if (!heroData) return;
    std::optional<CharacterData> next;
    // At level 10 of 10 the test 10 >= 11 fails, so there is no next record and both gains are
    // blank.
    if (maxLevel >= level + 1) next = catalogue.GetHeroClone(heroID, star, level + 1, maxLevel);

    // Has to precede `SetUpgradeType`, which leads to `SetEvolveLevelRequire`, where the gathered
    // count is looked up by `showingHero_`.
    SetShowingHero(heroID);
    spawnedHeros.Show(heroID, userHero->SkinIdx(), AnimID::UI, *heroTf);

    const SpriteManager& sprites = SpriteManager::Instance();
    iconRank->sprite = sprites.GetSprite(ItemID::Star, star);
    txtName->SetText(heroData->characterName);

    const int damage = heroData->GetTotalDmgLevel();
    txtDmg->SetText(NumberUtils::ToKMB(damage));
    txtPlusDmg->SetText(Gain(damage, next ? std::optional(next->GetTotalDmgLevel()) : std::nullopt));
    txtHP->SetText(NumberUtils::ToKMB(heroData->hp));
    txtPlusHP->SetText(Gain(heroData->hp, next ? std::optional(next->hp) : std::nullopt));

    txtLevel->SetText(fmt::format("{}/{}", level, maxLevel));
    // Level 7 of 10 gives 0.7; dividing the integers would give 0 below the limit.
    progressLevel->SetValue(static_cast<float>(level) / static_cast<float>(maxLevel));

    if (const AnimInfo* skill = heroData->GetAnimInfo(AnimID::Skill); skill && !skill->animDatas.empty()) {
        const AnimData& move = skill->animDatas.front();
        mainSkill->SetData(move.icon.empty() ? nullptr : move.icon.front(), "Ative Skill", move.name, true);
    }
    SetUpgradeType(userHero->UpgradeType());
    // While its clip "Unlock" plays, the lock stays to be broken.
    if (paidUnlock_ != heroID) {
        objFigureLock->SetActive(!userHero->Unlocked());
        heroAnim->Play("Locked");
    }
    RefreshInUse();
}

void PopupHero::RefreshInUse() {
    const bool inUse = User::Instance().UsingHero() == showingHero_;
    // A locked hero shows neither the button nor the mark, and an unlocked one shows exactly one
    // of them.
    btnSelect->node().SetActive(userHero && userHero->Unlocked() && !inUse);
    objInUse->SetActive(userHero && userHero->Unlocked() && inUse);
}

void PopupHero::SetShowingHero(ItemID value) {
    if (showingHero_ == value) return;
    // Stored before the event goes out, so a listener that asks for `showingHero` gets the new
    // hero.
    showingHero_ = value;
    GameEvent::OnChangeShowingHero.Invoke(value);
}

void PopupHero::SetGoldRequire(int value) {
    goldRequire_ = value;
    for (const Ref<Label> label : {txtGold, txtUnlockGold}) {
        label->SetText(NumberUtils::ToKMB(value));
        label->node().parent()->SetActive(value != 0);
    }
}

void PopupHero::SetEvolveLevelRequire(int value) {
    evolveLevelRequire_ = value;
    // Keeps zero out of the division. With 3 gathered of 4, the bar stands at 0.75 and the label
    // reads "3/4".
    if (value > 0) {
        const int gathered = User::Instance()[showingHero_];
        evolveProgress->SetValue(static_cast<float>(gathered) / static_cast<float>(value));
        txtEvolve->SetText(fmt::format("{}/{}", gathered, value));
    }
    evolveProgress->node().SetActive(value != 0);
    txtEvolve->node().SetActive(value != 0);
    btnEvolve->node().SetActive(value != 0);
    btnEvolve->SetHighlight(userHero && userHero->CanEvolve());
}

// Reads through `userHero` and `heroData` without a test, so both must be filled. `ShowHero`
// returns early when either is missing, and `RefreshUpgradeType` checks them.
void PopupHero::SetUpgradeType(::UpgradeType value) {
    upgradeType_ = value;
    const bool steps = value == ::UpgradeType::Level || value == ::UpgradeType::Evolve;
    btnUpLevel->node().SetActive(steps);
    btnUpLevel->SetHighlight(userHero->CanUpLevel());
    txtUpLevel->SetText(value == ::UpgradeType::Evolve ? "EVOLVE" : "LEVEL UP");
    btnUnlock->node().SetActive(value == ::UpgradeType::Unlock);

    const int maxLevel = userHero->CurMaxLevel();
    // The evolution is looked up at the level limit, not at the present level: a hero at 7 of 10
    // gets the entry for level 10.
    evolveRequire = value == ::UpgradeType::Unlock ? UpgradeRequire{}
                                                   : heroData->GetUpgradeRequire(maxLevel, ::UpgradeType::Evolve);
    SetEvolveLevelRequire(evolveRequire[ItemID::Ads]);

    // Only a level-up and an unlock cost gold.
    int gold = 0;
    if (value == ::UpgradeType::Level) {
        // A level's price is kept under the level it leads to, so going from 7 to 8 reads the
        // entry for 8.
        upLevelRequire = heroData->GetUpgradeRequire(userHero->Level() + 1, ::UpgradeType::Level);
        gold = upLevelRequire[ItemID::Gold];
    } else if (value == ::UpgradeType::Unlock) {
        unlockRequire = heroData->GetUpgradeRequire(1, ::UpgradeType::Unlock);
        gold = unlockRequire[ItemID::Gold];
    }
    SetGoldRequire(gold);

    const bool lit = userHero->Unlocked() && (userHero->CanUpLevel() || userHero->CanEvolve());
    PlayPlate(*dmgBG, lit);
    PlayPlate(*hpBG, lit);
}

void PopupHero::OnUpLevelClick() {
    AudioAssistant::PlaySound("BtnClick");
    switch (upgradeType_) {
        case ::UpgradeType::Level: return OnUpLevel();
        case ::UpgradeType::Evolve: return OnEvolve();
        case ::UpgradeType::Unlock:
            // The hero is captured when payment starts, because another one may be on view when it
            // ends.
            return PopupEvolve::PayGold(unlockRequire[ItemID::Gold], [self = Ref(this), hero = showingHero_] {
                // The gold is gone, so the hero is the player's at once, in the same save; the screen only shows
                // its lock breaking.
                const bool showing = self && self->running() && self->showingHero_ == hero;
                // Set before the unlock, whose event reaches `ShowHero` through `OnUnlockHero`.
                // With the marker in place `ShowHero` keeps the lock up and does not go back to
                // the pose "Locked".
                if (showing) self->paidUnlock_ = hero;
                User::Instance().UnlockHero(hero);
                if (showing) self->heroAnim->Play("Unlock");
            });
        case ::UpgradeType::None: return;
    }
}

void PopupHero::OnUpLevel() {
    PopupManager::Instance()->OpenPopup<PopupUpLevelHero>(
        PopupID::PopupUpLevelHero, [hero = showingHero_](PopupUpLevelHero& popup) { popup.SetData(hero); });
}

void PopupHero::OnEvolve() {
    PopupEvolve::Open(showingHero_, evolveRequire);
}

void PopupHero::OnUnlock() {
    AudioAssistant::PlaySound("UnlockHero");
    ShowFxUpgrade();
    const ItemID hero = showingHero_;
    // After a payment the hero is already unlocked, and the test avoids unlocking it twice.
    if (userHero && !userHero->Unlocked()) User::Instance().UnlockHero(hero);
    ShowHero(hero);
    PopupManager::Instance()->OpenPopup<PopupEvovleDone>(
        PopupID::PopupEvovleDone, [hero](PopupEvovleDone& popup) { popup.SetData(hero, "New hero "); });
}

void PopupHero::OnSelectHero() {
    AudioAssistant::PlaySound("BtnSelect");
    if (userHero && userHero->Unlocked()) User::Instance().SetUsingHero(showingHero_);
}

void PopupHero::OnDoUpLevel() {
    // The marker is cleared before `OnUnlock` runs, so the `ShowHero` inside it can hide the lock
    // and return to the resting pose.
    if (std::exchange(paidUnlock_, ItemID::None) == showingHero_) OnUnlock();
}

void PopupHero::FinishPaidUnlock() {
    // Emptied before anything else happens: `UnlockHero` can lead back to `ShowHero` and from
    // there to this method, which then finds nothing pending and returns.
    const ItemID hero = std::exchange(paidUnlock_, ItemID::None);
    if (hero == ItemID::None) return;
    heroAnim->Play("Locked");
    const UserHero* record = User::Instance().GetHero(hero);
    if (record && !record->Unlocked()) User::Instance().UnlockHero(hero);
}

void PopupHero::ShowFxUpgrade() {
    upgradeParticle->Play();
}

void PopupHero::OnChangeShowingHero(ItemID heroID) {
    if (heroID != showingHero_) ShowHero(heroID);
}

void PopupHero::OnChangeUsingHero(ItemID heroID) {
    if (heroID != showingHero_) ShowHero(heroID);
    // Needed even after the call above, since `ShowHero` refuses a ranged fighter and is skipped
    // for the hero already on view. The button and the mark must change in both cases.
    RefreshInUse();
}

void PopupHero::OnUpLevelHero(ItemID heroID) {
    if (heroID != showingHero_) return;
    ShowHero(heroID);
    // `OnFrame` picks this up and plays the clip "Upgrade". Gains of other heroes have already
    // been turned away.
    gained_ = true;
}

void PopupHero::OnUpRankHero(ItemID heroID) {
    if (heroID != showingHero_) return;
    ShowHero(heroID);
    gained_ = true;
}

void PopupHero::OnUnlockHero(ItemID heroID) {
    // The item registry classifies no identifier as a hero, so an unlock shows the hero on view again.
    ShowHero(ItemType::IsHero(heroID) ? heroID : showingHero_);
}

void PopupHero::RefreshUpgradeType() {
    // Items can change before any hero has been shown, and `SetUpgradeType` needs both records.
    // Only the next step is worked out again; the figure and the stats stay.
    if (userHero && heroData) SetUpgradeType(userHero->UpgradeType());
}
