/*
 * Fires projectiles on a range of dummies that record the damage of each hit, then compares those
 * records with what the flight path should have struck. A projectile is emitted first and does
 * nothing until Fire gives it an owner, a direction or target, and its damage. The tests keep a
 * Ref to it, which turns empty once the projectile has gone, and this is how its end is checked.
 */
#include "battle/Range.h"
#include "battle/projectiles/Blow.h"
#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/I_Bullet.h"
#include "battle/projectiles/LaserLineRender.h"
#include "battle/projectiles/Launch.h"
#include "battle/projectiles/SkillUltimateBullet.h"
#include "data/CharacterDataManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec3 Up{0, 1, 0};

class ProjectileTest : public Range {
protected:
    // Emits an arrow at depth zero and fires it at once with a damage of 7, the number expected in
    // the hit lists.
    static Ref<Bullet> Shoot(const Dummy& owner, Vec2 from, Vec3 way) {
        auto& bullet = EmitProjectile<Bullet>(ItemID::Arrow, {from, 0});
        bullet.Fire(*owner.fighter, way, Blow{owner.fighter, 7});
        return bullet;
    }
};

TEST_F(ProjectileTest, EveryFightersProjectileHasATemplateThatEndsByItself) {
    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    for (const ItemID id : catalogue.AllIDs()) {
        const ItemID bulletID = catalogue.Get(id)->bulletID;
        // Fighters without a projectile are skipped, as there is no template to emit for them.
        if (bulletID == ItemID::None) continue;
        const Item& item = *ContentPoolable::Emit(bulletID);
        EXPECT_TRUE(item.id == bulletID && item.autoKill) << EnumUtil::Name(id);
    }
}

TEST_F(ProjectileTest, ABulletPassesFriendsAndStrikesOneOpponentEvenAfterItsOwnerHasGone) {
    const Dummy& owner = Friend(ItemID::Danh_Xa_1, {3, 0});
    const Dummy& mate = Friend(ItemID::Danh_Gan_1, {3, 2});
    // Both foes stand 0.2 to either side of the path at the same height, so the arrow reaches them
    // together and must still choose one.
    const Dummy& first = Foe({2.8f, 6});
    const Dummy& second = Foe({3.2f, 6});
    const Ref<Bullet> bullet = Shoot(owner, {3, 0}, Up);
    // The owner goes while the arrow is in the air; the blow has to land without it.
    owner.fighter->Kill();
    Seconds(1);
    EXPECT_THAT(mate.hits, IsEmpty());
    EXPECT_THAT(first.hits, ElementsAre(7));
    EXPECT_THAT(second.hits, IsEmpty());
    EXPECT_FALSE(bullet);
}

TEST_F(ProjectileTest, ABulletIsHarmlessUntilFiredAndThenStrikesWhatItOverlaps) {
    const Dummy& owner = Friend(ItemID::Danh_Xa_1, {3, 0});
    const Dummy& enemy = Foe({3, 6});
    for (std::size_t life = 0; life < 2; ++life) {  // The second comes from the pool.
        // The arrow already lies over the enemy here. Five frames without a hit show that
        // overlapping does nothing before Fire.
        auto& bullet = EmitProjectile<Bullet>(ItemID::Arrow, {3.6f, 6.5f, 0});
        Frames(5);
        EXPECT_EQ(enemy.hits.size(), life);
        // The shot points away from the enemy's centre, so the hit has to come from the overlap at
        // the start.
        bullet.Fire(*owner.fighter, {1, 0, 0}, Blow{owner.fighter, 7});
        Frames(5);
        EXPECT_EQ(enemy.hits.size(), life + 1);
    }
}

TEST_F(ProjectileTest, ARocketFollowsItsTargetAndBurstsWhenThatHasGone) {
    const Dummy& owner = Friend(ItemID::I, {3, 0});
    const Dummy& enemy = Foe({3, 8});
    const auto launch = [&]() -> Ref<I_Bullet> {
        auto& rocket = EmitProjectile<I_Bullet>(ItemID::I_Bullet, {3, 1, 0});
        rocket.Fire(*owner.fighter, *enemy.fighter, Blow{owner.fighter, 7});
        Seconds(0.3);
        return rocket;
    };
    launch();
    // The target jumps aside after 0.3 seconds of flight, so a rocket that kept its first course
    // would miss.
    enemy.fighter->node().SetPosition({7, 5, 0});
    Seconds(1);
    EXPECT_THAT(enemy.hits, ElementsAre(7));

    const Ref<I_Bullet> rocket = launch();
    enemy.fighter->Kill();
    Frames();
    EXPECT_FALSE(rocket);
    // The burst is an item of its own, which must be there although no target was struck.
    EXPECT_TRUE(ILiveContent::Contains<Item>([](const Item& item) { return item.id == ItemID::I_Bullet_Destroy; }));
}

TEST_F(ProjectileTest, ABeamGoesStraightOnAfterAKillAndEndsWithItsOwner) {
    const Dummy& owner = Friend(ItemID::V, {3, 0});
    const Dummy& weak = Foe({3, 4}, 1);
    const Dummy& behind = Foe({3, 7});
    const Ref<LaserLineRender> beam = EmitProjectile<LaserLineRender>(ItemID::LaserLineRenderer, {3, 1, 0});
    beam->Fire(*owner.fighter, owner.fighter->node(), Up, 7, 3);
    Seconds(0.25);
    EXPECT_THAT(weak.hits, ElementsAre(7));
    EXPECT_THAT(behind.hits, ElementsAre(7));

    owner.fighter->Kill();
    Frames();
    EXPECT_FALSE(beam);
    // The effect that goes with the beam must not outlive it.
    EXPECT_FALSE(ILiveContent::Contains<Item>([](const Item& item) { return item.id == ItemID::Vision_Tu_fx; }));
}

TEST_F(ProjectileTest, AnUltimateStopsAtItsTargetHoweverLongItsSteps) {
    const Dummy& owner = Friend(ItemID::Danh_Xa_1, {3, 0});
    const Dummy& above = Foe({3, 8});
    const Dummy& target = Foe({3, 5});
    Node& node = NewNode();
    const Ref<SkillUltimateBullet> bullet = node.Add<SkillUltimateBullet>();
    // The object is put together by hand, so the test has to supply the trigger and the speed
    // curve before Fire.
    bullet->trigger = node.Add<engine::CircleCollider2D>(engine::Collider2D::Kind::Trigger, 0.5f);
    bullet->velocity.keys = {{0, 0.7f}};
    node.SetPosition({3, 20, 0});
    bullet->Fire(*owner.fighter, -Up, Blow{owner.fighter, 7}, {}, target.fighter);
    Seconds(1);
    // The tolerance equals the value in the speed curve. Starting at 20, the projectile has to
    // pass the foe at 8 and halt at the target at 5.
    EXPECT_NEAR(node.position().y, 5, 0.7);
    EXPECT_THAT(above.hits, ElementsAre(7));
    EXPECT_THAT(target.hits, ElementsAre(7));
    Seconds(0.5);
    EXPECT_FALSE(bullet);
}

}  // namespace
