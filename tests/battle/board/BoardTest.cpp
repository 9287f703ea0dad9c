/*
 * Loads levels with chosen saves and enemy line-ups, then checks who stands on the board and
 * where. The fixture's user and the level tables are filled in first, because Load reads them when
 * it sets up the scene.
 */
#include "data/GridCreator.h"
#include "data/ItemType.h"
#include "support/MergeTest.h"

using enum ItemID;
using testing::ElementsAre, testing::IsEmpty;

namespace {

using Boards = MergeTest;

// A scale of exactly 1 counts as normal size, so only fighters scaled up along x are found.
int EnlargedEnemies() {
    const auto enlarged = [](const MainCharacter* fighter) { return fighter->node().localScale().x > 1; };
    return std::ranges::count_if(MainCharacter::Living(CharacterSide::Enemy), enlarged);
}

TEST_F(Boards, TheDeadReturnToTheirCellOrTheirRowsWhileThereIsRoom) {
    // Danh_Xa_2 finds its cell {3, 1} free. The other two want {0, 0}, which is taken, so the
    // melee one lands in row 2, past the occupied {0, 2}, and the ranged one in row 1. The None
    // entry at {1, 1} adds no fighter.
    user().GetListDeadHeroID() = {{Danh_Xa_2, {3, 1}}, {Danh_Gan_2, {0, 0}}, {Danh_Xa_3, {0, 0}}};
    Load(1, {{Danh_Gan_1, {0, 0}}, {None, {1, 1}}, {Danh_Gan_1, {0, 2}}});
    EXPECT_EQ(Formation(), (Placed{{Danh_Gan_1, {0, 0}},
                                   {Danh_Gan_1, {0, 2}},
                                   {Danh_Xa_2, {3, 1}},
                                   {Danh_Gan_2, {1, 2}},
                                   {Danh_Xa_3, {0, 1}}}));
    EXPECT_THAT(user().GetListDeadHeroID(), IsEmpty());

    user().GetListDeadHeroID() = {{Danh_Xa_2, {0, 0}}, {Danh_Xa_3, {0, 0}}};
    // Fourteen fighters leave one of the fifteen cells. The first in the list gets it, though it
    // is ranged and the cell is in row 2; the second stays listed with its old cell.
    Load(1, Crowd(Danh_Gan_1, 14));
    EXPECT_EQ(Formation().back(), std::pair(Danh_Xa_2, int2{4, 2}));
    EXPECT_THAT(user().GetListDeadHeroID(), ElementsAre(DeadHero{Danh_Xa_3, {0, 0}}));
}

TEST_F(Boards, ABossLevelEnlargesOneOfItsStrongestAndAChallengeAllOfThem) {
    GridCreator& levels = GridCreator::Instance();
    // Two Enemy_Gan_3 tie for strongest, which tells "one of them" (level 9) from "all of them"
    // (challenge).
    const DoiHinh enemies{{Enemy_Gan_1, Enemy_Gan_3, Enemy_Gan_3}, {{0, 3}, {1, 3}, {2, 3}}};
    levels.levelDatas[8].doiHinh = levels.levelDatas[9].doiHinh = enemies;
    levels.levelChallengeDatas[0].levelChallengeDoiHinh = enemies;

    Load(8);
    EXPECT_EQ(EnlargedEnemies(), 0);
    Load(9);
    EXPECT_EQ(EnlargedEnemies(), 1);
    // The flag has to be set before Load. Level 8 enlarged nobody a moment ago, so the two found
    // now come from the challenge.
    GameManager::isPlayingChallenge = true;
    Load(8);
    EXPECT_EQ(EnlargedEnemies(), 2);
}

TEST_F(Boards, ADuelOpponentMirrorsTheFormationAndCanBeReached) {
    const struct {
        Placed formation;
        int fewest, most;
    } cases[] = {{Crowd(Danh_Gan_1, 1), 1, 2}, {Crowd(Danh_Gan_5, 15), 13, 15}, {Crowd(Danh_Xa_10, 8), 6, 9}};
    for (const auto& [formation, fewest, most] : cases) {
        GameManager::isPlayingPvP = true;
        Load(8, formation);
        const ItemID own = formation.front().first;
        const std::vector<ItemID> rivals = scene().enemyQuanIDs();
        EXPECT_THAT(std::ssize(rivals), testing::AllOf(testing::Ge(fewest), testing::Le(most)));
        EXPECT_THAT(rivals, testing::Each(testing::AnyOf(own, ItemType::NextMerge(own), ItemType::PerviousMerge(own))));
        EXPECT_EQ(std::ranges::distance(MainCharacter::Living(CharacterSide::Enemy)), std::ssize(rivals));
        // While their rows have room, mirrored ranged fighters stand in rows 7 and 8; an extra fighter may stand
        // anywhere above row 5.
        const auto extras = std::max<std::ptrdiff_t>(0, std::ssize(rivals) - std::ssize(formation));
        std::ptrdiff_t outOfPlace = 0;
        for (const MainCharacter* rival : MainCharacter::Living(CharacterSide::Enemy)) {
            const int row = rival->slot->position().y;
            EXPECT_GE(row, 6);
            // Only ranged rivals can be out of place. If 8 fighters meet 9 rivals, one may stand
            // in row 6; with 8 or fewer rivals, none may.
            outOfPlace += ItemType::IsRange(own) && row < 7;
        }
        EXPECT_LE(outOfPlace, extras);

        // Fighting each duel to its end shows that the two sides can reach each other from these
        // rows.
        scene().WaitOnStart();
        Until([] { return battle().HasEnded(); });
    }
}

}  // namespace
