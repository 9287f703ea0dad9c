/*
 * Checks how a fighter's figures are made from its data, the side it fights on, the level and the
 * maps owned. The fixture launches the game and then replaces the level tables with the short ones
 * in Levels, so the formations are known exactly. OnBoard() creates an instance and returns its
 * hit points and damage, which the tests compare with hand-made numbers or with the base figures
 * of another kind.
 */
#include "data/CharacterDataManager.h"
#include "data/GridCreator.h"
#include "support/DataTest.h"

using enum ItemID;
using enum CharacterSide;

namespace {

// Each formation entry reads as an ID, then a column and a row after the @ sign.
constexpr std::string_view Levels = R"({
  "levelDatas": [{"level": 9, "formation": ["Enemy_Gan_1@0,4", "Enemy_Gan_7@1,4", "Enemy_Gan_2@2,4"]},
                 {"level": 11, "formation": ["Enemy_Gan_1@0,4", "Danh_Gan_4@1,4"]}],
  "levelBonusDatas": [{"level": 3, "formation": ["Danh_Xa_1@0,0", "Danh_Xa_1@1,0", "Danh_Xa_1@1,2", "Boss_meo_1@2,3"]},
                      {"level": 10, "formation": ["Boss_meo_1@2,4"]}],
  "levelChallengeDatas": [{"level": 1, "formation": ["MonsterDanhGan1@0,4", "MonsterDanhGan6@1,4"]}]})";

struct CharacterDataTest : DataTest {
    using Stats = std::pair<int, int>;

    CharacterDataTest() {
        Launch();
        // Assigns over the shared instance after Launch(), so the game's code sees these levels
        // too.
        GridCreator::Instance() = GridCreator(Json::Parse(Levels, "levels"));
    }

    static const CharacterData& Kind(ItemID id) { return *CharacterDataManager::Instance().Get(id); }
    static Stats Base(ItemID id) { return {Kind(id).baseHP, Kind(id).baseAtk}; }
    static Stats OnBoard(const CharacterData& kind, CharacterSide side) {
        const CharacterData fighter = kind.CreateInstance(side, 0);
        EXPECT_EQ(fighter.hp, fighter.maxHp);
        return {fighter.hp, fighter.GetTotalDmgLevel()};
    }

    // A kind with its own round numbers, apart from the catalogue, so that changes to the shipped
    // balance do not disturb the sums below.
    const CharacterData toy{
        Json::Parse(R"({"id": "Danh_Gan_1", "baseHP": 200, "baseAtk": 10, "attackRange": 2, "star": 1,
        "addGoldLevelup": 50, "level_unlock_require": 4,
        "effects": {"Attack": [{"delay": 0.2, "skin1": false}, {"delay": 0.4, "skin0": false}]}})",
                    "toy"),
        0};
};

TEST_F(CharacterDataTest, MapsAndTheBoostStrengthenOnlyThePlayer) {
    EXPECT_EQ(OnBoard(toy, Player), Stats(200, 10));
    user().Set(ToggleX2Dmg, 1);
    EXPECT_EQ(OnBoard(toy, Player), Stats(200, 20));
    shop().SetUnlockMap(shop_map_3);
    // Hit points gain 15% of 200, which is 30. The damage of 22 is twice 11, because the boost is
    // still on.
    EXPECT_EQ(OnBoard(toy, Player), Stats(230, 22));
    EXPECT_EQ(OnBoard(toy, Enemy), Stats(200, 10));
    user().Set(ToggleX2Dmg, 0);
    shop().SetUnlockMap(shop_map_1);
    // The bonus here is 5%: 10 hit points, but only half a point of attack, which is raised to a
    // whole one.
    EXPECT_EQ(OnBoard(toy, Player), Stats(210, 11)) << "a bonus is at least 1";
    shop().SetUnlockMap(mapBG_1);
    EXPECT_EQ(OnBoard(toy, Player), Stats(200, 10));
}

TEST_F(CharacterDataTest, ABossMatchesThePlayersFightersOfItsBonusLevel) {
    // At level 3 the three Danh_Xa_1 in the table make the boss equal to one Danh_Xa_2. Level 10
    // holds no toys to measure it against, so the boss gets 1 and 1.
    for (const auto& [level, stats] : {std::pair(3, Base(Danh_Xa_2)), {4, Base(Danh_Xa_3)}, {10, Stats(1, 1)}}) {
        user().Set(PlayingLevel, level);
        EXPECT_EQ(OnBoard(Kind(Boss_meo_1), Enemy), stats) << level;
    }
}

TEST_F(CharacterDataTest, TheHardestHitterLeadsAChallenge) {
    user().Set(playingLevelChallenge, 1);
    EXPECT_EQ(OnBoard(Kind(MonsterDanhGan6), Enemy), Base(MonsterDanhGan6));
    user().SetIsPlayChallengeMode(true);
    // A gremlin has no place in a merge order, so it adds nothing for one.
    EXPECT_EQ(OnBoard(Kind(MonsterDanhGan6), Enemy), Base(Enemy_Gan_7));
    EXPECT_EQ(OnBoard(Kind(MonsterDanhGan6), Player), Base(MonsterDanhGan6));
    EXPECT_EQ(OnBoard(Kind(MonsterDanhGan1), Enemy), Base(MonsterDanhGan1));

    // Without a record of its own the challenge is led by the fallback, which level 11 lends a toy of merge order 3.
    user().Set(playingLevelChallenge, 2);
    EXPECT_EQ(CharacterData::GetMaxIDChallengeLevel(), Danh_Gan_3);
    const auto [hp, attack] = Base(Danh_Gan_4);
    // Fifty hit points are added for each step of the merge order, 150 in all, while the attack is
    // taken over unchanged.
    EXPECT_EQ(OnBoard(Kind(Danh_Gan_3), Enemy), Stats(hp + 3 * 50, attack));
}

TEST_F(CharacterDataTest, AnInstanceHasItsOwnMovesFilteredByItsTier) {
    // Returns a reference and takes its argument as auto, so one helper gives write access to an
    // instance and read access to the const toy.
    const auto attack = [](auto& fighter) -> auto& {
        return fighter.GetAnimInfo(AnimID::Attack)->animDatas.front();
    };
    // Tiers 0 and 3 keep both effects; tiers 1 and 2 lose one each. The shared data must keep
    // both, as the later check on its second effect shows.
    for (const auto& [star, count] : {std::pair(0, 2u), {1, 1u}, {2, 1u}, {3, 2u}}) {
        const CharacterData fighter = toy.CreateInstance(Player, star);
        EXPECT_EQ(attack(fighter).effects.size(), count) << star;
    }

    CharacterData fighter = toy.CreateInstance(Player, 2);
    AnimData& own = attack(fighter);
    const AnimData& shared = attack(toy);
    own.SetTimeScale(2);
    EXPECT_EQ(own.duration, shared.duration / 2);
    EXPECT_EQ(own.animEvent, shared.animEvent / 2);
    // Scaling moves the clip's own times but not the delays of its effects.
    EXPECT_EQ(own.effects[0].delay, 0.2f);
    EXPECT_EQ(shared.effects[1].delay, 0.4f);
    // A clone takes the current, already scaled event time as its normal one.
    EXPECT_EQ(own.Clone().animEventNormal, own.animEvent);
    own.SetTimeScale(1);
    // Scaling starts from the normal values each time, so going back to 1 restores them exactly
    // and factors do not pile up.
    EXPECT_EQ(own.animEvent, shared.animEvent);

    EXPECT_FALSE(fighter.GetAnimInfo(AnimID::SongLai));
    EXPECT_THAT(log.errors, testing::StartsWith("Miss anim SongLai"));
}

TEST_F(CharacterDataTest, UpgradesRequireGoldLevelsOrAVideo) {
    const auto needs = [&](int level, UpgradeType type) {
        const UpgradeRequire require = toy.GetUpgradeRequire(level, type);
        // Gold, level and videos asked for, then whether the user can meet them all. A level of -1
        // means that none is required.
        return std::tuple(require[Gold], require[PlayingLevel], require[Ads], require.IsEnough());
    };
    user().Set(Gold, 1100);
    // The price is 1000 + 1 * 50 and 1100 gold would cover it; the missing level 4 is what makes
    // it fail.
    EXPECT_EQ(needs(1, UpgradeType::Unlock), std::tuple(1050, 4, 0, false));
    // The price of 1000 + 2 * 50 equals the gold at hand, and an exact match is enough.
    EXPECT_EQ(needs(2, UpgradeType::Level), std::tuple(1100, -1, 0, true));
    EXPECT_EQ(needs(5, UpgradeType::Evolve), std::tuple(0, -1, 1, false));
    // At level 10 the video is no longer asked for, which leaves nothing to fulfil.
    EXPECT_EQ(needs(10, UpgradeType::Evolve), std::tuple(0, -1, 0, true));
}

}  // namespace
