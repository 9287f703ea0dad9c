/*
 * Checks where a grid and a row put three children of different sizes, and how the box resizes to
 * fit them. Positions are relative to the centre of the box, and changes to children or settings
 * are picked up when frames run.
 */
#include "engine/ui/GridLayout.h"
#include "engine/ui/RowLayout.h"
#include "support/InterfaceTest.h"

namespace engine {
namespace {

class Layouts : public InterfaceTest {
protected:
    std::vector<Vec2> Places() const {
        std::vector<Vec2> places;
        for (const Node& child : box.children()) {
            if (child.activeSelf()) places.push_back(child.localPosition());
        }
        return places;
    }

    Node& box = Box(canvas, {0, 0}, {300, 400});
    Node& first = Box(box, {0, 0}, {100, 40});
    Node& second = Box(box, {0, 0}, {20, 60});
    Node& third = Box(box, {0, 0}, {60, 20});
};

TEST_F(Layouts, AGridCentresAsManyColumnsAsFitAndFollowsItsChildren) {
    auto& grid = box.Add<GridLayout>();
    grid.spacing = {20, 10};
    grid.padding = Insets::All(5);
    grid.fitHeight = true;
    grid.Rebuild();
    // Cells are 100 square. Two columns take 220 of the 290 inside the padding and three would
    // need 340, so the centres are at -60 and 60.
    EXPECT_EQ(Places(), (std::vector<Vec2>{{-60, 55}, {60, 55}, {-60, -55}}));
    first.SetActive(false);
    Frames();
    EXPECT_EQ(Places(), (std::vector<Vec2>{{-60, 0}, {60, 0}}));
    EXPECT_EQ(box.rect().size(), Vec2(300, 110));
}

TEST_F(Layouts, ARowKeepsItsChildrensSizes) {
    auto& row = box.Add<RowLayout>(Axis::Horizontal, 10.f);
    Frames();
    // Widths 100, 20 and 60 with two gaps make 200, so the row starts at -100 and the centres fall
    // at -50, 20 and 70.
    EXPECT_EQ(Places(), (std::vector<Vec2>{{-50, 0}, {20, 0}, {70, 0}}));
    second.Destroy();
    row.axis = Axis::Vertical;
    row.align = anchor::Left;
    row.fitLength = true;
    Frames();
    // Heights 40 and 20 with one gap make 70, so the column starts at 35; the left edge is at
    // -150.
    EXPECT_EQ(Places(), (std::vector<Vec2>{{-100, 15}, {-120, -25}}));
    EXPECT_EQ(box.rect().size(), Vec2(300, 70));
}

}  // namespace
}  // namespace engine
