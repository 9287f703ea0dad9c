/*
 * Fills one hero row and keeps it current while the game changes. SetData stores the hero's
 * progress record and the display flags, wires the click and draws through Refresh, then
 * subscribes to game events whose handlers draw again from those stored fields. The record and
 * flags therefore have to be in place before Refresh runs. Handlers for star and unlock events
 * ignore other heroes, while an item change redraws the row whichever item it was.
 */
#include "screens/heroes/UI_HeroCell.h"

#include "content/AudioAssistant.h"
#include "core/GameEvent.h"
#include "core/util/NumberUtils.h"
#include "data/CharacterDataManager.h"
#include "data/SpriteManager.h"
#include "data/User.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

constexpr int MaxStarShown = 4;
constexpr int LastLevelMarked = 9;

}  // namespace

void UI_HeroCell::SetData(ItemID hero, Select onSelected, bool lock, bool inUse, bool upgrade, int amount,
                          bool /*showOnlyPart*/, bool /*partProgress*/) {
    OnSelected = std::move(onSelected);
    heroID = hero;
    userHero = User::Instance().GetHero(hero);
    heroData = CharacterDataManager::Instance().Get(hero);
    showLock = lock;
    showUsing = inUse;
    showUpgrade = upgrade;
    count = amount;

    btnSelect->onClick.RemoveAllListeners();
    // An empty callback also turns off raycasts on the image, so the row doesn't catch pointer
    // input that leads nowhere.
    btnImage->raycastTarget = static_cast<bool>(OnSelected);
    if (OnSelected) btnSelect->onClick.AddListener(this, &UI_HeroCell::OnSelectClick);
    ShowIcon();
    // The default amount of -1, like 0, hides both the counter and its label.
    objCount->SetActive(count > 0);
    txtCount->node().SetActive(count > 0);
    if (count > 0) txtCount->SetText(NumberUtils::ToKMB(count));
    Refresh();

    if (listsHero()) {
        GameEvent::OnUpStarHero.AddListener(this, &UI_HeroCell::RefreshStar);
        GameEvent::OnChangeShowingHero.AddListener(this, &UI_HeroCell::OnRefreshShowing);
    }
    GameEvent::OnUnlockHero.AddListener(this, &UI_HeroCell::RefreshUnlocked);
    GameEvent::OnItemChanged.AddListener(this, &UI_HeroCell::RefreshCanUpgrade);
}

void UI_HeroCell::ShowIcon() {
    const int skin = userHero ? userHero->SkinIdx() : 0;
    iconHero->sprite = SpriteManager::Instance().GetSprite(heroID, skin);
    iconHero->node().SetActive(listsHero() && iconHero->sprite);
}

void UI_HeroCell::Refresh() {
    ShowIcon();
    // Without a record there is no star or level to read, so the marks and frames stay as they
    // are.
    if (!userHero) return;
    const int star = userHero->Star();
    if (star <= MaxStarShown) {
        // Stars count from zero: star 0 lights one icon and star 2 lights three, bounded by the
        // icons that the row has.
        for (int i = 0; i <= star && i < static_cast<int>(iconStar.size()); ++i) iconStar[i]->SetActive(true);
    }
    const bool upgradable = userHero->CanUpLevel() || userHero->CanEvolve();
    // Level 8 still gets the mark, as 8 + 1 is 9; from level 9 on it is hidden even if an upgrade
    // is possible.
    objUpgrade->SetActive(userHero->Level() + 1 <= LastLevelMarked && showUpgrade && upgradable);
    objLock->SetActive(showLock && !userHero->Unlocked());
    const SpriteManager& sprites = SpriteManager::Instance();
    iconRank->sprite = sprites.GetSprite(ItemID::Star, star);
    bg->sprite = sprites.GetSprite(ItemID::HeroBg, star);
    if (listsHero()) khung->sprite = sprites.GetSprite(ItemID::HeroKhung, star);
}

void UI_HeroCell::RefreshStar(ItemID hero) {
    if (hero == heroID) Refresh();
}

void UI_HeroCell::RefreshUnlocked(ItemID hero) {
    if (hero == heroID) Refresh();
}

void UI_HeroCell::RefreshCanUpgrade() {
    Refresh();
}

void UI_HeroCell::OnRefreshShowing(ItemID shown) {
    objViewing->SetActive(shown == heroID);
}

void UI_HeroCell::OnSelectClick() {
    AudioAssistant::PlaySound("BtnSelect");
    if (OnSelected) OnSelected(heroID);
}
