#include "screens/shop/ShopItemCellView.h"

#include "battle/scene/BattleScene.h"
#include "content/AudioAssistant.h"
#include "core/util/NumberUtils.h"
#include "core/widgets/HeldBack.h"
#include "data/ShopManager.h"
#include "data/SpriteManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/packs/PackGrants.h"
#include "screens/shared/PayInParts.h"
#include "services/BuyManager.h"
#include "services/InAppManager.h"

void ShopItemCellView::SetData(ItemID pack) {
    packID = pack;
    reward = ShopManager::Instance()->GetPack(pack)->Reward();
    goldImage->sprite = SpriteManager::Instance().GetSprite(pack);
    txtReward->SetText(NumberUtils::ToKMB(reward));
    txtDiscountPrice->SetText(InAppManager::Instance()->GetPrice(pack));
    btnBuy->onClick.SetListener(this, &ShopItemCellView::OnBuy);
}

void ShopItemCellView::OnBuy() {
    AudioAssistant::PlaySound("BtnClick");
    // The store has granted the gold; what is left is to show it arriving.
    const auto onDone = [gold = reward, from = goldImage->node().position()](bool paid) {
        if (!paid) return;  // The broker has told the player.
        // A pack ends the removal's offer in either scene, whatever the scene's own rule.
        if (BattleScene* scene = BattleScene::Current()) scene->btnRemoveAds->node().SetActive(false);
        HeldBack::Hold(ItemID::Gold, gold);
        PayInParts(Instalments::Equal({ItemID::Gold, gold}), from, {}, gold);
    };
    BuyManager::Instance()->Buy({{packID, 0}}, nullptr, onDone, AdLocation::ShopGold, {},
                                {PackGrants::Counter(ItemID::Gold, reward)});
}
