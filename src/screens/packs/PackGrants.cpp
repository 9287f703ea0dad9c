/*
 * Describes what paid packs contain and hands it to the player. Builders turn counters and
 * fighters into PackItem entries, and GrantContents later walks those entries, adding counters to
 * the user and sending fighters through BattleScene. The kind of an entry isn't stored: it follows
 * from whether the character catalogue knows the item.
 */
#include "screens/packs/PackGrants.h"

#include "content/AudioAssistant.h"
#include "core/GameEvent.h"
#include "data/CharacterDataManager.h"
#include "data/ShopManager.h"
#include "data/User.h"
#include "screens/packs/PopupStarterPack.h"

namespace PackGrants {

PackItem Counter(ItemID item, int amount) {
    // The place is a filler here, as GrantContents never reads it for a counter.
    return {item, amount, 0};
}

PackItem Copies(ItemID fighter, int count, BattleScene::Place place, bool unlocksWaiting) {
    return {fighter, count, static_cast<int>(place), unlocksWaiting};
}

PackContents Heroes(const std::vector<ItemID>& heroes, BattleScene::Place place) {
    PackContents contents;
    for (const ItemID hero : heroes) contents.push_back(Copies(hero, 1, place));
    return contents;
}

void GrantContents(ItemID pack, const PackContents& contents) {
    User& user = User::Instance();
    for (const PackItem& item : contents) {
        if (!CharacterDataManager::Instance().Get(item.item)) {
            user.Add(item.item, item.amount);
            continue;
        }
        // The place travels as a plain integer, so it is clamped to the enum's range before the
        // cast.
        const auto place =
            static_cast<BattleScene::Place>(std::clamp(item.place, 0, static_cast<int>(BattleScene::Place::Anywhere)));
        bool placed = false;
        // Grant stands left of the || so that it runs for every copy; the other way round, the
        // first copy placed would stop the rest from being granted.
        for (int i = 0; i < item.amount; ++i) placed = BattleScene::Grant(item.item, place) || placed;
        if (placed || item.unlocksWaiting) user.UnlockNewHero(item.item);
    }
    // The flag is set before the event, so listeners already see the starter pack as bought.
    if (pack == ItemID::starter_pack_1) user.SetIsBuyStarterPack(true);
    if (pack == ItemID::starter_pack_1 || pack == ItemID::special_pack) GameEvent::OnBuyStarterPack.Invoke();
}

PackContents DefaultContents(ItemID pack) {
    const auto gold = [](ItemID goldPack, int times) {
        const auto* shopPack = ShopManager::Instance() ? ShopManager::Instance()->GetPack(goldPack) : nullptr;
        // The product is taken in 64 bits and then saturated, so a large reward can't overflow; a
        // pack that can't be found gives 0.
        return Counter(ItemID::Gold, shopPack ? NumberUtils::Saturate(std::int64_t{times} * shopPack->Reward()) : 0);
    };
    switch (pack) {
        case ItemID::pack_remove_ads: return {Counter(ItemID::RemoveAds, 1)};
        case ItemID::pack_gold_1:
        case ItemID::pack_gold_2:
        case ItemID::pack_gold_3: return {gold(pack, 1)};
        case ItemID::starter_pack_1: return {gold(ItemID::pack_gold_1, PopupStarterPack::GoldPacks)};
        default: return {};
    }
}

void Announce() {
    AudioAssistant::PlaySound("Spawn");
}

std::vector<ItemID> SpecialPackHeroes(ItemID melee, ItemID range) {
    return {melee, range, ItemID::Danh_Gan_4, ItemID::Danh_Xa_4};
}

}  // namespace PackGrants
