/*
 * Follows presses, drags and releases from the simulated pointer to the components that receive
 * them. Buttons made by the fixture share one click counter, while a recorder component writes
 * down the order of its events as text. Other tests cover what hides, clips or disables a target,
 * and nodes that vanish between a press and its release or during the click itself.
 */
#include "engine/render/DrawList.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectMask.h"
#include "support/InterfaceTest.h"

namespace engine {
namespace {

struct Recorder : Component, HoverHandler, PressHandler, ClickHandler {
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }

    std::string heard;
};

class Pointer : public InterfaceTest {
protected:
    Button& CountingButton(Node& parent, Vec2 at) {
        auto& button = Add<Button>(parent, at);
        button.onClick.AddListener(&button, [this] { ++clicks; });
        return button;
    }

    int clicks = 0;
};

TEST_F(Pointer, AClickNeedsPressAndReleaseOnTheSameUncoveredButton) {
    Button& button = CountingButton(canvas, {0, 0});
    Box(button.node(), {150, 0}, {100, 100}).Add<Image>();
    CountingButton(canvas, {0, 400});
    // The image is a child of the button, so releasing over it still counts as the same button.
    // The second drag ends on another button and clicks neither, which the count of 1 further down
    // confirms.
    Drag({0, 0}, {150, 0});
    Release();
    EXPECT_EQ(clicks, 1);
    Drag({0, 0}, {0, 400});
    Release();

    Node& cover = canvas.AddChild("Cover", Anchoring::Fill());
    cover.Add<Image>();
    Click({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(PointerRouter::NodeAt(OnScreen({0, 0})), &cover);
    cover.Add<CanvasGroup>().blocksRaycasts = false;
    Click({0, 0});
    EXPECT_EQ(clicks, 2);

    // The mask clips the child where it sticks out of the button, so the spot that took a release
    // before is now dead.
    button.node().Add<RectMask>();
    Click({150, 0});
    EXPECT_EQ(clicks, 2);
}

// What lies over the world is found whether or not it takes the pointer, but not once it has faded away.
TEST_F(Pointer, TheInterfaceShownAtAPointIsFoundTopMostFirstUnlessFaded) {
    Node& below = Box(canvas, {0, 0}, {200, 200});
    below.Add<Image>().raycastTarget = false;
    Node& above = Box(canvas, {50, 0}, {200, 200});
    above.Add<Image>().raycastTarget = false;
    Node& faded = Box(canvas, {0, 400}, {200, 200});
    faded.Add<Image>();
    faded.Add<CanvasGroup>().SetAlpha(0);

    DrawList shown;
    shown.Build();
    // The lower box spans -100 to 100 and the upper one -50 to 150, so x = 20 lies in both.
    const std::vector<const Renderer*> both = shown.ShownOnScreenAt(OnScreen({20, 0}));
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(&both[0]->node(), &above);
    EXPECT_EQ(&both[1]->node(), &below);
    EXPECT_EQ(PointerRouter::NodeAt(OnScreen({20, 0})), nullptr);
    EXPECT_TRUE(shown.ShownOnScreenAt(OnScreen({0, 400})).empty());
    EXPECT_TRUE(shown.ShownOnScreenAt(OnScreen({0, 700})).empty());
}

TEST_F(Pointer, ADisabledButtonIsGreyAndSilentButItsNeighbourComponentHears) {
    Button& button = CountingButton(canvas, {0, 0});
    button.node().Add<Image>(Color{1, 0, 0});
    const auto& recorder = button.node().Add<Recorder>();
    button.SetInteractable(false);
    Click({0, 0});
    // Disabling stops the button's own reaction, not the delivery of events to its node.
    EXPECT_EQ(recorder.heard, "enter down up click ");
    const Color seen = Seen(Shot("disabled"), {0, 0});
    // The image is pure red, so equal red and green mean that it was drawn without colour.
    EXPECT_EQ(seen.r, seen.g);

    button.SetInteractable(true);
    // A group on an ancestor overrules the button's own setting. The final count of 0 covers this
    // click and the earlier one.
    canvas.Add<CanvasGroup>().interactable = false;
    Click({0, 0});
    EXPECT_EQ(clicks, 0);
}

TEST_F(Pointer, HoverFollowsAHeldPointerAndEndsWhenTheNodeIsHidden) {
    auto& bin = Add<Recorder>(canvas, {0, 400});
    Drag({0, 0}, {0, 400});
    Release();
    // The press began elsewhere, so the bin hears neither down, up nor click.
    EXPECT_EQ(bin.heard, "enter ");
    bin.node().SetActive(false);
    Frames();
    EXPECT_EQ(bin.heard, "enter exit ");
}

TEST_F(Pointer, TargetsMayGoAtAnyMoment) {
    Button& doomed = CountingButton(canvas, {0, 0});
    Press({0, 0});
    doomed.node().Destroy();
    Frames();
    // The new button takes the same place, but the press belonged to the destroyed one, so the
    // release must not click it.
    Button& next = CountingButton(canvas, {0, 0});
    Release();
    EXPECT_EQ(clicks, 0);

    next.node().Add<Recorder>();
    // Adds a component to the node and destroys it while its click is still being delivered. The
    // second click then finds no button, so the count stays at 1.
    next.onClick.AddListener(&next, [&next] {
        next.node().Add<Recorder>();
        next.node().Destroy();
    });
    Click({0, 0});
    Click({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, APressSquashesOnlyTheVisualEvenWhileTimeStands) {
    Time::SetTimeScale(0);
    Button& button = CountingButton(canvas, {0, 0});
    button.visual = button.node().AddChild("Visual");
    Press({0, 0});
    Seconds(0.2);
    EXPECT_LT(button.visual->localScale().y, 0.95f);
    // Only the child shrinks; the button's own node keeps its scale.
    EXPECT_EQ(button.node().localScale(), Vec3(1));
    button.node().SetActive(false);
    // The scale is back at once, with no frame run after the node was hidden.
    EXPECT_EQ(button.visual->localScale(), Vec3(1));
}

}  // namespace
}  // namespace engine
