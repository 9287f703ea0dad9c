/*
 * Shows a hero's present look and star beside those of the next star, and raises the star when the
 * button is pressed at the level limit. `Open` passes `SetData` to the popup manager as the set-up
 * step, and `SetData` fills the record pointers that the click handler tests. `OnEvolveClicked`
 * holds the refusals; `OnEvolve` only carries the step out and opens the announcement, whose
 * closing closes this popup too. `PayGold` is apart from that path and serves screens that charge
 * gold for a step.
 */
#include "screens/heroes/PopupEvolve.h"

#include "content/AudioAssistant.h"
#include "core/popup/PopupManager.h"
#include "core/popup/PopupNotice.h"
#include "core/util/RigGraphicUtils.h"
#include "core/widgets/AnimButton.h"
#include "data/CharacterDataManager.h"
#include "data/SpriteManager.h"
#include "data/User.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Image.h"
#include "screens/heroes/PopupEvovleDone.h"
#include "services/BuyManager.h"

void PopupEvolve::Open(ItemID hero, const UpgradeRequire& evolveRequire) {
    AudioAssistant::PlaySound("BtnClick");
    // The lambda keeps its own copy of the requirement, so it does not depend on how long the
    // caller's object lives.
    PopupManager::Instance()->OpenPopup<PopupEvolve>(
        PopupID::PopupEvolve, [hero, require = evolveRequire](PopupEvolve& popup) { popup.SetData(hero, require); });
}

void PopupEvolve::PayGold(int price, std::function<void()> onPaid) {
    BuyManager::Instance()->Buy(
        {{ItemID::Gold, static_cast<float>(price)}}, nullptr,
        [onPaid = std::move(onPaid)](bool paid) {
            // A purchase that did not go through ends here, and the caller is not told.
            if (paid) onPaid();
        },
        AdLocation::GoldUpLevelHero);
}

void PopupEvolve::SetData(ItemID hero, const UpgradeRequire& evolveRequire) {
    heroID = hero;
    userHero = User::Instance().GetHero(hero);
    heroData = CharacterDataManager::Instance().Get(hero);
    require = evolveRequire;
    // The identifier and the requirement are already stored at this point, but figures and icons
    // stay as they were. `OnEvolveClicked` makes the same test, so a click then only sounds.
    if (!userHero || !heroData) return;
    SpawnHero(userHero->SkinIdx(), *oldHeroTf);
    SpawnHero(userHero->SkinIdx() + 1, *newHeroTf);
    const SpriteManager& sprites = SpriteManager::Instance();
    oldIconRank->sprite = sprites.GetSprite(ItemID::Star, userHero->Star());
    newIconRank->sprite = sprites.GetSprite(ItemID::Star, userHero->Star() + 1);
    newHero->SetData(*userHero, true);
}

void PopupEvolve::SpawnHero(int skinIdx, Node& parent) {
    parent.DestroyChildren();
    Node& figure = RigGraphicUtils::Spawn(heroID, skinIdx, AnimID::UI, 0, parent).node();
    figure.SetAsLastSibling();
}

void PopupEvolve::OnShow() {
    Popup::OnShow();
    // `OnEvolve` switches the button off, so a popup that is shown again needs it back on.
    btnEvolve->SetInteractable(true);
    btnEvolve->onClick.SetListener(this, &PopupEvolve::OnEvolveClicked);
    btnEvolve->SetHighlight(userHero && userHero->CanEvolve());
}

void PopupEvolve::OnEvolveClicked() {
    AudioAssistant::PlaySound("BtnClick");
    if (!userHero || !heroData) return;
    // The star after the last has no skin, and the catalogue no upgrade for it.
    if (userHero->UpStarCount() >= heroData->soLanEvovle) {
        return PopupNotice::Show("Notice", "This hero is at its highest star");
    }
    // At level 10 of 10 the evolution goes ahead; at 9 of 10 the notice below names level 10.
    if (userHero->Level() >= userHero->CurMaxLevel()) return OnEvolve();
    PopupNotice::Show("Notice", fmt::format("Upgrade hero to level {}", userHero->CurMaxLevel()));
}

void PopupEvolve::OnEvolve() {
    // Off before the star is raised, so that a second press cannot raise another one.
    btnEvolve->SetInteractable(false);
    // Must come before the announcement opens, which reads the new star and skin from the user's
    // data.
    User::Instance().UpStarHero(heroID);
    PopupManager::Instance()->OpenPopup<PopupEvovleDone>(PopupID::PopupEvovleDone,
                                                         [hero = heroID, self = Ref(this)](PopupEvovleDone& done) {
                                                             done.SetData(hero, "You evolved for ");
                                                             done.onClose.AddListener(self.Get(), [self] {
                                                                 if (self) self->Close();
                                                             });
                                                         });
}
