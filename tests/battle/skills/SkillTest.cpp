/*
 * Casts the opening skills at dummies placed on board cells and compares the hits, the ice and the
 * ball's flight with fixed expectations. A skill takes part once Unlock has marked it in the
 * user's data, and Cast then starts whatever is unlocked. The user and the game manager are shared
 * singletons, so a test that casts several skills in turn has to lock each one again.
 */
#include "battle/Range.h"
#include "battle/board/Slot.h"
#include "battle/scene/GameManager.h"
#include "battle/scene/GameScene.h"
#include "battle/skills/OpeningSkills.h"
#include "battle/skills/Skill_BALL.h"
#include "battle/skills/Skill_ICE.h"

namespace {

class SkillTest : public Range {
protected:
    Dummy& EnemyOn(int2 cell) {
        const Ref<Slot> slot = GameManager::Instance()->board->SlotAt(cell);
        Dummy& enemy = Foe(slot->node().position());
        // Standing on the cell is not enough; the fighter is also told its slot, so both its
        // position and its slot name the same cell.
        enemy.fighter->slot = slot;
        return enemy;
    }
    static void Unlock(ItemID skill, int level = 1) {
        User::Instance().GetSkill(skill)->unlocked = true;
        User::Instance().GetSkill(skill)->currentLevel = level;
    }
    static void Cast() { GameScene::main()->skills->PLaySkillOnStart(); }
};

TEST_F(SkillTest, EachPicksItsTargetsAndDealsItsDamage) {
    // One alone in its row and column, then a row of two, of which the second heads a column of two.
    constexpr std::array<int2, 4> Cells{{{0, 3}, {1, 4}, {3, 4}, {3, 5}}};
    // At level 3, CAB strikes the row of two. GUN deals 220, five times 44, to the enemy where row
    // and column meet, and 44 to its neighbours in both. ICE gives everyone 10.
    const std::map<ItemID, std::array<std::vector<int>, 4>> cases{
        {ItemID::CAB, {{{}, {27}, {27}, {}}}},
        {ItemID::GUN, {{{}, {44}, {220}, {44}}}},
        {ItemID::ICE, {{{10}, {10}, {10}, {10}}}},
    };
    for (const auto& [skill, expected] : cases) {
        SCOPED_TRACE(EnumUtil::Name(skill));
        std::vector<const Dummy*> enemies;
        for (const int2 cell : Cells) enemies.push_back(&EnemyOn(cell));
        Unlock(skill, 3);
        Cast();
        Seconds(4);
        // Locked again so that the next case casts its own skill alone.
        User::Instance().GetSkill(skill)->unlocked = false;
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            EXPECT_EQ(enemies[i]->hits, expected[i]) << "enemy " << i;
            // Frees the cells, which the next case fills anew.
            enemies[i]->fighter->Kill();
        }
    }
}

TEST_F(SkillTest, TheBallBouncesFourTimesWithLessAndLessDamageAndLeaves) {
    // Indexed by the number of bounces so far. The first costs nothing, then the damage is halved
    // and rounded down: 150, 75, 37, 18.
    constexpr std::array DamageAfterBounces{150, 150, 75, 37, 18};
    const Rect field{{-1.5f, -2}, {8, 11}};
    std::vector<const Dummy*> enemies;
    for (int x = 0; x < 5; ++x) enemies.push_back(&EnemyOn({x, 4}));
    Unlock(ItemID::BALL);
    for (int cast = 0; cast < 12; ++cast) {
        Cast();
        const Ref<Skill_BALL> ball = *ILiveContent::Each<Skill_BALL>().begin();
        int bounces = 0;
        Vec2 place{0};
        // Bounces and place are copied in every round because the ball cannot be read once it has
        // gone; afterwards they hold its last values.
        for (; ball; Frames()) {
            bounces = ball->bounce;
            place = ball->node().position();
            // A fifth bounce would run past the table, and at() would throw.
            ASSERT_EQ(ball->dmg, DamageAfterBounces.at(bounces));
            // The ball may be outside the field before its first bounce and after its last, but
            // not in between.
            ASSERT_TRUE(bounces == 0 || bounces == 4 || field.Contains(place));
        }
        EXPECT_EQ(bounces, 4);
        EXPECT_GT(glm::distance(place, field.center()), 20);
    }
    EXPECT_EQ(GameScene::main()->waitDuration, 3);
    std::set<int> dealt;
    for (const Dummy* enemy : enemies) dealt.insert(enemy->hits.begin(), enemy->hits.end());
    EXPECT_THAT(dealt, testing::IsSupersetOf({150, 75}));
}

TEST_F(SkillTest, TheBlastFreezesHalfAndTheIceGoesWithItsFighter) {
    for (int x = 0; x < 5; ++x) EnemyOn({x, 4}).fighter->ChangeState(BaseCharacter::State::Start);
    Unlock(ItemID::ICE);
    Cast();
    Seconds(2);
    const auto blocks = ILiveContent::GetAll<Skill_ICE>();
    // Half of five is rounded down to two.
    ASSERT_EQ(blocks.size(), 2);
    // The ice hangs below its fighter's node, so the fighter is found through the parents. Its
    // death has to remove the ice at once, with no frame in between.
    blocks[0]->node().GetInParents<MainCharacter>()->SetHp(0);
    EXPECT_FALSE(blocks[0]);
    EXPECT_TRUE(blocks[1]);
    Seconds(3);
    EXPECT_FALSE(blocks[1]);
}

TEST_F(SkillTest, TheBlastSkipsEnemiesThatHaveGone) {
    const Dummy* enemies[] = {&EnemyOn({0, 4}), &EnemyOn({1, 4})};
    Unlock(ItemID::ICE);
    Cast();
    Seconds(1.1);
    // The enemies vanish after the cast but before any ice is looked for, so the blast meets
    // targets that no longer exist.
    for (const Dummy* enemy : enemies) enemy->fighter->Kill();
    Seconds(1);
    EXPECT_EQ(ILiveContent::Count<Skill_ICE>(), 0);
}

TEST_F(SkillTest, NothingIsCastWithoutAnEnemyOrInADuel) {
    Unlock(ItemID::CAB);
    Cast();
    EnemyOn({0, 4});
    GameManager::isPlayingPvP = true;
    Cast();
    // The flag is static and would otherwise still be set after the test.
    GameManager::isPlayingPvP = false;
    EXPECT_EQ(ILiveContent::Count<SkillActor>(), 0);
}

}  // namespace
