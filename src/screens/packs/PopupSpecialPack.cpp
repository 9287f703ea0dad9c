/*
 * Shows the four heroes of the special pack and sells them together. SetData fixes the hero list
 * that both the icons and the purchase use, so what is shown is what is bought, and it must run
 * before a tap can buy anything.
 */
#include "screens/packs/PopupSpecialPack.h"

#include "battle/scene/GameScene.h"
#include "content/AudioAssistant.h"
#include "core/popup/PopupNotice.h"
#include "data/SpriteManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/packs/PackGrants.h"
#include "services/BuyManager.h"
#include "services/InAppManager.h"

void PopupSpecialPack::SetData(ItemID hero1, ItemID hero2) {
    _listHeroID = PackGrants::SpecialPackHeroes(hero1, hero2);
    const std::array icons{hero1Icon, hero2Icon, hero3Icon, hero4Icon};
    // Icons and heroes are matched by position, which relies on SpecialPackHeroes returning at
    // least four ids.
    for (std::size_t i = 0; i < icons.size(); ++i)
        icons[i]->sprite = SpriteManager::Instance().GetSprite(_listHeroID[i]);
    btnClaim->onClick.SetListener(this, &PopupSpecialPack::OnBuy);
    txtDiscountPrice->SetText(InAppManager::Instance()->GetPrice(ItemID::special_pack));
}

void PopupSpecialPack::OnBuy() {
    if (isClosing) return;
    AudioAssistant::PlaySound("BtnClick");
    const auto onDone = [self = Ref(this)](bool paid) {
        if (paid) {
            PackGrants::Announce();
            // Outside the game scene there is no recycle button to update.
            if (GameScene* scene = GameScene::main()) scene->CheckBtnRecycle();
        } else {
            PopupNotice::Show("Message", "Purchase failed!");
        }
        if (self) self->Close();
    };
    // The heroes ask for front cells here, whereas the starter pack popup sells the same pack with
    // Place::Anywhere.
    BuyManager::Instance()->Buy({{ItemID::special_pack, 0}}, nullptr, onDone, AdLocation::None, {},
                                PackGrants::Heroes(_listHeroID, BattleScene::Place::Front));
}
