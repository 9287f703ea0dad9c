#include "defend/DefendMapManager.h"
#include "support/MergeTest.h"

using enum ItemID;

namespace {

using DefendBoard = MergeTest;

/// The fighters of one side that stand on the defend board (the game scene has a board of its own), as (id, cell,
/// scale) in the order they were set up.
std::vector<std::tuple<ItemID, int2, float>> OnBoard(CharacterSide side = CharacterSide::Enemy) {
    std::vector<std::tuple<ItemID, int2, float>> fighters;
    for (const MainCharacter* fighter : MainCharacter::Living(side)) {
        if (!fighter->slot->node().GetInParents<DefendModeLevelPrefab>()) continue;
        fighters.emplace_back(fighter->id, fighter->slot->position(), fighter->node().localScale().x);
    }
    return fighters;
}

TEST_F(DefendBoard, EachBandEntersAsAWaveMovedTowardsThePlayer) {
    LevelData level{.level = 7};
    const int rows[] = {9, 19, 29, 39, 49, 55};
    for (int x = 0; const int row : rows) {
        level.doiHinh.Add(x % 2 ? Enemy_Xa_1 : Enemy_Gan_1, {x % 5, row});
        ++x;
    }
    user().Set(PlayingLevelDefendMode, 2);

    DefendModeLevelPrefab& board = MapManager::GenerateLevelDefendPrefab();
    board.SpawnEnemyData(level);
    EXPECT_EQ(board.allEnemy, 6);
    EXPECT_EQ(board.allWaveInLevel, 6);
    EXPECT_EQ(board.WaveLabel(), "LEVEL 3 - Wave 1/6");
    EXPECT_THAT(OnBoard(), testing::ElementsAre(std::tuple(Enemy_Gan_1, int2{0, 9}, 1.f)));

    // Each row of the table lands where its band's shift puts it; the last comes at double size.
    const std::tuple<ItemID, int2, float> entering[] = {
        {Enemy_Xa_1, {1, 15}, 1.f},  {Enemy_Gan_1, {2, 16}, 1.f}, {Enemy_Xa_1, {3, 16}, 1.f},
        {Enemy_Gan_1, {4, 16}, 1.f}, {Enemy_Xa_1, {0, 20}, 2.f},
    };
    for (int wave = 1; const auto& enemy : entering) {
        board.SpawnNextWave();
        EXPECT_EQ(board.Wave, wave);
        EXPECT_EQ(board.EnemyInWave, wave + 1);
        EXPECT_EQ(OnBoard().back(), enemy) << "wave " << wave;
        ++wave;
    }

    // Past the last band nothing enters and the label stays on the last wave.
    board.SpawnNextWave();
    EXPECT_EQ(board.Wave, DefendModeLevelPrefab::LastWave);
    EXPECT_EQ(std::ssize(OnBoard()), 6);
    EXPECT_EQ(board.WaveLabel(), "LEVEL 3 - Wave 6/6");

    // With every enemy counted off, no wave is tried at all.
    board.allEnemy = 0;
    board.SpawnNextWave();
    EXPECT_EQ(board.Wave, DefendModeLevelPrefab::LastWave);
}

TEST_F(DefendBoard, ALevelThatEndsEarlyCountsItsBandsAndTheFormationComesBack) {
    user().doiHinh() = {};
    user().doiHinh().Add(Danh_Gan_3, {2, 2});
    user().GetListDeadHeroID() = {{Danh_Xa_2, {0, 0}}};
    LevelData level;
    level.doiHinh.Add(Enemy_Gan_1, {2, 8});
    level.doiHinh.Add(Enemy_Gan_1, {2, 28});

    DefendModeLevelPrefab& board = MapManager::GenerateLevelDefendPrefab();
    board.SpawnEnemyData(level);
    EXPECT_EQ(board.allWaveInLevel, 3);
    EXPECT_EQ(Formation(), (Placed{{Danh_Gan_3, {2, 2}}, {Danh_Xa_2, {0, 0}}}));
    EXPECT_EQ(std::ssize(OnBoard(CharacterSide::Player)), 2);

    // The second band is empty, so it is passed over for the third, and then nothing is left.
    board.SpawnNextWave();
    EXPECT_EQ(board.Wave, 2);
    EXPECT_EQ(OnBoard().back(), std::tuple(Enemy_Gan_1, int2{2, 15}, 1.f));
    EXPECT_EQ(board.WaveLabel(), "LEVEL 1 - Wave 3/3");
    board.SpawnNextWave();
    EXPECT_EQ(board.Wave, 2);
    EXPECT_EQ(std::ssize(OnBoard()), 2);

    // The editor can save a level with no enemies at all; it brings none and breaks nothing.
    const LevelData empty;
    DefendModeLevelPrefab& bare = MapManager::GenerateLevelDefendPrefab();
    bare.SpawnEnemyData(empty);
    bare.SpawnNextWave();
    EXPECT_EQ(bare.allEnemy, 0);
    EXPECT_EQ(bare.Wave, 0);
}

}  // namespace
