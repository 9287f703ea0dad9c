/*
 * Lets fighters with special attacks loose on dummies and checks who is hit, how often and for how
 * much, also when the target or the attacker is lost midway. StartAttacker fixes the damage and
 * starts the fighter, and UntilPlaying follows its progress by the current animation. The last two
 * tests build a skill task by hand, set it up and run its routine directly, without starting the
 * fighter.
 */
#include "battle/Range.h"
#include "battle/fighter/CharacterAnim.h"
#include "battle/projectiles/SkillUltimateBullet.h"
#include "battle/tasks/special/CharacterSkillTask.h"
#include "battle/tasks/special/CharacterUltimateSkill.h"

using testing::ElementsAre;

namespace {

// Divides evenly by neither 2 nor 3, so the expected numbers show how shares are rounded: a half
// is 50, a third 33 and two thirds 67.
constexpr int Damage = 101;

class SpecialAttackTest : public Range {
protected:
    MainCharacter& StartAttacker(ItemID id) {
        MainCharacter& attacker = *Friend(id, {3.5f, 0}).fighter;
        // The damage is replaced before the start, so the very first attack already uses it.
        attacker.anim->GetAnimData(AnimID::Attack).dmg = Damage;
        attacker.ChangeState(BaseCharacter::State::Start);
        return attacker;
    }
    void UntilPlaying(const MainCharacter& fighter, AnimID move) {
        Until([&] { return fighter.anim->curAnimID == move; });
    }
};

TEST_F(SpecialAttackTest, OneCycleOfEachDealsItsDamage) {
    // The target, then one close behind it, then one far out on each flank.
    constexpr std::array<Vec2, 4> Places{{{3.5f, 5}, {3.5f, 6.4f}, {0.6f, 7}, {5.4f, 7}}};
    // Lists follow the order of Places, and a place left out expects no hit. J strikes the target
    // and both flanks but not the one behind; V strikes the target three times.
    const std::map<ItemID, std::array<std::vector<int>, 4>> cases{
        {ItemID::I, {{{101}}}},      {ItemID::J, {{{101}, {}, {101}, {101}}}},
        {ItemID::L, {{{101}}}},      {ItemID::T, {{{67}, {67}}}},
        {ItemID::U, {{{101}}}},      {ItemID::V, {{{33, 33, 33}}}},
        {ItemID::W, {{{50}, {50}}}},
    };
    for (const auto& [id, expected] : cases) {
        SCOPED_TRACE(EnumUtil::Name(id));
        std::vector<const Dummy*> enemies;
        for (const Vec2 place : Places) enemies.push_back(&Foe(place));
        MainCharacter& attacker = StartAttacker(id);
        UntilPlaying(attacker, AnimID::Attack);
        // From Attack back to Idle is one full cycle. Killing the attacker there prevents a second
        // one.
        UntilPlaying(attacker, AnimID::Idle);
        attacker.Kill();
        // Leaves time for projectiles still in the air to land before the hits are read.
        Seconds(2);
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            EXPECT_EQ(enemies[i]->hits, expected[i]) << "enemy " << i;
            enemies[i]->fighter->Kill();
        }
    }
}

TEST_F(SpecialAttackTest, EachMovesOnWhenItsTargetVanishesInTheWindUp) {
    for (const ItemID id : {ItemID::I, ItemID::J, ItemID::L, ItemID::T, ItemID::V, ItemID::W}) {
        SCOPED_TRACE(EnumUtil::Name(id));
        // About 4.7 from the attacker, against 8.4 for the other, so this is the nearer target.
        const Dummy& first = Foe({1, 4});
        const Dummy& next = Foe({6, 8});
        MainCharacter& attacker = StartAttacker(id);
        UntilPlaying(attacker, AnimID::Attack);
        // The attack animation has just begun, so the target is lost before the blow.
        first.fighter->Kill();
        Until([&] { return !next.hits.empty(); });
        attacker.Kill();
        next.fighter->Kill();
        Seconds(2);
    }
}

TEST_F(SpecialAttackTest, TheOrbStillFliesWhenItsMakerFallsInTheWindUp) {
    const Dummy& enemy = Foe({3.5f, 5});
    MainCharacter& attacker = StartAttacker(ItemID::L);
    // Keeps a friend on the field once the attacker has fallen.
    Friend(ItemID::Danh_Gan_1, {0, 0});
    UntilPlaying(attacker, AnimID::Attack);
    // The orb must fly and deal the full damage although its maker dies at the start of the
    // attack.
    attacker.SetHp(0);
    Seconds(1);
    EXPECT_THAT(enemy.hits, ElementsAre(Damage));
}

TEST_F(SpecialAttackTest, AVolleyNeedsATargetAndAMove) {
    const Dummy& enemy = Foe({3.5f, 5});
    MainCharacter& hero = *Friend(ItemID::Danh_Gan_1, {3.5f, 0}).fighter;
    hero.data->bulletID = ItemID::Arrow;
    auto& task = hero.node().AddChild("Skill").Add<CharacterSkillTask>();
    task.Setup(hero);
    task.boneTay = hero.boneBung;
    // Without a target the routine ends on its first step.
    EXPECT_FALSE(task.Doing().Step());
    task.SetTarget(enemy.fighter);
    // A target alone is not enough: the fighter has no move to play for the way it faces, so the
    // routine ends again. Turning it to Len changes that.
    EXPECT_FALSE(task.Doing().Step());

    hero.anim->SetDirection(Direction::Len);
    task.StartRoutine(task.Doing());
    Seconds(6);
    const int dmg = hero.anim->GetAnimData(AnimID::Skill).dmg;
    // One or two arrows may strike, but each with the full damage of the move.
    EXPECT_THAT(enemy.hits, testing::AnyOf(ElementsAre(dmg), ElementsAre(dmg, dmg)));
}

TEST_F(SpecialAttackTest, TheUltimateDropsAGrowingProjectileThatStrikesAllItFallsOn) {
    const Dummy& target = Foe({3.5f, 5});
    const Dummy& beside = Foe({3.8f, 5});
    const Dummy& apart = Foe({0.5f, 5});
    MainCharacter& hero = *Friend(ItemID::Danh_Gan_1, {3.5f, 0}).fighter;
    hero.data->ultimateBullet = ItemID::SpiderMan_Bullet;
    auto& task = hero.node().AddChild("Ultimate").Add<CharacterUltimateSkill>();
    task.Setup(hero);
    // No fighter has the move yet; the task keeps the one it is given while the fighter faces sideways.
    AnimData move = hero.anim->GetAnimData(AnimID::Attack);
    move.dmg = 9;
    // The task keeps a pointer to this local copy, so the copy has to live as long as the routine
    // runs.
    task.move = &move;
    task.SetTarget(target.fighter);
    task.StartRoutine(task.Doing());

    Until([] { return ILiveContent::Count<SkillUltimateBullet>() > 0; });
    const Ref<SkillUltimateBullet> drop = ILiveContent::GetAll<SkillUltimateBullet>().front();
    EXPECT_NEAR(drop->node().position().y, 20, 0.5);
    const float seed = drop->node().localScale().x;
    Until([&] { return !target.hits.empty(); });
    // The hero goes after the first hit, and the projectile has to survive that, as its scale is
    // read on the next line.
    hero.Kill();
    EXPECT_GT(drop->node().localScale().x, seed);
    Seconds(0.5);
    EXPECT_THAT(target.hits, ElementsAre(9));
    // Standing 0.3 beside the target, this one is struck as well, once and with the same damage;
    // the one 3 away is not.
    EXPECT_THAT(beside.hits, ElementsAre(9));
    EXPECT_THAT(apart.hits, testing::IsEmpty());
    Seconds(1);
    EXPECT_FALSE(drop) << "it lies a moment where it fell, then goes";
}

}  // namespace
