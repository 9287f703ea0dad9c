/*
 * Runs the two purchase buttons, each of which either sells for gold or offers a video, depending
 * on what the player can pay at the last `Refresh`. That call picks the look and the click handler
 * together, so they agree. Both ways of buying end in the scene's `Claim`, which receives the
 * fighter.
 */
#include "battle/scene/UnitShop.h"

#include "battle/scene/BattleScene.h"
#include "content/AudioAssistant.h"
#include "data/CharacterDataManager.h"
#include "data/ItemType.h"
#include "data/SpriteManager.h"
#include "data/User.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/AdsManager.h"

void UnitShop::Init() {
    meeleID = CharacterDataManager::Instance().meelesMergerOrder.front().id;
    rangeID = CharacterDataManager::Instance().rangesMergerOrder.front().id;
}

std::optional<ItemID> UnitShop::FirstWaiting(ItemID family) {
    const std::vector<ItemID>& waiting = User::Instance().GetListSlotBuyStarterPack();
    const auto found = std::ranges::find_if(waiting, ItemType::IsMeele(family) ? ItemType::IsMeele : ItemType::IsRange);
    return found == waiting.end() ? std::nullopt : std::optional(*found);
}

int UnitShop::PriceOf(ItemID family) {
    // A waiting fighter makes the price 0, which also lets `CanAfford` pass without gold and so
    // keeps the video offer away.
    if (FirstWaiting(family)) return 0;
    return ItemType::IsMeele(family) ? User::Instance().GoldBuyMeele() : User::Instance().GoldBuyRange();
}

bool UnitShop::CanAfford(ItemID family) {
    return User::Instance()[ItemID::Gold] >= PriceOf(family);
}

void UnitShop::SetShown(bool shown) {
    btnBuyMeele->node().SetActive(shown);
    btnBuyRange->node().SetActive(shown);
}

void UnitShop::Refresh() {
    // Must come before the melee button is drawn, which takes its count from here. The larger
    // count then stays until a melee video has paid out.
    if (!CanAfford(meeleID) && User::Instance()[ItemID::adsButtonBuyUnit] > 0) _meleesCount = HotCount;
    Refresh({*btnBuyMeele, *iconMeele, *iconPiceMeele, *txtGoldMeele, *extraMeele}, meeleID, _meleesCount);
    Refresh({*btnBuyRange, *iconRange, *iconPiceRange, *txtGoldRange, *extraRange}, rangeID, UsualCount);

    // Gold is checked again because the count can still be four after the player has earned enough
    // to pay.
    const bool hot = !CanAfford(meeleID) && _meleesCount == HotCount;
    btnBuyMeleeImg->SetActive(!hot);
    btnBuyX4Melee->SetActive(hot);
    for (const Ref<Image> icon : iconsX4Melee) icon->sprite = SpriteManager::Instance().GetSprite(meeleID);
    // The offer of four keeps its animation running; anything else comes to rest once.
    if (hot && !btnX4Anim->IsPlaying("btnX4")) {
        btnX4Anim->Play("btnX4");
    } else if (!hot && btnX4Anim->IsPlaying("btnX4")) {
        btnX4Anim->Play("btn4xStop");
    }
}

void UnitShop::Refresh(const Counter& counter, ItemID family, int videoCount) {
    const SpriteManager& sprites = SpriteManager::Instance();
    const bool forGold = CanAfford(family);
    counter.icon.sprite = sprites.GetSprite(FirstWaiting(family).value_or(family));
    counter.priceIcon.sprite = sprites.GetSprite(forGold ? ItemID::Gold : ItemID::Ads);
    counter.extra.node().SetActive(!forGold);
    if (forGold) {
        counter.price.SetText(PriceOf(family) <= 0 ? "Free" : NumberUtils::ToKMB(PriceOf(family)));
        counter.button.onClick.SetListener(this, [this, family] { Buy(family); });
    } else {
        counter.price.SetText(videoCount == HotCount ? "Hot!" : "FREE");
        counter.extra.SetText(fmt::format("+{}", videoCount));
        counter.button.onClick.SetListener(this, [this, family, videoCount] { BuyWithVideo(family, videoCount); });
    }
}

void UnitShop::Buy(ItemID family) {
    // The gold may have changed since the button was drawn.
    if (!CanAfford(family)) return;
    BattleScene& scene = *BattleScene::Current();
    scene.OnPurchase(family);
    AudioAssistant::PlaySound("BtnClick");

    User& user = User::Instance();
    // Fighter and price are both read before anything is changed: once the waiting one is removed,
    // the same questions would be answered for the next in line.
    const std::optional<ItemID> waiting = FirstWaiting(family);
    const std::int64_t price = PriceOf(family);
    user.Add(ItemID::Gold, -price);
    if (waiting) {
        user.RemoveThuaIDStarterPack(*waiting);
    } else {
        // Only a paid purchase raises the price: one at 200 makes the next cost 328, while a
        // waiting fighter leaves it as it was.
        ItemType::IsMeele(family) ? user.SetGoldBuyMeele(price + PriceStep) : user.SetGoldBuyRange(price + PriceStep);
    }
    scene.Claim(waiting.value_or(family));
}

void UnitShop::BuyWithVideo(ItemID id, int count) {
    AudioAssistant::PlaySound("BtnClick");
    // The callback can run after the shop is gone, hence the `Ref` and the check on it; in that
    // case nothing is handed out.
    AdsManager::Instance()->ShowVideoOrRetry(AdLocation::BuyMeele, [shop = Ref<UnitShop>(this), id, count] {
        if (!shop) return;
        if (id == shop->meeleID) {
            // Ends the offer of four. `count` was captured by value, so this video still yields
            // its full number.
            User::Instance().Set(ItemID::adsButtonBuyUnit, 0);
            shop->_meleesCount = UsualCount;
        }
        for (int i = 0; i < count; ++i) BattleScene::Current()->Claim(id);
    });
}
