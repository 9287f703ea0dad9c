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
#include "screens/rewards/PopupNewCharacter.h"
#include "services/BuyManager.h"
#include "services/InAppManager.h"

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
    if (isClosing || !heroData) return;
    AudioAssistant::PlaySound("BtnClick");
    const auto onDone = [self = Ref(this), hero = heroData->id](bool paid) {
        if (!paid) {
            PopupNotice::Show("Message", "Purchase failed!");
        } else if (BattleScene::Grant(hero, BattleScene::Place::Anywhere)) {
            AudioAssistant::PlaySound("Spawn");
            PopupNewCharacter::RevealIfNew(hero, "New character");
        }
        if (self) self->Close();
    };
    BuyManager::Instance()->Buy({{ItemID::pack_buy_unit, 0}}, nullptr, onDone, AdLocation::PackBuyUnit);
}
