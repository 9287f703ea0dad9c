/*
 * Shows one hero with the gains of its next level and sells that level for gold. `SetData` fills
 * the view and subscribes to the events, and `OnDeactivate` unsubscribes. `ShowHero` reloads the
 * records and ends in `SetUpgradeType`, which decides what the button does and stores the
 * requirement that the next click uses. A paid level goes through `OnUpLevel` into the user's
 * data, and the level event brings control back to `ShowHero` for the following level.
 */
#include "screens/heroes/PopupUpLevelHero.h"

#include "content/AudioAssistant.h"
#include "core/GameEvent.h"
#include "core/popup/PopupManager.h"
#include "core/util/NumberUtils.h"
#include "core/widgets/AnimButton.h"
#include "data/CharacterDataManager.h"
#include "data/SpriteManager.h"
#include "data/User.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "screens/heroes/PopupEvolve.h"

namespace {

// `read` picks the stat, so one function serves damage and health. With 120 now and 150 read from
// `next`, the gain is 30; no next record, no change or a loss gives an empty text.
std::string Gain(int now, const std::optional<CharacterData>& next, int (*read)(const CharacterData&)) {
    if (!next) return "";
    const int gain = read(*next) - now;
    return gain > 0 ? "+" + NumberUtils::ToKMB(gain) : "";
}

int Damage(const CharacterData& record) {
    return record.GetTotalDmgLevel();
}

int Health(const CharacterData& record) {
    return record.hp;
}

}  // namespace

void PopupUpLevelHero::SetData(ItemID heroID) {
    ShowHero(heroID);
    btnUpLevel->onClick.SetListener(this, &PopupUpLevelHero::OnUpLevelClick);
    GameEvent::OnItemChanged.AddListener(this, &PopupUpLevelHero::OnItemChanged);
    GameEvent::OnUpLevelHero.AddListener(this, &PopupUpLevelHero::OnUpLevelHero);
    // An evolution opened from here raises the limit, and the button must stop offering it.
    GameEvent::OnUpStarHero.AddListener(this, &PopupUpLevelHero::OnUpLevelHero);
}

void PopupUpLevelHero::OnDeactivate() {
    Popup::OnDeactivate();
    GameEvent::OnItemChanged.RemoveListener(this, &PopupUpLevelHero::OnItemChanged);
    GameEvent::OnUpLevelHero.RemoveListener(this, &PopupUpLevelHero::OnUpLevelHero);
    // `OnUpLevelHero` listens to two events, so it has to be taken off both.
    GameEvent::OnUpStarHero.RemoveListener(this, &PopupUpLevelHero::OnUpLevelHero);
}

void PopupUpLevelHero::OnItemChanged() {
    // The whole hero is drawn again, which also renews the button's highlight, the price and the
    // stat plates.
    ShowHero(showingHero);
}

void PopupUpLevelHero::OnUpLevelHero() {
    ShowHero(showingHero);
}

void PopupUpLevelHero::ShowHero(ItemID heroID) {
    userHero = User::Instance().GetHero(heroID);
    if (!userHero) return;
    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    const int star = userHero->Star();
    const int level = userHero->Level();
    const int maxLevel = userHero->CurMaxLevel();
    heroData = catalogue.GetHeroClone(heroID, star, level, maxLevel);
    if (!heroData) return;
    std::optional<CharacterData> next;
    // At the limit, say 10 of 10, no next record is made and both gains stay blank.
    if (maxLevel >= level + 1) next = catalogue.GetHeroClone(heroID, star, level + 1, maxLevel);

    // Set only once both records are found, so the event handlers redraw a hero that could be
    // shown.
    showingHero = heroID;
    spawnedHeros.Show(heroID, userHero->SkinIdx(), AnimID::UI, *heroTf);

    txtName->SetText(heroData->characterName);
    progressLevel->SetValue(static_cast<float>(level) / static_cast<float>(maxLevel));
    txtProgressLevel->SetText(fmt::format("{}/{}", level, maxLevel));
    const SpriteManager& sprites = SpriteManager::Instance();
    icon->sprite = sprites.GetSprite(heroID, userHero->SkinIdx());
    bg->sprite = sprites.GetSprite(ItemID::HeroBg, star);
    khung->sprite = sprites.GetSprite(ItemID::HeroKhung, star);

    const int damage = Damage(*heroData);
    txtDmg->SetText(NumberUtils::ToKMB(damage));
    txtPlusDmg->SetText(Gain(damage, next, Damage));
    txtHP->SetText(NumberUtils::ToKMB(heroData->hp));
    txtPlusHP->SetText(Gain(heroData->hp, next, Health));

    // A row for each evolution and one for the last stretch; the recipe makes as many as the catalogue needs.
    for (int i = 0; i < static_cast<int>(unlockLevels.size()); ++i) {
        // Row `i` stands for level `MaxLevelUpgrade * (i + 1)`. With three evolutions, rows 0 to 3
        // look up their entry, while row 4 gets null and is hidden, as is a row whose level has no
        // entry.
        const UpgradeData* entry =
            i <= heroData->soLanEvovle ? heroData->GetUpgradeData(UserHero::MaxLevelUpgrade * (i + 1)) : nullptr;
        unlockLevels[i]->node().SetActive(entry != nullptr);
        if (entry) unlockLevels[i]->SetData(*heroData, *entry);
    }
    SetUpgradeType(userHero->UpgradeType());
}

void PopupUpLevelHero::SetGoldRequire(int value) {
    goldRequire_ = value;
    txtGold->SetText(NumberUtils::ToKMB(value));
    txtGold->node().parent()->SetActive(value != 0);
}

// Uses `userHero` and `heroData` untested, so it may run only after `ShowHero` has found both.
void PopupUpLevelHero::SetUpgradeType(::UpgradeType value) {
    upgradeType_ = value;
    btnUpLevel->SetHighlight(userHero->CanUpLevel());
    // Hidden only at the highest level of all. At the limit of the present star the button stays,
    // because it then offers the evolution.
    btnUpLevel->node().SetActive(userHero->Level() < UserHero::AllMaxLevel);
    txtUpLevel->SetText(value == ::UpgradeType::Evolve ? "EVOLVE" : "LEVEL UP");
    if (value != ::UpgradeType::Unlock) {
        evolveRequire = heroData->GetUpgradeRequire(userHero->CurMaxLevel(), ::UpgradeType::Evolve);
    }
    // Only a level-up costs gold here.
    int gold = 0;
    if (value == ::UpgradeType::Level) {
        // The price is filed under the level to be reached: a hero at level 7 pays what the entry
        // for 8 asks.
        upLevelRequire = heroData->GetUpgradeRequire(userHero->Level() + 1, ::UpgradeType::Level);
        gold = upLevelRequire[ItemID::Gold];
    }
    SetGoldRequire(gold);
    for (const Ref<Skeleton> plate : {dmgBG, hpBG}) {
        if (userHero->CanUpLevel()) {
            plate->SetAnimation("update", true);
        } else {
            plate->SetAnimation("off", false);
        }
    }
}

void PopupUpLevelHero::OnUpLevelClick() {
    AudioAssistant::PlaySound("BtnClick");
    if (upgradeType_ == ::UpgradeType::Level) {
        // The hero is captured by value, since the member cannot be read once the popup is gone.
        PopupEvolve::PayGold(upLevelRequire[ItemID::Gold], [self = Ref(this), hero = showingHero] {
            // The gold is gone, so the level is the player's even without the popup.
            if (!self) return User::Instance().UpLevelHero(hero);
            if (self->upgradeType_ == ::UpgradeType::Level) self->OnUpLevel();
        });
    } else if (upgradeType_ == ::UpgradeType::Evolve) {
        OnEvolve();
    }
}

void PopupUpLevelHero::OnUpLevel() {
    AudioAssistant::PlaySound("UpgradeHero");
    ShowFxUpgrade();
    // Nothing is redrawn here; that is left to the listener for the level event.
    User::Instance().UpLevelHero(showingHero);
}

void PopupUpLevelHero::OnEvolve() {
    // Passes on the requirement that `SetUpgradeType` last looked up at the hero's level limit.
    PopupEvolve::Open(showingHero, evolveRequire);
}

void PopupUpLevelHero::OnDoUpLevel() {
    if (upgradeType_ == ::UpgradeType::Level) OnUpLevel();
}

void PopupUpLevelHero::ShowFxUpgrade() {
    upgradeParticle->Play();
}
