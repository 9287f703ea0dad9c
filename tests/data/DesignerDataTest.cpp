#include "data/CharacterDataManager.h"
#include "data/GridCreator.h"
#include "data/ShopTables.h"
#include "data/SpriteManager.h"
#include "data/User.h"
#include "engine/Resources.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using testing::HasSubstr;

namespace {

struct DesignerDataTest : EngineTest {
    DesignerDataTest() : EngineTest("assets") {}

    LogCapture log;
};

TEST_F(DesignerDataTest, EveryFighterHasItsMovesBonesAndPortrait) {
    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    EXPECT_EQ(catalogue.AllIDs().size(), 85u);
    for (const ItemID id : catalogue.AllIDs()) {
        SCOPED_TRACE(EnumUtil::Name(id));
        const CharacterData fighter = catalogue.Get(id)->CreateInstance(CharacterSide::Enemy, 0);
        for (const AnimInfo& move : fighter.animInfos()) ASSERT_FALSE(move.animDatas.empty());
        const AnimData& attack = fighter.GetAnimInfo(AnimID::Attack)->animDatas.front();
        EXPECT_GT(attack.animEvent, 0);
        EXPECT_LT(attack.animEvent, attack.duration);
        EXPECT_EQ(fighter.bulletID != ItemID::None, attack.attackRange >= 16);
        EXPECT_EQ(fighter.rigData().skins.size(), 3u);
        EXPECT_TRUE(SpriteManager::Instance().GetSprite(id));
    }
    for (const CharacterData& hero : catalogue.meelesMergerOrder) {
        EXPECT_EQ(hero.GetAnimInfo(AnimID::Skill)->animDatas.front().icon.size(), 1u);
        EXPECT_TRUE(hero.GetAnimInfo(AnimID::UI));
        EXPECT_TRUE(SpriteManager::Instance().GetSprite(ItemID::Star, hero.star + hero.soLanEvovle));
    }
    for (const MapInfo& map : listMapItems) EXPECT_TRUE(SpriteManager::Instance().GetSprite(map.id));
    EXPECT_EQ(log.errors, "");
}

}  // namespace
