/*
 * Exercises scroll views, a virtual list and a carousel, with drags, flicks and wheel turns sent
 * through the simulated pointer. Game time stands still throughout, so movement must not depend on
 * the time scale. The scrollers share one setup, in which the offset runs from 0 at the top to
 * 3000 - 600 = 2400 at the end. Tests let time pass after input so that coasting and springs can
 * settle before the offset is read.
 */
#include <set>

#include "engine/scene/Time.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VirtualList.h"
#include "support/InterfaceTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Scrolling : public InterfaceTest {
protected:
    Scrolling() { Time::SetTimeScale(0); }

    /// 600 square, over a content that is 3000 high.
    template <class Scroller>
    Scroller& Make() {
        auto& view = Box(canvas, {0, 0}, {600, 600}).Add<Scroller>();
        view.content = view.node().AddChild("Content", {anchor::TopLeft, anchor::TopRight, anchor::Top, {}, {0, 3000}});
        return view;
    }
    void Wheel(float notches) {
        // The pointer has to be over the view for the wheel to reach it.
        MoveTo({0, 0});
        Input::TurnWheel({0, notches});
        Seconds(1);
    }
};

TEST_F(Scrolling, ADragFromAControlScrollsInsteadOfClicking) {
    auto& view = Make<ScrollView>();
    // The content's centre is 1500 below its top, so y = 1200 is 300 below the top, which is the
    // middle of the view at offset 0.
    auto& button = Add<Button>(*view.content, {0, 1200});
    Add<Slider>(*view.content, {200, 1200}).SetInteractable(false);
    int clicks = 0;
    button.onClick.AddListener(&button, [&] { ++clicks; });
    // Ten units are too few to start a scroll, so this is still a click.
    Drag({0, 0}, {0, 10});
    Release();
    EXPECT_EQ(clicks, 1);

    for (const float x : {0.f, 200.f}) {
        view.SetOffset(0);
        Drag({x, 0}, {x, 250});
        // Holding still before the release takes away the speed, so the view does not coast. Of
        // the 250 units dragged, 25 go to starting the scroll, which leaves 225.
        Seconds(0.5);
        Release();
        Seconds(1);
        EXPECT_NEAR(view.offset(), 225, 0.1f);
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, AFlickCoastsUntilCodeMovesTheContentAndTheEndsSpringBack) {
    auto& view = Make<ScrollView>();
    Drag({0, -200}, {0, 200});
    Release();
    Seconds(0.5);
    // The drag covers only 400 units; the rest comes from coasting.
    EXPECT_GT(view.offset(), 700);
    view.content->SetAnchoredPosition({0, 0});
    Seconds(0.5);
    EXPECT_EQ(view.offset(), 0);

    Drag({0, 200}, {0, -200});
    // Past the top the content resists, so 400 units of drag move it by less than 200.
    EXPECT_THAT(view.offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Release();
    Seconds(1);
    EXPECT_NEAR(view.offset(), 0, 0.01f);
    EXPECT_FALSE(view.moving());

    Wheel(-100);
    EXPECT_NEAR(view.offset(), 2400, 0.01f);
}

TEST_F(Scrolling, ScrollToFindsACellThatIsNotLaidOutYetInAPopupScaledToNothing) {
    auto& view = Make<ScrollView>();
    auto& grid = view.content->Add<GridLayout>();
    grid.columns = 1;
    grid.fitHeight = true;
    for (int i = 0; i < 60; ++i) view.content->AddChild(std::to_string(i)).Add<Image>();
    view.node().SetLocalScale(0);
    // No frame has run since the cells were added, and at scale 0 the view's contents collapse to
    // a point on screen, so the target cannot be measured there.
    view.ScrollTo(*view.content->Find("50"));
    view.node().SetLocalScale(1);
    Seconds(1);
    EXPECT_EQ(PointerRouter::NodeAt(OnScreen({0, 0}))->name, "50");
    // This point is outside the view, where cells are clipped and must not take the pointer.
    EXPECT_EQ(PointerRouter::NodeAt(OnScreen({0, 400})), nullptr);
}

struct Rows : Component, VirtualList::DataSource {
    int CellCount() const override { return count; }
    float CellSize(int) const override { return 250; }
    Node& MakeCell(Node& parent) override {
        ++made;
        return parent.AddChild("").Add<Image>().node();
    }
    void FillCell(Node& cell, int index) override { cell.name = std::to_string(index); }

    int count = 1000;
    int made = 0;
};

TEST_F(Scrolling, AVirtualListReusesAFewCells) {
    auto& list = Make<VirtualList>();
    auto& rows = NewNode().Add<Rows>();
    std::set<int> visible;
    list.onCellVisibilityChanged.AddListener(&list, [&](Node&, int row, bool shown) {
        // Fails if a row is announced as shown twice, or as hidden without having been shown.
        EXPECT_TRUE(shown ? visible.insert(row).second : visible.erase(row));
    });
    list.SetDataSource(rows);
    list.ReloadData();
    Wheel(-10);
    EXPECT_THAT(visible, ElementsAre(7, 8, 9));
    EXPECT_EQ(PointerRouter::NodeAt(OnScreen({0, 0}))->name, "8");
    // Index 5000 is past the end and is clamped: the last offset is 250,000 - 600 = 249,400, which
    // falls in row 997.
    list.JumpTo(5000);
    Frames();
    EXPECT_THAT(visible, ElementsAre(997, 998, 999));
    // A window of 600 touches at most four rows of 250, so no more cells than that are ever
    // needed.
    EXPECT_LE(rows.made, 4);

    rows.count = 1;
    list.ReloadData();
    Frames();
    EXPECT_THAT(visible, ElementsAre(0));
    // The list must notice that its data source is gone and drop the last row.
    rows.node().Destroy();
    list.ReloadData();
    Frames();
    EXPECT_THAT(visible, ElementsAre());
}

TEST_F(Scrolling, ACarouselSnapsAndAnnouncesTheCardAfterEveryMovement) {
    auto& carousel = Make<Carousel>();
    std::string heard;
    // Repeated scrolling events collapse into one mark, so the text reads as one mark for a
    // movement and then the chosen card.
    carousel.onScrolling.AddListener(&carousel, [&] { heard += heard.ends_with('~') ? "" : "~"; });
    carousel.onSelectionChanged.AddListener(&carousel, [&](Node& card) { heard += card.name; });
    carousel.selectionDelay = 1;
    // An empty carousel has to get through a few frames before it is given cards.
    carousel.SetElements({});
    Frames(3);
    std::vector<Ref<Node>> cards;
    for (const char* name : {"a", "b", "c", "d"}) cards.push_back(carousel.content->AddChild(name));
    carousel.SetElements(cards);
    carousel.ResetTo(1);
    Frames(3);

    for (const int frames : {60, 4}) {  // Too slow to carry it to the next card, then a flick.
        Drag({100, 0}, {-100, 0}, frames);
        Release();
        Seconds(1);
    }
    EXPECT_THAT(LocalToScreen(*cards[2], {0, 0}), IsNear(OnScreen({0, 0})));
    EXPECT_NEAR(cards[2]->localScale().x, 1, 1e-3f);
    EXPECT_NEAR(cards[1]->localScale().x, carousel.neighbourScale, 1e-3f);
    // Five notches would go past the last card, so the selection stops at d.
    Wheel(-5);
    EXPECT_EQ(heard, "b~b~c~d");
    EXPECT_EQ(carousel.selectedIndex(), 3);
}

}  // namespace
}  // namespace engine
