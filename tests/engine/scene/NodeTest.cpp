/*
 * Checks how nodes derive their world placement from their parent's rectangle, rotation and scale,
 * and how they keep their order among siblings. Each test builds a small tree, changes it and
 * compares the outcome with figures worked out by hand.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

using Nodes = EngineTest;

TEST_F(Nodes, RectanglesFollowTheirParent) {
    Node& parent = Scenes::root().AddChild("Parent", Anchoring::At(anchor::Center, {0, 0}, {100, 200}));
    Node& filling = parent.AddChild("Filling", Anchoring::Fill({.left = 10, .top = 20}));
    Node& corner = filling.AddChild("Corner", Anchoring::At(anchor::TopLeft, {5, -5}));
    // The parent spans x -50 to 50 and y -100 to 100. The insets put the top left of `filling` at
    // (-40, 80), and the offset (5, -5) leads to (-35, 75).
    EXPECT_THAT(corner.position(), IsNear(Vec3(-35, 75, 0)));

    parent.SetSize({300, 200});
    EXPECT_THAT(filling.rect().size(), IsNear(Vec2(290, 180)));
    EXPECT_THAT(corner.position(), IsNear(Vec3(-135, 75, 0)));
}

TEST_F(Nodes, ChangingParentKeepsTheWorldPlacement) {
    Node& parent = NewNode();
    parent.SetPlacement({.anchoring = Anchoring::At(anchor::Center, {3, 4}, {50, 50}),
                         .rotation = FromEuler({0, 0, 90}),
                         .scale = {2, 2, 0}});
    Node& moved = Scenes::root().AddChild("Moved", Anchoring::Fill(Insets::All(-5)));
    moved.SetPosition({1, 2, 0});
    const Vec3 corner = moved.ToWorld({moved.rect().max, 0});

    moved.SetParent(parent);
    EXPECT_THAT(moved.ToWorld({moved.rect().max, 0}), IsNear(corner));
    // No turn in the world is -90 degrees under a parent turned by 90, given as 270.
    EXPECT_NEAR(moved.angle(), 270, 1e-3);
}

TEST_F(Nodes, SiblingOrderCountsOnlyTheLiving) {
    Node& parent = NewNode();
    for (const char* name : {"a", "b", "c", "d"}) parent.AddChild(name);
    parent.Find("a")->Destroy();
    parent.Find("d")->SetSiblingIndex(1);
    parent.Find("b")->SetAsLastSibling();

    std::string order;
    for (const Node& child : parent.children()) order += child.name;
    // Without "a" the order is b c d, then b d c, then d c b.
    EXPECT_EQ(order, "dcb");
    EXPECT_EQ(parent.Find("c")->siblingIndex(), 1);
}

}  // namespace
}  // namespace engine
