/*
 * Runs the designer checks on level data and compares the captured log with the messages expected,
 * mostly in full, so that an extra line fails a test as well as a missing one. Some data is
 * written inline and given to `GridCreator`, the rest comes from the designed levels and the
 * fixture files. The log keeps growing through a test, so it is cleared wherever the next check
 * must be seen alone.
 */
#include "BoardEditing.h"
#include "DesignerChecks.h"
#include "LevelFile.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

class DesignerChecksTest : public EngineTest {
protected:
    DesignerChecksTest() : EngineTest("assets") {}

    LogCapture log;
};

TEST_F(DesignerChecksTest, TheValidationDerivesTheTablesAndKeepsTheWorthGiven) {
    const Json file = Json::Parse(R"({
        "levelDatas": [{"level": 9, "formation": []}, {"level": 10, "formation": []}, {"level": 4, "formation": []}],
        "levelBonusDatas": [{"level": 42, "formation": ["Danh_Gan_1@0,1", "Boss_meo_1@2,4", "Danh_Xa_2@4,0"]}]
    })",
                                  "levels.json");
    GridCreator levels(file);
    // Of the levels 9, 10 and 4 just the 10 is left out, and 9 stays before 4 because nothing is
    // sorted.
    EXPECT_EQ(levels.newListLevelBoss.size(), 2u);
    EXPECT_EQ(levels.newListLevelBoss.at(0).level, 9) << "in record order";
    EXPECT_EQ(levels.newListLevelBoss.at(1).level, 4);
    // The order counts from zero: order 3 has the worth of the fourth fighter, as the next line
    // confirms.
    EXPECT_EQ(GridCreator::GoldOfMergeOrder(3), 5888);
    EXPECT_EQ(levels.GetGoldMerge(ItemID::Danh_Gan_4), 5888);
    // The bonus formation holds both sides, and the boss in it must not be listed among the
    // player's fighters.
    EXPECT_EQ(levels.listPlayerQuanID.at(0).playerQuanID, (std::vector{ItemID::Danh_Gan_1, ItemID::Danh_Xa_2}));

    const std::size_t worths = levels.goldMerge.size();
    // A value that no derivation would give, so that a `Validate` which overwrote it would be
    // noticed.
    levels.goldMerge.front().value = 1;
    // IDs are added without slots, so the two parallel lists no longer have the same length when
    // `Validate` runs.
    levels.levelBonusDatas.front().levelBonusDoiHinh.quanIDs.push_back(ItemID::Danh_Gan_2);
    levels.levelBonusDatas.front().levelBonusDoiHinh.quanIDs.push_back(ItemID::A);
    levels.Validate();
    EXPECT_EQ(log.errors, "Sai bonus level 42\nSai quan ID bonus level 42\n");
    // Deriving the worths again must not append a second set to the first.
    EXPECT_EQ(levels.goldMerge.size(), worths);
    EXPECT_EQ(levels.goldMerge.front().value, 1);
}

TEST_F(DesignerChecksTest, TheChecksFindFaultsInEachFile) {
    DesignerChecks::CheckDesignerData(std::filesystem::path(BUILD_DIR) / "assets/data/levels.json");
    EXPECT_EQ(log.errors, "") << "the designed data";

    DesignerChecks::CheckDesignerData(std::filesystem::path(FIXTURE_DIR) / "levels/faulty.json");
    EXPECT_EQ(log.errors,
              "Sai quan ID level 7\nLoi doi hinh enemy level 2\n"
              "Defend level 3 has no enemy in wave 2, but has some in wave 3\n");

    log.errors.clear();
    const std::filesystem::path malformed = std::filesystem::path(FIXTURE_DIR) / "levels/malformed.json";
    DesignerChecks::CheckDesignerData(malformed);
    // The indices count from zero, so this is the second fighter of the second record. It is the
    // only message: a file that cannot be read gets no further checks.
    EXPECT_EQ(log.errors, malformed.string() + ": levelDatas[1].formation[1]: (9, 4) is off the board\n");
}

TEST_F(DesignerChecksTest, WhatTheGameCannotPlayIsRefusedNamingTheFileTheLevelAndTheReason) {
    // The number in brackets is the record's index from zero, while the level is the number stored
    // in it: `levelBonusDatas[0]` holds level 3.
    const struct {
        const char* fixture;
        std::vector<std::string> errors;  // After the file's name.
    } cases[] = {
        {"no-normal-levels", {"levelDatas: has no level, but the game plays levels of this kind"}},
        {"empty-enemy",
         {"levelDatas[1]: level 1 has no enemy, so there is nothing to fight",
          "levelBonusDatas[0]: level 3 has no enemy in the enemy's rows, so there is nothing to fight",
          "levelChallengeDatas[0]: level 0 has no enemy, so there is nothing to fight"}},
        {"enemy-in-player-rows",
         {"levelDatas[0]: level 0 has the enemy Enemy_Xa_1 at (2, 1), in the player's rows",
          "levelDefendDatas[0]: level 0 has the enemy Enemy_Gan_1 at (0, 2), in the player's rows"}},
        {"level-twice",
         {"levelDatas[2]: level 1 is taken already by levelDatas[1], so this record is never played",
          "levelBonusDatas[1]: level 3 is taken already by levelBonusDatas[0], so this record is never played"}},
    };
    for (const auto& [fixture, errors] : cases) {
        SCOPED_TRACE(fixture);
        const std::filesystem::path file =
            std::filesystem::path(FIXTURE_DIR) / "levels" / fmt::format("{}.json", fixture);
        log.errors.clear();
        DesignerChecks::CheckDesignerData(file);
        std::string expected;
        for (const std::string& error : errors) expected += fmt::format("{}: {}\n", file.string(), error);
        EXPECT_EQ(log.errors, expected);
    }

    // A defend level without enemies is not stuck, but it is not played either.
    GridCreator levels(Json::Parse(R"({"levelDefendDatas": [{"level": 4, "formation": []}]})", "levels.json"));
    log.errors.clear();
    DesignerChecks::CheckPlayable(levels, "levels.json");
    // Only a part is matched, because this data has no normal levels either.
    EXPECT_THAT(log.errors, testing::HasSubstr("levels.json: levelDefendDatas[0]: level 4 has no enemy, so a level "
                                               "drawn at random is played in its place\n"));
}

TEST_F(DesignerChecksTest, OnlyTheRowsOfNoWaveAreFaultsOfADefendLevel) {
    // These are the edges of the bands that waves may use: 7 to 11, 17 to 21 and so on up to 47 to
    // 51, then 53 to 59. The second list has the edges of the gaps between them, such as 12 and
    // 16, and the single row 52.
    for (const int row : {7, 11, 17, 21, 27, 31, 37, 41, 47, 51, 53, 59})
        EXPECT_FALSE(BoardEditing::IsOutOfWaves(row)) << row;
    for (const int row : {12, 16, 22, 26, 32, 36, 42, 46, 52}) EXPECT_TRUE(BoardEditing::IsOutOfWaves(row)) << row;
}

}  // namespace
