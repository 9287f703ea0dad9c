/*
 * Checks how the shop brings an older file into line at launch, what unlocking a map sets off, and
 * how rewards and prices follow the player's level and the current scene's offer. Launch has to
 * come before the shop is used, and a saved file has to be in place before that.
 */
#include "core/BaseScene.h"
#include "core/GameEvent.h"
#include "data/DataPersistent.h"
#include "support/DataTest.h"

using enum ItemID;

namespace {

using ShopTest = DataTest;

struct SceneWithOffer : BaseScene {
    InAppOffer inAppOffer() const override { return {Danh_Gan_5, Danh_Xa_6}; }
};

TEST_F(ShopTest, UnlockingAMapPutsItInUse) {
    // Holds an id that is no map and a map listed twice. The launch drops the first, keeps the
    // locked entry of mapBG_3 over the later unlocked one, and adds the missing maps.
    UserShopData older{.listMapItems = {{Gold, true}, {mapBG_3}, {mapBG_3, true}}, .usingMap = Gold};
    DataPersistent::SaveData(ShopManager::Path, older);
    Launch();
    EXPECT_EQ(shop().userShopData.listMapItems.size(), listMapItems.size());
    EXPECT_FALSE(shop().HasUnlockedMap());
    EXPECT_EQ(shop().UsingMap(), None);

    std::vector<ItemID> changes;
    GameEvent::OnChangeMap.AddListener(&NewNode(), [&](ItemID map) { changes.push_back(map); });
    // Only the first call raises the event: the repeat and shop_map_4 change nothing.
    for (const ItemID map : {mapBG_1, mapBG_1, shop_map_4}) shop().SetUnlockMap(map);
    EXPECT_THAT(changes, testing::ElementsAre(mapBG_1));
    Relaunch();
    EXPECT_TRUE(shop().GetMap(mapBG_1)->IsUnlock());
    EXPECT_EQ(shop().UsingMap(), mapBG_1);
}

TEST_F(ShopTest, RewardsAndPricesFollowTheCurrentScenesOfferFromLevelNine) {
    Launch();
    NewNode().Add<SceneWithOffer>();
    // Asks the shop anew at each call, so the same list can be compared before and after the level
    // changes.
    const auto figures = [] {
        return std::vector{shop().GetPack(pack_gold_1)->Reward(), shop().GetPack(pack_gold_2)->Reward(),
                           shop().GetMap(mapBG_2)->Price(), shop().GetMap(shop_map_1)->Price(),
                           shop().GetMap(shop_map_3)->Price()};
    };
    user().Set(PlayingLevel, 8);
    EXPECT_THAT(figures(), testing::ElementsAre(30'000, 100'000, 0, 3000, 9000));
    user().Set(PlayingLevel, 9);  // The offered fighters are worth 19,968 and 72,704.
    EXPECT_THAT(figures(), testing::ElementsAre(50'000, 200'000, 0, 5000, 15'000));
}

}  // namespace
