/*
 * Runs the engine frame by frame and checks which contacts are reported, to whom and in what
 * order, and how bodies move between them. A Listener beside a collider writes down the names of
 * what it meets, and its hook lets a test change the scene in the middle of a report. The lists
 * grow through a whole test, so an expected list or count includes the contacts of the earlier
 * steps. Changes to nodes take effect on contacts when Frames or Seconds runs.
 */
#include <functional>

#include "engine/physics/ContactHandler.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto Trigger = Collider2D::Kind::Trigger;
constexpr auto Solid = Collider2D::Kind::Solid;

// Triggers are recorded by name and collisions with "bump " before it, so one list shows both
// kinds in their order.
struct Listener : Component, ContactHandler {
    void OnTriggerEnter(Collider2D& other) override {
        heard.push_back(other.node().name);
        if (react) react(other);
    }
    void OnCollisionEnter(Collider2D& other) override { heard.push_back("bump " + other.node().name); }

    std::vector<std::string> heard;
    // Empty unless a test sets it; it runs after the name has been recorded, and for triggers
    // alone.
    std::function<void(Collider2D&)> react;
};

// Serves both as a pool recipe and as a plain function. With a mass of 0.01 a small force gives a
// high speed: a force of 12 for one frame of 1/60 s gives 20 units a second.
Node& BuildBall(Node& parent) {
    Node& node = parent.AddChild("ball");
    node.Add<CircleCollider2D>(Solid, 0.5f);
    node.Add<Listener>();
    auto& body = node.Add<Rigidbody2D>();
    body.mass = 0.01f;
    body.gravityScale = 0;
    body.bounciness = 1;
    return node;
}

class PhysicsContactTest : public EngineTest {
protected:
    // Returns the listener rather than the node, since the tests mostly read what was heard; the
    // node is reached through it.
    static Listener& NewBox(std::string name, Vec2 position, Collider2D::Kind kind = Trigger, Vec2 size = {1, 1}) {
        Node& node = NewNode(std::move(name));
        node.SetPosition({position, 0});
        node.Add<BoxCollider2D>(kind, size);
        return node.Add<Listener>();
    }

    const Recipe ballRecipe = BuildBall;
};

TEST_F(PhysicsContactTest, TriggersMovedByTheirNodesReportOncePerContact) {
    Listener& fighter = NewBox("fighter", {0, 0});
    Listener& shot = NewBox("shot", {5, 0});
    shot.node().Add<CircleCollider2D>(Trigger, 0.01f).offset = {0, 0.5f};  // Touches only its own node's box.
    // The fighter now reaches 0.1 up and down, which keeps it clear of the tiny circle at height
    // 0.5, so that the two nodes touch through one pair of colliders and one report is due.
    fighter.node().Get<BoxCollider2D>()->size.y = 0.2f;
    Seconds(2);  // Long enough for a body to fall, or fall asleep, if it could.
    EXPECT_THAT(shot.heard, IsEmpty());

    // Two boxes one unit wide overlap when their centres are 0.8 apart; the z of 7 must make no
    // difference.
    shot.node().SetPosition({0.8f, 0, 7});
    Frames();
    EXPECT_THAT(shot.heard, ElementsAre("fighter"));
    EXPECT_THAT(fighter.heard, ElementsAre("shot"));

    // Mirroring, growing, shrinking and turning change the shape while the overlap lasts: even at
    // 0.9 the half widths add up to about 0.95, more than 0.8. That is still the same contact and
    // must not be reported again.
    for (float scale : {-1.f, 1.2f, 0.9f}) {
        fighter.node().SetLocalScale({scale, 1, 1});
        fighter.node().SetAngle(scale * 5);
        Frames(2);
    }
    EXPECT_EQ(shot.heard.size(), 1u);

    shot.node().SetPosition({3, 0, 0});
    // This frame sees the boxes apart. Then the fighter, six units wide, reaches x = 3 and the
    // contact is a new one.
    Frames();
    fighter.node().SetLocalScale({6, 1, 1});
    fighter.node().SetAngle(0);
    Frames();
    EXPECT_EQ(shot.heard.size(), 2u);
}

TEST_F(PhysicsContactTest, EveryActivationBeginsContactsAnew) {
    Listener& fighter = NewBox("fighter", {0, 0});
    Frames();
    Listener& shot = NewBox("shot", {0, 0});
    Frames();
    EXPECT_EQ(shot.heard.size(), 1u);

    // No frame passes between the two calls, yet the contact has to count as ended and begun
    // again.
    shot.node().SetActive(false);
    shot.node().SetActive(true);
    Frames();
    EXPECT_EQ(shot.heard.size(), 2u);

    Collider2D& collider = *fighter.node().Get<Collider2D>();
    collider.SetEnabled(false);
    Frames();
    collider.SetEnabled(true);
    // This disables the listener and not the collider, so the shot hears the third contact while
    // the fighter's count stays at two.
    fighter.SetEnabled(false);
    Frames();
    EXPECT_EQ(shot.heard.size(), 3u);
    EXPECT_EQ(fighter.heard.size(), 2u);
}

TEST_F(PhysicsContactTest, ContactsComeInOrderOfActivationAndSkipWhatHasGone) {
    // Twenty units wide, the shot touches the other five in the same frame, while their places
    // along x differ from their order of activation.
    Listener& shot = NewBox("shot", {0, 0}, Trigger, {20, 1});
    NewBox("first", {4, 0});
    Node& destroyed = NewBox("destroyed", {-4, 0}).node();
    Node& restarted = NewBox("restarted", {2, 0}).node();
    Node& pooled = Pool::Spawn(ballRecipe, Scenes::root());
    NewBox("last", {-2, 0});
    shot.react = [&](Collider2D& other) {
        if (other.node().name != "first") return;
        // From here to the despawning, contacts already due in this frame lose their other side by
        // destruction, by a restart and by a return to the pool. The restarted node comes back as
        // a new contact one frame later.
        destroyed.Destroy();
        restarted.SetActive(false);
        restarted.SetActive(true);
        Pool::Despawn(pooled);
        // Adds components to the very node whose contacts are being reported, which must not upset
        // the reports still to come.
        for (int i = 0; i < 8; ++i) shot.node().Add<Component>();
    };
    Frames();
    EXPECT_THAT(shot.heard, ElementsAre("first", "last"));
    Frames();
    EXPECT_THAT(shot.heard, ElementsAre("first", "last", "restarted"));

    int strikes = 0;
    // The bullet spans x from 1 to 5 and so touches several boxes at once, but it destroys itself
    // at the first strike and must hear no more.
    NewBox("bullet", {3, 0}, Trigger, {4, 1}).react = [&](Collider2D&) {
        ++strikes;
        Scenes::root().Find("bullet")->Destroy();
    };
    Frames(2);
    EXPECT_EQ(strikes, 1);
}

TEST_F(PhysicsContactTest, TriggersThatNobodyHearsAreHeardByThoseWhoListen) {
    const auto unheard = [](std::string name, Vec2 position) -> Node& {
        Node& node = NewNode(std::move(name));
        node.SetPosition({position, 0});
        node.Add<BoxCollider2D>(Trigger, Vec2(1));
        return node;
    };
    unheard("cell", {0, 0});
    Node& fighter = unheard("fighter", {5, 0});
    Listener& shot = NewBox("shot", {-5, 0});
    Frames();
    fighter.SetPosition({0.3f, 0, 0});
    Frames();
    EXPECT_THAT(shot.heard, IsEmpty());

    shot.node().SetPosition({-0.3f, 0, 0});  // The listener comes to them,
    Frames();
    EXPECT_THAT(shot.heard, ElementsAre("cell", "fighter"));
    fighter.SetPosition({5, 0, 0});
    Frames();
    fighter.SetPosition({0, 0, 0});  // and one of them comes to the listener at rest.
    Frames();
    EXPECT_THAT(shot.heard, ElementsAre("cell", "fighter", "fighter"));

    Node& ball = Pool::Spawn(ballRecipe, Scenes::root());
    // At height 4 the ball flies over the boxes, which reach up to 0.5, so it hears nothing on the
    // way.
    ball.SetPosition({-3, 4, 0});
    ball.Get<Rigidbody2D>()->AddForce({10, 0});
    Frames(60);
    EXPECT_GT(ball.position().x, 5);
    EXPECT_THAT(ball.Get<Listener>()->heard, IsEmpty());
    ball.SetPosition({5, 0, 0});
    // In one second the ball goes from 5 to about -5, through the three triggers around the
    // origin.
    ball.Get<Rigidbody2D>()->velocity = {-10, 0};
    Frames(60);
    EXPECT_THAT(ball.Get<Listener>()->heard, ElementsAre("cell", "fighter", "shot"));
}

TEST_F(PhysicsContactTest, BallBouncesBetweenWallsAndPassesThroughTriggers) {
    NewBox("left", {-3, 0}, Solid, {0.1f, 50});
    Listener& right = NewBox("right", {3, 0}, Solid, {0.1f, 50});
    NewBox("fighter", {1.2f, 0}, Trigger, {0.2f, 50});
    Node& ball = Pool::Spawn(ballRecipe, Scenes::root());
    auto& body = *ball.Get<Rigidbody2D>();

    body.AddForce({12, 3});
    // In 24 frames at 20 units a second the ball travels 8 units: 2.45 to the right wall, 4.9 back
    // to the left one and a little more, too little to reach the fighter a third time. The two
    // bounces cancel out, which leaves the velocity as it began.
    Frames(24);
    EXPECT_THAT(ball.Get<Listener>()->heard, ElementsAre("fighter", "bump right", "fighter", "bump left"));
    EXPECT_THAT(right.heard, ElementsAre("bump ball"));
    EXPECT_THAT(body.velocity, IsNear(Vec2(20, 5)));

    right.node().SetActive(false);
    Seconds(1);
    EXPECT_GT(ball.position().x, 10);
}

TEST_F(PhysicsContactTest, BodyFollowsGameTimeTeleportsAndRestsAfterThePool) {
    Node& ball = Pool::Spawn(ballRecipe, Scenes::root());
    auto& body = *ball.Get<Rigidbody2D>();
    body.velocity = {6, 0};
    for (int frame = 0; frame < 1000; ++frame) {
        ball.SetPosition({1, 2, 3});
        Frames();
        // One frame at 6 units a second is 0.1; x starts from 1 again after each teleport, and z
        // is left alone.
        ASSERT_THAT(ball.position(), IsNear(Vec3(1.1f, 2, 3))) << "in frame " << frame;
    }
    for (float scale : {0.f, 0.5f, 3.f}) {
        Time::SetTimeScale(scale);
        ball.SetPosition(Vec3(0));
        Seconds(1);
        EXPECT_NEAR(ball.position().x, 6 * scale, 1e-3);
    }
    Time::SetTimeScale(1);

    // The body goes to the pool with a force just added and a velocity still set; neither may move
    // it when the same node is spawned again.
    body.AddForce({5, 5});
    Pool::Despawn(ball);
    Frames();
    ASSERT_EQ(&Pool::Spawn(ballRecipe, Scenes::root()), &ball);
    Frames(5);
    EXPECT_THAT(ball.position(), IsNear(Vec3(0)));

    body.gravityScale = 2;
    body.drag = 10;
    Seconds(2);
    // The velocity settles where drag balances gravity: 10 times the speed equals 2 * 9.81. Two
    // seconds are long enough to get there.
    EXPECT_THAT(body.velocity, IsNear(Vec2(0, -2 * 9.81f / 10)));
}

TEST_F(PhysicsContactTest, BodyAndColliderComeAndGoSeparatelyAndSurviveBadNumbers) {
    NewBox("wall", {2, 0}, Solid);
    Node& ball = BuildBall(Scenes::root());
    auto& body = *ball.Get<Rigidbody2D>();
    // The wall's near face is at 1.5, so the ball turns back at about x = 1; without a bounce it
    // would go on to 5 with its velocity still positive.
    const auto bounces = [&] {
        ball.SetPosition(Vec3(0));
        body.velocity = {10, 0};
        Seconds(0.5);
        return body.velocity.x < 0;
    };

    EXPECT_TRUE(bounces());
    body.SetEnabled(false);
    Frames();
    body.SetEnabled(true);
    EXPECT_TRUE(bounces());

    // A scale of zero and a position that is not a number each last for a frame, and the body must
    // work again once usable values are back.
    ball.SetLocalScale(0);
    Frames();
    ball.SetLocalScale(1);
    ball.SetLocalPosition(Vec3(NAN));
    Frames();
    EXPECT_TRUE(bounces());

    ball.Get<Collider2D>()->SetEnabled(false);
    EXPECT_FALSE(bounces());
}

}  // namespace
