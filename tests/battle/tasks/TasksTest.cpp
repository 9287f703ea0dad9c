/*
 * Lets real fighters act on their own tasks in an arena and watches positions, health and
 * animations. The OnStartGame event starts whoever is on the field, while ChangeState starts a
 * single fighter and leaves the others standing. Until waits for a condition and Seconds lets a
 * fixed time pass, after which the outcome is read. The static CurrentMode is set before spawning,
 * as normal and defend mode make fighters behave differently.
 */
#include "battle/fighter/Arena.h"
#include "battle/fighter/DmgItem.h"
#include "battle/projectiles/Bullet.h"
#include "battle/scene/BattleManager.h"
#include "battle/skills/Skill_ICE.h"

namespace {

class TasksTest : public Arena {
protected:
    static float Distance(Ref<MainCharacter> a, Ref<MainCharacter> b) {
        return glm::distance(a->node().position(), b->node().position());
    }
    static bool Unhurt(Ref<MainCharacter> fighter) { return fighter->data->hp == fighter->data->maxHp; }
};

TEST_F(TasksTest, MeleeFightersMeetAndTheStrongerIsLeft) {
    const Ref<MainCharacter> hero = Spawn(ItemID::Danh_Gan_2, Player, {3.5f, 0});
    const Ref<MainCharacter> enemy = Spawn(ItemID::Enemy_Gan_1, Enemy, {3.5f, 8});
    GameEvent::OnStartGame.Invoke();
    Until([&] { return !Unhurt(enemy); });
    EXPECT_LE(Distance(hero, enemy), 1.4f);
    // Until stops at the first loss of health, so the difference is exactly one blow.
    EXPECT_EQ(enemy->data->maxHp - enemy->data->hp, hero->data->GetTotalDmgLevel());
    EXPECT_NE(hero->anim->direction(), enemy->anim->direction());
    Until([&] { return !enemy; });
    EXPECT_TRUE(hero->IsLiving());
    // The winner was hurt too, which shows that the enemy fought back.
    EXPECT_FALSE(Unhurt(hero));
}

TEST_F(TasksTest, ARangedFighterShootsFromItsPlaceAtTheNearestFirst) {
    const Ref<MainCharacter> hero = Spawn(ItemID::Danh_Xa_3, Player, {3.5f, 0});
    const Ref<MainCharacter> far = Spawn(ItemID::Enemy_Xa_1, Enemy, {7, 8});
    // Spawned last but nearest, about 6.5 away against 8.7, so the order of spawning cannot
    // explain the choice.
    const Ref<MainCharacter> near = Spawn(ItemID::Enemy_Xa_1, Enemy, {1, 6});
    // The enemies are not started, so they neither move nor shoot.
    hero->ChangeState(State::Start);
    Until([&] { return !near->IsLiving(); });
    EXPECT_TRUE(Unhurt(far));
    Until([&] { return !far; });
    EXPECT_THAT(hero->node().position(), IsNear(Vec3(3.5f, 0, 0)));
}

TEST_F(TasksTest, ATargetMayVanishAtAnyMoment) {
    for (const GameMode mode : {GameMode::NormalMode, GameMode::DefendMode}) {
        BaseScene::CurrentMode = mode;
        for (const ItemID id : {ItemID::Enemy_Gan_1, ItemID::Enemy_Xa_1}) {
            // Breaks off the hunt after 1, 8, 15 and so on up to 113 frames, which catches the
            // hunter walking, aiming or striking. With two modes and two hunters this makes 68
            // hunts.
            for (int frames = 1; frames < 120; frames += 7) {
                const Ref<MainCharacter> target = Spawn(ItemID::Danh_Gan_5, Player, {2, 2});
                const Ref<MainCharacter> hunter = Spawn(id, Enemy, {3, 5});
                hunter->ChangeState(State::Start);
                Frames(frames);
                target->DestroyObj();
                const Ref<MainCharacter> next = Spawn(ItemID::Danh_Gan_5, Player, {5, 4});
                // The hunter must let go of the lost target and hurt the new one; one stuck on the
                // old target would never end this wait.
                Until([&] { return !Unhurt(next); });
                next->DestroyObj();
                hunter->DestroyObj();
            }
        }
    }
}

TEST_F(TasksTest, WinnersCheerWhereTheyStandEvenIfTheOthersAreAlive) {
    const Ref<MainCharacter> hero = Spawn(ItemID::Danh_Gan_1, Player, {0, 0});
    const Ref<MainCharacter> enemy = Spawn(ItemID::Enemy_Gan_1, Enemy, {7, 8});
    GameEvent::OnStartGame.Invoke();
    Seconds(0.5);
    // False means that the player has lost, so the enemy is the one to cheer.
    GameEvent::OnEndGame.Invoke(false);
    // A few frames let the running tasks give way before the place is noted.
    Frames(3);
    EXPECT_EQ(hero->GetState(), State::Start);
    const Vec3 place = enemy->node().position();
    Seconds(8);
    EXPECT_THAT(enemy->node().position(), IsNear(place));
    EXPECT_EQ(enemy->anim->curAnimID, AnimID::Victory);
    EXPECT_EQ(hero->anim->curAnimID, AnimID::Idle);
    EXPECT_TRUE(Unhurt(enemy));
}

TEST_F(TasksTest, AStunHoldsAFighterUntilItThawsOrDies) {
    // Gives the enemy something to walk towards, down from y 8 to y 0.
    Spawn(ItemID::Danh_Gan_1, Player, {0, 0});
    const Ref<MainCharacter> enemy = Spawn(ItemID::Enemy_Gan_1, Enemy, {7, 8});
    BaseCharacterController& controller = ControllerOf(enemy);
    enemy->ChangeState(State::Start);
    const auto stun = [&] {
        // The controller's own stun task is handed in as a trigger, and the same object is used
        // again for the second stun.
        controller.AddTriggerTask(*controller.stunTask);
        Frames(4);
        EXPECT_EQ(ILiveContent::Count<Skill_ICE>(), 1);
    };

    stun();
    const Vec3 place = enemy->node().position();
    // With the four frames before it, this ends shortly before the thaw; 0.6 seconds later the
    // enemy has to be walking again.
    Seconds(2.8);
    EXPECT_THAT(enemy->node().position(), IsNear(place));
    Seconds(0.6);
    EXPECT_LT(enemy->node().position().y, place.y);

    stun();
    enemy->SetHp(0);
    Frames(4);
    EXPECT_EQ(ILiveContent::Count<Skill_ICE>(), 0);
    EXPECT_EQ(enemy->anim->curAnimID, AnimID::Die);
    // Dying while frozen must also bring the skeleton back to normal speed, or the death animation
    // would not play as usual.
    EXPECT_EQ(enemy->anim->skeleton->timeScale, 1);
}

TEST_F(TasksTest, InTheDefendModeThePlayerHoldsAndEvenRangedEnemiesComeClose) {
    BaseScene::CurrentMode = GameMode::DefendMode;
    const Ref<MainCharacter> hero = Spawn(ItemID::Danh_Gan_5, Player, {3.5f, 0});
    const Ref<MainCharacter> enemy = Spawn(ItemID::Enemy_Xa_3, Enemy, {1, 14});
    GameEvent::OnStartGame.Invoke();
    // Either side may strike first, so the wait ends with the hero's first wound or the enemy's
    // death.
    Until([&] { return !Unhurt(hero) || !enemy->IsLiving(); });
    EXPECT_LE(Distance(hero, enemy), 1.4f);
    EXPECT_THAT(hero->node().position(), IsNear(Vec3(3.5f, 0, 0)));
    // Neither arrows nor thrown damage items are about, so the ranged enemy fights hand to hand
    // here.
    EXPECT_EQ(ILiveContent::Count<Bullet>() + ILiveContent::Count<DmgItem>(), 0);
}

TEST_F(TasksTest, ShotsLeanAsTheFightersOfTheModeDo) {
    constexpr Vec3 IntoTheScreen{0, 0, 1};
    for (const GameMode mode : {GameMode::NormalMode, GameMode::DefendMode}) {
        BaseScene::CurrentMode = mode;
        const Ref<MainCharacter> hero = Spawn(ItemID::Danh_Xa_1, Player, {1, 0});
        const Ref<MainCharacter> enemy = Spawn(ItemID::Enemy_Gan_5, Enemy, {5, 8});
        hero->ChangeState(State::Start);
        Until([] { return ILiveContent::Count<Bullet>() > 0; });
        const Node& shot = ILiveContent::GetAll<Bullet>().front()->node();
        // Compares just the axis into the screen. The turn around that axis is the aim, which
        // differs with the target and is checked next.
        EXPECT_THAT(shot.rotation() * IntoTheScreen, IsNear(BattleManager::Tilt() * IntoTheScreen));
        // The target lies 4 across and 8 up, so the arrow's own x axis should rise by about 0.89
        // of its length.
        EXPECT_GT((shot.rotation() * Vec3(1, 0, 0)).y, 0.5f) << "it still points at its target";
        hero->DestroyObj();
        enemy->DestroyObj();
        // Clears the old arrows, or the next round would find one of them at once instead of a new
        // shot.
        ILiveContent::KillEverything();
    }
}

TEST_F(TasksTest, ADefenderThatIsCarriedHoldsItsFire) {
    BaseScene::CurrentMode = GameMode::DefendMode;
    const Ref<MainCharacter> hero = Spawn(ItemID::Danh_Xa_1, Player, {3.5f, 0});
    const Ref<MainCharacter> enemy = Spawn(ItemID::Enemy_Gan_5, Enemy, {3.5f, 11});
    BaseCharacterController& controller = ControllerOf(hero);
    hero->ChangeState(State::Start);
    // Long enough to shoot if the enemy were in range; at 11 away it is not.
    Seconds(3);
    EXPECT_TRUE(Unhurt(enemy)) << "out of range";

    controller.AddTriggerTask(*controller.pickUpTask);
    // Moved to 9 away, which is within range, as the last step shows. For now the pick-up task
    // alone holds the fire.
    enemy->node().SetPosition({3.5f, 9, 0});
    Seconds(3);
    EXPECT_TRUE(Unhurt(enemy));
    controller.AddTriggerTask(*controller.continueTask);
    Seconds(3);
    EXPECT_FALSE(Unhurt(enemy));
}

}  // namespace
