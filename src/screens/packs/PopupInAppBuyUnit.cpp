/*
 * Shows one fighter with its stats and price, and sells it. SetData has to come before OnShow,
 * which fills the fighter's part of the screen only when one is set. OnBuy passes the contents to
 * BuyManager, and the callback reports the outcome and closes the popup either way.
 */
#include "screens/packs/PopupInAppBuyUnit.h"

#include "battle/scene/BattleScene.h"
#include "content/AudioAssistant.h"
#include "core/popup/PopupNotice.h"
#include "core/util/NumberUtils.h"
#include "core/util/RigGraphicUtils.h"
#include "data/CharacterData.h"
#include "data/User.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/packs/PackGrants.h"
#include "screens/rewards/PopupNewCharacter.h"
#include "services/BuyManager.h"
#include "services/InAppManager.h"

namespace {

// A fighter without a record counts as unlocked, so buying one never leads to the reveal.
bool Unlocked(ItemID hero) {
    const UserHero* record = User::Instance().GetHero(hero);
    return !record || record->Unlocked();
}

}  // namespace

void PopupInAppBuyUnit::SetData(const CharacterData& characterData) {
    heroData = &characterData;
}

void PopupInAppBuyUnit::OnShow() {
    Popup::OnShow();
    btnBuy->onClick.SetListener(this, &PopupInAppBuyUnit::OnBuy);
    priceTxt->SetText(InAppManager::Instance()->GetPrice(ItemID::pack_buy_unit));
    if (!heroData) return;
    txtName->SetText(heroData->characterName);
    atkTxt->SetText(NumberUtils::ToKMB(heroData->baseAtk));
    hpTxt->SetText(NumberUtils::ToKMB(heroData->baseHP));
    spawnedHeros.Show(heroData->id, RigGraphicUtils::ThemeSkin(), AnimID::Victory, *heroTf);
}

void PopupInAppBuyUnit::OnBuy() {
    // Ignores taps while the popup is closing or when no fighter was set.
    if (isClosing || !heroData) return;
    AudioAssistant::PlaySound("BtnClick");
    // The id is copied into the callback, so the result can be shown even if the popup has gone by
    // then.
    const ItemID hero = heroData->id;
    // The store grants the fighter, and unlocks it only when it finds a cell. Whether it was locked is asked now.
    const auto onDone = [self = Ref(this), hero, wasLocked = !Unlocked(hero)](bool paid) {
        if (!paid) {
            PopupNotice::Show("Message", "Purchase failed!");
        } else {
            AudioAssistant::PlaySound("Spawn");
            // The reveal needs a change from locked to unlocked; a fighter that was locked and
            // went to the waiting list is still locked here, so nothing opens.
            if (wasLocked && Unlocked(hero)) PopupNewCharacter::Reveal(hero, "New character", true);
        }
        if (self) self->Close();
    };
    BuyManager::Instance()->Buy({{ItemID::pack_buy_unit, 0}}, nullptr, onDone, AdLocation::PackBuyUnit, {},
                                {PackGrants::Copies(hero, 1, BattleScene::Place::Anywhere, false)});
}
