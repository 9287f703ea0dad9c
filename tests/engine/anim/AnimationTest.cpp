/*
 * Steps the engine's clock and checks where tweens, skeletons, a bone follower and clips have
 * brought their nodes. Most expectations are exact positions, worked out from the start, the
 * length and the time stepped.
 */
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/anim/BoneFollower.h"
#include "engine/anim/Tween.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Animation = EngineTest;

TEST_F(Animation, ATweenTakesItsStartAfterItsDelayAndLandsExactly) {
    Node& node = NewNode();
    int completions = 0;
    Tween::MoveX(node, 10.3f, 1).SetDelay(0.5f).SetEase(Ease::Linear).Unscaled().OnComplete([&] { ++completions; });
    // The tween is unscaled and has to run on although game time stands still.
    Time::SetTimeScale(0);
    node.SetPosition({0.3f, 7, 0});
    Seconds(1);
    // Half a second of delay and half of the movement have passed: 0.3 + 10 / 2 = 5.3. A start
    // taken when the tween was made, at 0, would give 5.15.
    EXPECT_THAT(node.position(), IsNear(Vec3(5.3f, 7, 0)));
    Seconds(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(node.position().x, 10.3f);
}

TEST_F(Animation, LoopsAndPunchesComeBackToRest) {
    Node& node = NewNode();
    Tween::LocalMoveX(node, 4, 0.25f).SetLoops(2, Tween::Loop::Yoyo);
    const Tween spin = Tween::Rotate(node, -360, 1).SetEase(Ease::Linear).SetLoops(Tween::Forever);
    Tween::PunchScale(node, Vec3(0.5f), 0.5f, 2);
    Frames(5);
    EXPECT_GT(node.localScale().x, 1.2f);
    // Begins while the first punch still has the node enlarged; the scale must settle at 1, not at
    // the size found here.
    Tween::PunchScale(node, Vec3(0.5f), 0.5f, 2);
    Frames(70);
    EXPECT_THAT(node.position(), IsNear(Vec3(0)));
    EXPECT_THAT(node.localScale(), IsNear(Vec3(1)));
    // The 75 frames are 1.25 seconds, so the node has turned by -450 degrees, which is 270.
    EXPECT_NEAR(node.angle(), 270, 0.01);
    EXPECT_TRUE(spin.playing());
}

TEST_F(Animation, ASkeletonRaisesEventsEachLapAndPlaysItsQueue) {
    Skeleton& skeleton = NewNode().Add<Skeleton>(Resources::GetSkeleton("figure"));
    int hits = 0;
    skeleton.OnEvent.AddListener(&skeleton, [&](const std::string& name) { hits += name == "hit"; });
    skeleton.SetAnimation("Wave", true);
    skeleton.AddAnimation("Idle", true, 1.5f);
    Seconds(1.4);
    EXPECT_EQ(skeleton.animation()->name, "Wave");
    Seconds(1);
    EXPECT_EQ(skeleton.animation()->name, "Idle");
    EXPECT_EQ(hits, 3);

    // Clears the tracks from inside an event that the playing track raises, so the skeleton must
    // bear losing it in the middle of its update.
    skeleton.OnEvent.SetListener(&skeleton, [&] { skeleton.ClearTracks(); });
    skeleton.SetAnimation("Wave", false);
    Seconds(1);
    EXPECT_EQ(skeleton.animation(), nullptr);
    EXPECT_THROW(skeleton.SetAnimation("Dance", false), AssetError);
}

TEST_F(Animation, AFollowerStaysOnItsBoneWhenTheFigureIsMirrored) {
    Skeleton& skeleton = NewNode().Add<Skeleton>(Resources::GetSkeleton("figure"));
    Node& follower = NewNode();
    follower.Add<BoneFollower>().Follow(skeleton, "hand");
    EXPECT_THAT(follower.position(), IsNear(Vec3(68, 80, 0) / PixelsPerUnit));

    skeleton.scale.x = -1;
    skeleton.node().SetPosition({1, 0, 0});
    skeleton.SetAnimation("Wave", false);
    Seconds(0.25);
    // The node's one unit is the 96 pixels here, and the mirrored hand lies 20 to the left of it
    // instead of to the right.
    EXPECT_THAT(follower.position(), IsNear(Vec3(96 - 20, 128, 0) / PixelsPerUnit));
}

TEST_F(Animation, AClipMovesFromWhereTheNodeStandsAndMayHideItsOwner) {
    Node& node = NewNode();
    Animator& animator = node.Add<Animator>();
    // The keys are offsets, not places: from 5 the node flies to 15.
    animator.AddClip(Clip("Fly", 1).Move(node, {{0, {0, 0}}, {1, {10, 0}}}).Call(1, [&] { node.SetActive(false); }));
    node.SetPosition({5, 5, 0});
    // The first flight leaves the node at 15, yet the second must begin at 5 again; counted from
    // where the last one ended, it would begin at 15 and end at 25.
    for (int flight = 0; flight < 2; ++flight) {
        node.SetActive(true);
        animator.Play("Fly");
        EXPECT_THAT(node.position(), IsNear(Vec3(5, 5, 0)));
        Seconds(1);
        EXPECT_THAT(node.position(), IsNear(Vec3(15, 5, 0)));
        EXPECT_FALSE(node.activeSelf() || animator.current());
    }
}

}  // namespace
}  // namespace engine
