/*
 * Builds one crowded screen, a board seen in perspective with texts, a list and controls over it,
 * and checks the colours of chosen points in a picture of it. The fixture's constructor builds the
 * scene, and googletest makes a new fixture for each window size, so no size inherits another's
 * state. The test then scrolls the list, types into the field, lets frames pass and takes the
 * picture. The colour constants serve both to paint and to compare, and the sampled positions
 * follow from the layout numbers in the Build methods, so the two must change together.
 */
#include "engine/Resources.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Lifecycle.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VirtualList.h"
#include "support/InterfaceTest.h"

namespace engine {
namespace {

constexpr Color Grass = Color::Hex(0x74c96f);
constexpr Color Blue = Color::Hex(0x4d9bff);
constexpr Color Gold = Color::Hex(0xffc233);
constexpr Color Cell = Color::Hex(0xc8def0);

const Sprite* Shape(const std::string& name) {
    return &Resources::GetSprite("test/shapes/" + name);
}

Node& Panel(Node& parent, const Anchoring& anchoring, Color color) {
    Node& panel = parent.AddChild("Panel", anchoring);
    panel.Add<Image>(Shape("panel")).color = color;
    return panel;
}

Label& Text(Node& parent, std::string_view text, const TextStyle& style) {
    return parent.AddChild("Text", Anchoring::Fill({24, 8, 24, 8})).Add<Label>(text, style);
}

Skeleton& Figure(Node& node) {
    auto& figure = node.Add<Skeleton>(Resources::GetSkeleton("figure"));
    figure.SetSkin("evolved");
    figure.SetAnimation("Wave", true);
    return figure;
}

struct Ranking : Component, VirtualList::DataSource {
    int CellCount() const override { return 100; }
    float CellSize(int) const override { return 110; }
    Node& MakeCell(Node& parent) override {
        Node& row = Panel(parent, {}, Blue);
        Text(row, "", {.size = 48, .align = anchor::Left});
        return row;
    }
    // MakeCell knows no index, so whatever depends on it is set here. Blue is written as well as
    // gold, or a cell that once showed index 42 would stay gold when filled for another row. The
    // text counts from 1, so the gold row reads 43.
    void FillCell(Node& cell, int index) override {
        cell.Get<Image>()->color = index == 42 ? Gold : Blue;
        cell.GetInChildren<Label>()->SetText(fmt::format("{}. Tin Captain", index + 1));
    }
};

/// A little of everything that the engine draws.
class Showcase : public InterfaceTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    Showcase() {
        Screen::SetWindowSize(GetParam());
        Lifecycle::Build([this] {
            // The texts come before the list and the controls because the test takes the canvas's
            // first label to be the title.
            BuildBoard();
            BuildTexts();
            BuildList();
            BuildControls();
        });
    }

    void BuildBoard() {
        auto& camera = NewNode().Add<Camera>(Camera::Role::Main);
        camera.background = Grass;
        camera.orthographic = false;
        camera.node().SetPosition({0, -12, -16});
        camera.node().SetRotation(FromEuler({-38, 0, 0}));
        // With a pitch of 1.75 the cells' centres run from -3.5 to 3.5 across and from 0 to 7
        // upwards. The test samples the two right-hand corners, and grass at 4.8, which is 1.3
        // past the last centre.
        for (int row = 0; row < 5; ++row) {
            for (int column = -2; column <= 2; ++column) {
                Node& cell = Scenes::root().AddChild("Cell", {.position = Vec2(column, row) * 1.75f});
                cell.Add<SpriteRenderer>(Shape("cell"), Sorting{SortingLayer::Background});
            }
        }
        figure = Figure(Scenes::root().AddChild("Figure", {.position = {-1.75f, 1.75f}}));
        // Turned like the camera, so that the flat figure faces it instead of lying tilted with
        // the board.
        figure->node().SetRotation(camera.node().rotation());
        Scenes::root().AddChild("Damage", {.position = {1.75f, 3.5f}}).Add<Label>("-128", TextStyle{.size = 80}).color =
            Gold;
    }

    void BuildTexts() {
        Box(canvas, {0, 860}, {0, 0}).Add<Label>("LEVEL 11", TextStyle{.size = 130});
        Text(Box(canvas, {0, 670}, {1000, 220}),
             "Merge <color=yellow>equal toys</color> to make a <color=#ff6b5e>stronger</color> one. Zoë, Ярослав ★ "
             "AVATAR",
             {.size = 56, .wrap = true});
        Box(canvas, {0, 540}, {0, 0})
            .Add<Label>("The quick brown fox jumps over 1,234 lazy dogs.", TextStyle{.size = 34});
    }

    void BuildList() {
        // The frame's top edge is at -510 + 380 = -130, and the inset of 20 puts the top of the
        // list at -150.
        Node& frame = Panel(canvas, {.position = {-250, -510}, .sizeDelta = {520, 760}}, Color::White);
        list = frame.AddChild("List", Anchoring::Fill(Insets::All(20))).Add<VirtualList>();
        list->content = list->node().AddChild("Content");
        // The source is a component of the frame, so the node owns it. Content and source are both
        // set before the reload that needs them.
        list->SetDataSource(frame.Add<Ranking>());
        list->ReloadData();
    }

    void BuildControls() {
        const auto at = [](float y, float height) { return Anchoring::At(anchor::Center, {280, y}, {460, height}); };
        Node& portrait = Panel(canvas, {.position = {160, -240}, .sizeDelta = {220, 220}}, Blue);
        portrait.AddChild("Tiles", Anchoring::Fill(Insets::All(16))).Add<RawImage>(Shape("disc")).SetAlpha(0.3f);
        Figure(Box(portrait, {0, -80}, {0, 0}));
        auto& clock = Box(canvas, {400, -240}, {180, 180}).Add<Image>(Shape("disc"));
        clock.fill = Image::Fill::Radial;
        clock.fillAmount = 0.7f;

        auto& slider = Panel(canvas, at(-410, 70), Color::White).Add<Slider>();
        slider.fill = Panel(slider.node(), Anchoring::Fill(), Gold).Get<Image>();
        slider.SetValue(0.6f);
        auto& field = Panel(canvas, at(-520, 110), Color::White).Add<InputField>();
        field.label = Text(field.node(), "", {.size = 52, .align = anchor::Left});
        field.label->outline.reset();
        field.label->color = Label::Ink;

        Text(Panel(canvas, at(-680, 170), Gold).Add<Button>().node(), "FIGHT", {.size = 92});
        auto& locked = Panel(canvas, at(-835, 110), Blue).Add<Button>();
        locked.SetInteractable(false);
        // The button leaves 460 - 2 * 24 = 412 units for the text, too few at size 70, so the
        // label has to shrink, at most down to 34.
        Text(locked.node(), "Shrunk to fit its button", {.size = 70, .minSize = 34});
    }

    Ref<Skeleton> figure;
    Ref<VirtualList> list;
};

// Compares red, green and blue and leaves alpha out. The small tolerance allows for rounding in
// the picture.
MATCHER_P(Is, color, "") {
    return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.03f;
}

TEST_P(Showcase, DrawsTheWorldUnderTheInterface) {
    Frames();
    // Scrolls half a row into index 40, so that the list's upper edge cuts through it.
    list->SetOffset(40.5f * 110);
    // The middle of the input field, which must have the focus before anything is typed.
    Click({280, -520});
    Input::Type("Player 7");
    Frames(6);
    const Pixels shot = Shot(fmt::format("showcase-{}x{}", GetParam().x, GetParam().y));
    // Goes through the camera and the canvas, so that one world point can be checked in windows of
    // different shapes.
    const auto inWorld = [&](Vec3 point) {
        return Seen(shot, *ScreenToLocal(canvas, Camera::MainView().WorldToScreen(point)));
    };

    EXPECT_THAT(inWorld({3.5f, 0, 0}), Is(Cell));
    EXPECT_THAT(inWorld({3.5f, 7, 0}), Is(Cell));
    EXPECT_THAT(inWorld({4.8f, 7, 0}), Is(Grass));
    EXPECT_THAT(inWorld(figure->BonePosition("hand")), testing::Not(testing::AnyOf(Is(Cell), Is(Grass))));
    // Index 42 begins 42 * 110 - 4455 = 165 below the list's top, so it spans -315 to -425 with
    // its middle at -370. The x lies near the right end, away from the text.
    EXPECT_THAT(Seen(shot, {-60, -370}), Is(Gold)) << "the marked row";
    // This is 7 above the list's top but still inside the white frame. Unclipped, index 40 would
    // reach up to -95 and paint the point blue.
    EXPECT_THAT(Seen(shot, {-60, -143}), Is(Color::White)) << "the row above the list is cut off";

    // The box of the title's first letter. One unit in from its left edge lies the dark outline,
    // 16 units in the white stem.
    const Rect letter = canvas.GetInChildren<Label>()->layout().boxes().front();
    EXPECT_THAT(Seen(shot, {letter.min.x + 16, 860}), Is(Color::White)) << "the stem of the L";
    EXPECT_THAT(Seen(shot, {letter.min.x + 1, 860}), Is(Label::Ink));
}

INSTANTIATE_TEST_SUITE_P(Windows, Showcase,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(768, 1024), glm::ivec2(1080, 1920)));

}  // namespace
}  // namespace engine
