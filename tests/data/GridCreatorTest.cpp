/*
 * Checks the tables built from the level and fighter data: values derived from the loaded data,
 * the merge order of fighters, and the refusal of faulty files. The first two tests ask the shared
 * GridCreator and the static ItemType functions. The last one builds its own JSON, hands it to
 * Complaint and compares the text of the refusal, which names the file and the path to the field.
 */
#include "data/CharacterDataManager.h"
#include "data/GridCreator.h"
#include "data/ItemType.h"
#include "engine/Resources.h"
#include "support/DataTest.h"

using testing::HasSubstr;

namespace {

using GridCreatorTest = DataTest;

/// The message with which a file is rejected.
template <class Asset>
std::string Complaint(const Json& file) {
    // Only an AssetError becomes text; another kind of exception would leave the function and fail
    // the test. An empty result therefore means that the file was accepted.
    try {
        Asset asset(file);
    } catch (const engine::AssetError& error) {
        return error.what();
    }
    return "";
}

TEST_F(GridCreatorTest, TheLevelDatabaseDerivesItsTables) {
    const GridCreator& levels = GridCreator::Instance();
    EXPECT_EQ(log.errors, "");
    EXPECT_EQ(levels.newListLevelBoss.at(1).level, 9);
    EXPECT_EQ(levels.GetGoldMerge(ItemID::Danh_Xa_1), 288);
    EXPECT_EQ(levels.GetGoldMerge(ItemID::Danh_Gan_4), 5888);
    EXPECT_EQ(levels.GetGoldMerge(ItemID::Enemy_Gan_4), 288) << "a gremlin has no place in a merge order";
    EXPECT_EQ(levels.listPlayerQuanID.size(), levels.levelBonusDatas.size());
    EXPECT_FALSE(levels.GetLevelData(-1));

    // Only the completion of level 3 is set, so its reward must still read as unclaimed: the two
    // flags are kept apart.
    GridCreator::SetLevelBossComplete(3);
    Restart();
    EXPECT_TRUE(GridCreator::GetLevelBossComplete(3));
    EXPECT_FALSE(GridCreator::GetUserClaimChallengeReward(3));
}

TEST_F(GridCreatorTest, FightersMergeAlongTheirOrder) {
    using enum ItemID;
    // None marks an end of the order. The links need not be mutual: Enemy_Gan_5 leads to
    // Danh_Gan_1, whose own previous fighter is None.
    const std::array<ItemID, 3> cases[] = {{None, Danh_Gan_1, Danh_Gan_2},  {Danh_Xa_1, Danh_Xa_2, Danh_Xa_3},
                                           {Danh_Gan_9, Danh_Gan_10, None}, {None, Enemy_Gan_5, Danh_Gan_1},
                                           {None, Boss_meo_1, None},        {None, Danh_Gan_End, None}};
    for (const auto& [previous, id, next] : cases) {
        EXPECT_EQ(ItemType::PerviousMerge(id), previous) << EnumUtil::Name(id);
        EXPECT_EQ(ItemType::NextMerge(id), next) << EnumUtil::Name(id);
    }
    // Channels are capped at 1 and then cut to whole numbers: 2 gives FF, 0.5 * 255 = 127.5 gives
    // 7F, and 0.02 * 255 = 5.1 gives 05. Alpha is left out.
    EXPECT_EQ(ItemType::ToRGBHex({2, 0.5f, 0.02f, 1}), "#FF7F05");
}

TEST_F(GridCreatorTest, FaultsAreReportedWithTheirFileAndField) {
    // The fixed first placement occupies (0, 4), so the one under test has index 1 and can collide
    // with it. Doubled braces are fmt's escape for single ones.
    const auto levelWith = [](std::string_view placement) {
        return Json::Parse(
            fmt::format(R"({{"levelDatas": [{{"level": 2, "formation": ["Enemy_Xa_1@0,4", "{}"]}}]}})", placement),
            "levels.json");
    };
    for (const auto& [placement, problem] : {std::pair("Enemy_Gan_1@2", "expected a placement"),
                                             {"Enemy_Gan_1@2,4x", "expected a placement"},
                                             {"Gold@2,4", "Gold is not a fighter"},
                                             {"Enemy_Gan_1@2,9", "(2, 9) is off the board"},
                                             {"Enemy_Gan_1@0,4", "(0, 4) is taken"}}) {
        EXPECT_THAT(Complaint<GridCreator>(levelWith(placement)),
                    HasSubstr(fmt::format("levels.json: levelDatas[0].formation[1]: {}", problem)));
    }
    // This id does not stop the load; it is only logged. As the log is compared whole, the
    // refusals above must have logged nothing.
    EXPECT_EQ(Complaint<GridCreator>(levelWith("A@1,4")), "");
    EXPECT_EQ(log.errors, "Sai quan ID level 2\n");

    const Json misplaced =
        Json::Parse(R"({"bossesData": {"fighters": [{"id": "A", "baseHP": 1, "baseAtk": 1}]}})", "f");
    EXPECT_EQ(Complaint<CharacterDataManager>(misplaced.Over(Resources::LoadData("fighters"))),
              "f: bossesData.fighters[0].id: belongs in another list");
}

}  // namespace
