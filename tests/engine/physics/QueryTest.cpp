/*
 * Checks the point and ray queries of Physics against boxes and circles whose nodes have been
 * moved, turned, scaled, relayered or switched off. The queries are asked straight after such
 * changes, without a frame between, so they must see the nodes as they are at that moment.
 */
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr auto Trigger = Collider2D::Kind::Trigger;

class PhysicsQueryTest : public EngineTest {
protected:
    static Node& NodeAt(Vec3 position, int layer = 0) {
        Node& node = NewNode();
        node.SetPosition(position);
        node.layer = layer;
        return node;
    }
};

TEST_F(PhysicsQueryTest, PointFindsCollidersAsTheirNodesAreNow) {
    Node& parent = NodeAt({10, 0, 0});
    Node& node = parent.AddChild("Cell");
    Collider2D* box = &node.Add<BoxCollider2D>(Trigger, Vec2(2, 1), Vec2(1, 0));
    // The offset puts the box over x from 10 to 12, and it is found before a frame has run.
    EXPECT_EQ(Physics::OverlapPoint({11.9f, 0.4f}, AllLayers), box);

    Frames();
    parent.SetAngle(90);
    node.SetLocalScale({-2, 1, 1});
    node.layer = 31;
    // Mirrored and doubled, the box runs from -4 to 0 along the node's parent; the quarter turn
    // makes that y, with x from 9.5 to 10.5.
    EXPECT_EQ(Physics::OverlapPoint({10.4f, -3.9f}, MaskOf(31)), box);
    EXPECT_EQ(Physics::OverlapPoint({10.6f, -2}, MaskOf(31)), nullptr);
    EXPECT_EQ(Physics::OverlapPoint({10, -2}, ~MaskOf(31)), nullptr);

    Collider2D* circle = &NodeAt({10, -4, 0}).Add<CircleCollider2D>(Trigger, 1.f);
    EXPECT_EQ(Physics::OverlapPoint({10, -3.5f}, AllLayers), circle);
    // This point is inside the square around the circle, but about 1.13 from its centre, beyond
    // the radius of 1.
    EXPECT_EQ(Physics::OverlapPoint({10.8f, -4.8f}, AllLayers), nullptr);

    parent.SetActive(false);
    EXPECT_EQ(Physics::OverlapPoint({10, -2}, AllLayers), nullptr);
}

TEST_F(PhysicsQueryTest, RayCollectsEveryHitNearestFirst) {
    Collider2D& diamond = NodeAt({0, 8, 0}).Add<BoxCollider2D>(Trigger, Vec2(2));
    diamond.node().SetAngle(45);
    Collider2D& around = NodeAt({0, 0, 0}).Add<BoxCollider2D>(Trigger, Vec2(1));
    Collider2D& circle = NodeAt({0.6f, 4, 0}).Add<CircleCollider2D>(Trigger, 1.f);
    // These lie behind the start, to the side of the ray and beyond its length of 20.
    for (Vec3 missed : {Vec3(0, -3, 0), Vec3(2, 3, 0), Vec3(0, 30, 0)}) {
        NodeAt(missed).Add<BoxCollider2D>(Trigger, Vec2(1));
        NodeAt(missed).Add<CircleCollider2D>(Trigger, 1.f);
    }
    NodeAt({0, 2, 0}, 5).Add<BoxCollider2D>(Trigger, Vec2(1));

    std::vector<RayHit2D> hits;
    // The direction is three units long, yet distances come out in world units: at x = 0 the
    // circle centred at (0.6, 4) begins at 4 - 0.8 = 3.2.
    Physics::RaycastAll({0, 0}, {0, 3}, 20, MaskOf(0), hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider.Get(), &around);
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[1].collider.Get(), &circle);
    EXPECT_THAT(hits[1].point, IsNear(Vec2(0, 3.2f)));
    EXPECT_EQ(hits[2].collider.Get(), &diamond);
    EXPECT_NEAR(hits[2].distance, 8 - std::sqrt(2), 1e-3);

    // Without a direction just the box around the start is hit; the count of 1 also shows that the
    // earlier hits are cleared.
    Physics::RaycastAll({0, 0}, {0, 0}, 20, MaskOf(0), hits);
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(PhysicsQueryTest, RayIn3DFindsTheNearestBoxOfATiltedBoard) {
    Node& board = NodeAt({0, 0, 0}, 1);
    board.SetLocalRotation(FromEuler({90, 0, 0}));  // Its y runs into the screen, and its z down.
    board.SetLocalScale(2);
    auto& ground = board.Add<BoxCollider3D>(Vec3(100, 100, 1));
    Node& cellNode = board.AddChild("Cell");
    cellNode.layer = 2;
    auto& cell = cellNode.Add<BoxCollider3D>(Vec3(1, 1, 2), Vec3(0, 4, 0));
    // This box is centred on the ray, nearer than the cell, but its scale of zero leaves nothing
    // to hit.
    NodeAt({0, 6, 4}, 2).Add<BoxCollider3D>(Vec3(1)).node().SetLocalScale(0);
    const Ray ray{{0, 10, 0}, glm::normalize(Vec3(0, -1, 1))};

    auto hit = Physics::Raycast(ray, 100, AllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), &cell);
    // Doubled by the board, the cell rises to y = 2, where the ray has come 8 down and 8 along.
    EXPECT_THAT(hit->point, IsNear(Vec3(0, 2, 8)));

    cell.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray, 100, MaskOf(2)));
    // The ground's top at y = 1 is 9 * sqrt(2), about 12.73, along the ray: out of reach at 12 and
    // within it at 13.
    EXPECT_FALSE(Physics::Raycast(ray, 12, AllLayers));
    EXPECT_FALSE(Physics::Raycast({ray.origin, -ray.direction}, 100, AllLayers));
    hit = Physics::Raycast(ray, 13, AllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), &ground);
    EXPECT_THAT(hit->point, IsNear(Vec3(0, 1, 9)));
}

}  // namespace
