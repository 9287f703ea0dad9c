/*
 * Provides the building blocks from which the templates put their interface together. The
 * anchoring helpers work out places; the widget helpers add nodes below a parent and return the
 * component, so that the caller can adjust it further. `Picture` is the base of most widgets and
 * `BlankButton` of the buttons, while `Play` and `Loop` attach clips. `Frame`, `FullPage` and
 * `TitledPanel` make up a popup's body, and `Frame` has to come before `FullPage`, which needs
 * `rootObj`. All animation started here runs on unscaled time, so it goes on while the game's time
 * stands still.
 */
#include "templates/UiKit.h"

#include "core/widgets/Theme_UI.h"
#include "engine/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/ScrollView.h"

namespace ui {
namespace {

// `Text` passes the lesser of this and the wanted size as the minimum. A label of 60 gets a
// minimum of 34, while one of 30 keeps 30, so the minimum never exceeds the size.
constexpr float SmallestText = 34;
constexpr float ButtonLip = 16;  // The darker edge below a button's face.

}  // namespace

Anchoring Center(Vec2 offset, Vec2 size) {
    return Anchoring::At(anchor::Center, offset, size);
}

Anchoring Inside(Vec2 edge, Vec2 gap, Vec2 size) {
    // Away from an edge the gap is a plain offset.
    const Vec2 inward = glm::sign(anchor::Center - edge);
    // `inward` is 1 or -1 on an axis where `edge` touches a side and 0 where it is central. For
    // the left edge, a gap of {24, 5} and a size of 50 by 50, x becomes 24 + 25 = 49 and y stays
    // 5. The result is the offset of the centre, so the gap is the free space between the two
    // borders.
    return Anchoring::At(edge, inward * (gap + size / 2.f) + (1.f - glm::abs(inward)) * gap, size);
}

Anchoring Band(Vec2 edge, float height) {
    // The anchors span the parent's whole width, so a width of 0 here means no difference from it.
    // With the pivot on the edge, the band grows inward from there when its height changes.
    return {.anchorMin = {0, edge.y}, .anchorMax = {1, edge.y}, .pivot = edge, .sizeDelta = {0, height}};
}

Canvas& ScreenCanvas(Node& parent, std::string name, int sortingOrder) {
    return parent.AddChild(std::move(name))
        .Add<Canvas>(Canvas::Mode::Screen, engine::Sorting{engine::SortingLayer::UI, sortingOrder});
}

Image& Picture(Node& parent, std::string name, std::string_view sprite, const Anchoring& place) {
    auto& image = parent.AddChild(std::move(name), place).Add<Image>();
    // Pictures let the pointer through, so that decoration never covers a button. What should
    // catch the pointer uses `Blocker` or a button instead.
    image.raycastTarget = false;
    // An empty name is allowed and leaves the image without a sprite, for an owner that sets it
    // later. The sizing below is then skipped too, so such a picture needs a size in `place`.
    if (!sprite.empty()) image.sprite = &Resources::GetSprite(sprite);
    // Not `SetNativeSize`, which would measure in world units while a cell is still on its way to a canvas.
    if (image.sprite && place.anchorMin == place.anchorMax && place.sizeDelta == Vec2(0)) {
        // Reached only for a place with a single anchor point and no size. A stretched place may
        // have a size of 0 as well, but there it means the parent's extent and must stay.
        image.node().SetSize(image.sprite->size());
    }
    return image;
}

Image& Plain(Node& parent, std::string name, Color color, const Anchoring& place) {
    auto& image = parent.AddChild(std::move(name), place).Add<Image>(color);
    image.raycastTarget = false;
    return image;
}

Image& Icon(Node& parent, std::string name, std::string_view sprite, const Anchoring& place) {
    Image& image = Picture(parent, std::move(name), sprite, place);
    // A square place can thus hold a picture of other proportions without stretching it.
    image.preserveAspect = true;
    return image;
}

Label& Text(Node& parent, std::string name, std::string_view text, float size, const Anchoring& place) {
    return parent.AddChild(std::move(name), place)
        .Add<Label>(text, engine::TextStyle{.size = size, .minSize = std::min(size, SmallestText)});
}

Label& Paragraph(Node& panel, std::string_view text, float bottomGap) {
    Label& label = Text(panel, "Paragraph", text, 56, Anchoring::Fill({70, 110, 70, bottomGap}));
    label.style.wrap = true;
    return label;
}

Slider& ProgressBar(Node& parent, std::string name, const Anchoring& place) {
    Node& back = Picture(parent, std::move(name), "ui/kit/bar_back", place).node();
    auto& slider = back.Add<Slider>();
    slider.fill = Picture(back, "Fill", "ui/kit/bar_fill_gold", Anchoring::Fill(Insets::All(7)));
    // The bar only displays a value, so the player must not be able to drag it.
    slider.SetInteractable(false);
    return slider;
}

Skeleton& Figure(Node& parent, std::string_view rig, std::string_view animation, const Anchoring& place, Vec2 scale) {
    auto& figure = parent.AddChild("Figure", place).Add<Skeleton>(Resources::GetSkeleton(rig));
    figure.scale = scale;
    figure.unscaledTime = true;
    figure.SetAnimation(animation, true);
    return figure;
}

ParticleSystem& Effect(Node& parent, std::string_view effect, const Anchoring& place) {
    auto& particles = parent.AddChild(std::string(effect), place).Add<ParticleSystem>(Resources::GetEffect(effect));
    particles.unscaledTime = true;
    return particles;
}

Node& Spinner(Node& parent, std::string name, const Anchoring& place) {
    Node& spinner = Picture(parent, std::move(name), "ui/kit/spinner", place).node();
    // One full turn at an even rate ends at the angle where it began, so the loop shows no seam.
    // `Rays` does the same more slowly.
    Loop(spinner, Clip("Turn", 1).Rotate(spinner, {{0, 0}, {1, -360, Ease::Linear}}));
    return spinner;
}

Image& Rays(Node& parent, Color color, const Anchoring& place) {
    Image& rays = Picture(parent, "Rays", "fx/particles/rays", place);
    rays.color = color;
    Loop(rays.node(), Clip("Turn", 18).Rotate(rays.node(), {{0, 0}, {18, -360, Ease::Linear}}));
    return rays;
}

Label& Stat(Node& parent, std::string name, std::string_view icon, const Anchoring& place) {
    Node& pill = Picture(parent, "Stat", "ui/kit/pill", place).node();
    // Icon and text are scaled from this, so `place` needs a fixed height and not a stretched one.
    // For 100, the icon is 115 wide around a centre 35 from the left, so it sticks out of the pill
    // by 22.5 and ends at 92.5, and the text starts at 100.
    const float height = place.sizeDelta.y;
    Icon(pill, "Icon", icon, Anchoring::At(anchor::Left, {height * 0.35f, 0}, Vec2(height * 1.15f)));
    return Text(pill, std::move(name), "", height * 0.66f, Anchoring::Fill({.left = height, .right = height * 0.3f}));
}

Node& NoticeMark(Node& parent, std::string name) {
    Node& mark = Picture(parent, std::move(name), "ui/kit/notice", Anchoring::At(anchor::TopRight, {-10, -10})).node();
    // The scale is back at 1 after half a second and the clip lasts a whole one, so each pulse is
    // followed by a rest.
    Loop(mark, Clip("Pulse", 1).Scale(mark, {{0, 1}, {0.25f, 1.2f}, {0.5f, 1}}));
    return mark;
}

// The `Theme_UI` sits on the holder and lists the inner node as what belongs to `theme`. Callers
// put their pictures on that inner node, which is the one returned.
Node& Seasonal(Node& parent, Theme theme) {
    Node& holder = parent.AddChild("Seasonal", Anchoring::Fill());
    Node& decorations = holder.AddChild(std::string(EnumUtil::Name(theme)), Anchoring::Fill());
    holder.Add<Theme_UI>().themeObjectsList = {{theme, {decorations}}};
    return decorations;
}

void Play(Node& node, Clip clip) {
    auto& animator = node.Add<Animator>();
    // Takes the name before the clip is moved away below. Each call adds an `Animator` to the
    // node, so a node should be given to `Play` or `Loop` once.
    animator.defaultClip = clip.name;
    animator.unscaledTime = true;
    animator.AddClip(std::move(clip));
}

void Loop(Node& node, Clip clip) {
    clip.loop = true;
    Play(node, std::move(clip));
}

Image& Blocker(Node& parent, std::string name, Color color) {
    // Unlike `Plain`, this leaves `raycastTarget` alone, so that the image stops the pointer from
    // reaching what lies beneath.
    return parent.AddChild(std::move(name), Anchoring::Fill()).Add<Image>(color);
}

engine::Button& BlankButton(Node& parent, std::string name, std::string_view sprite, const Anchoring& place) {
    Node& node = parent.AddChild(std::move(name), place);
    // This image takes the pointer, because the face made by `Picture` lets it through. The face
    // is a child of its own, so the visual can be moved or scaled while the touched area stays
    // put.
    node.Add<Image>();
    auto& button = node.Add<engine::Button>();
    button.image = Picture(node, "Face", sprite, Anchoring::Fill());
    button.visual = button.image->node();
    return button;
}

engine::Button& Button(Node& parent, std::string name, std::string_view text, Tone tone, const Anchoring& place) {
    engine::Button& button = BlankButton(parent, std::move(name), tone.sprite, place);
    // The text is 46% of the button's height, for example 69 on a button of 150, so `place` needs
    // a fixed height. The bottom inset leaves out the lip, which centres the text on the face and
    // not on the whole sprite.
    Text(*button.visual, "Label", text, place.sizeDelta.y * 0.46f, Anchoring::Fill({30, 0, 30, ButtonLip}));
    return button;
}

engine::Button& IconButton(Node& parent, std::string name, std::string_view icon, Tone tone, const Anchoring& place) {
    engine::Button& button = BlankButton(parent, std::move(name), tone.sprite, place);
    Icon(*button.visual, "Icon", icon, Center({0, ButtonLip / 3}, place.sizeDelta * 0.66f));
    return button;
}

engine::Button& IconTextButton(Node& parent, std::string name, std::string_view icon, std::string_view text, Tone tone,
                               const Anchoring& place) {
    engine::Button& button = BlankButton(parent, std::move(name), tone.sprite, place);
    // On a button 140 high the icon's side is about 81, so with its gap of 24 it ends at 105, and
    // the text starts at 81 + 30 = 111.
    const float side = place.sizeDelta.y * 0.58f;
    Icon(*button.visual, "Icon", icon, Inside(anchor::Left, {24, ButtonLip / 3}, {side, side}));
    Text(*button.visual, "Label", text, place.sizeDelta.y * 0.44f, Anchoring::Fill({side + 30, 0, 26, ButtonLip}));
    return button;
}

engine::Button& CloseButton(Node& parent, const Anchoring& place) {
    engine::Button& button = BlankButton(parent, "btnClose", "ui/kit/round_red", place);
    // Overrides any size in `place`, so callers choose just the position. The sprite is already
    // set, because `BlankButton` was given a name.
    button.node().SetSize(button.image->sprite->size());
    Icon(*button.visual, "Icon", "ui/icons/close", Center({0, 5}, {72, 72}));
    return button;
}

TabBar& Tabs(Node& parent, std::initializer_list<Tab> tabs, float width, const Anchoring& place) {
    Node& row = parent.AddChild("Tabs", place);
    row.Add<engine::RowLayout>().spacing = 10;
    auto& bar = row.Add<TabBar>();
    bar.activeBtn = &Resources::GetSprite("ui/kit/tab_on");
    bar.inactiveBtn = &Resources::GetSprite("ui/kit/tab_off");
    for (const auto& [name, text] : tabs) {
        // Every tab starts with the inactive sprite, and `TabBar` holds both sprites for
        // switching. The buttons keep the order of the list, so that order is also their index.
        bar.buttons.push_back(Button(row, name, text, {"ui/kit/tab_off"}, Center({0, 0}, {width, place.sizeDelta.y})));
    }
    return bar;
}

engine::GridLayout& ScrollGrid(Node& parent, Vec2 cellSize, const Anchoring& place) {
    Node& well = Picture(parent, "List", "ui/kit/inset", place).node();
    Node& window = well.AddChild("Window", Anchoring::Fill({0, 8, 0, 10}));
    // The cells start with no height at the top of the window. `fitHeight` lets the grid set it
    // from its rows, and the band's pivot makes it grow downward, so that the `ScrollView` has
    // something to scroll.
    Node& cells = window.AddChild("cellParent", Band(anchor::Top, 0));
    window.Add<engine::ScrollView>().content = cells;
    auto& grid = cells.Add<engine::GridLayout>();
    grid.cellSize = cellSize;
    grid.spacing = {12, 16};
    grid.padding = {.top = 14, .bottom = 14};
    grid.fitHeight = true;
    return grid;
}

Panel TitledPanel(Node& parent, std::string_view title, Vec2 size) {
    Node& body = Picture(parent, "Panel", "ui/kit/panel", Center({0, 0}, size)).node();
    // The two decorations share the top left corner, each below its own theme.
    Picture(Seasonal(body, Theme::Noel), "Holly", "ui/seasons/holly", Anchoring::At(anchor::TopLeft, {40, -16}));
    Picture(Seasonal(body, Theme::Halloween), "Pumpkin", "ui/seasons/pumpkin",
            Anchoring::At(anchor::TopLeft, {36, -6}));
    Node& ribbon =
        Picture(body, "Header", "ui/kit/panel_header", Anchoring::At(anchor::Top, {0, -14}, {size.x - 220, 140}))
            .node();
    return {body, Text(ribbon, "txtTitle", title, 68, Anchoring::Fill({84, 0, 84, 26}))};
}

engine::RawImage& FullPage(Popup& popup, std::string_view title, Color wall) {
    Node& page = Plain(popup.node(), "Page", wall, Anchoring::Fill()).node();
    // The page was added after `rootObj` and would cover the popup's contents, so `rootObj` is
    // moved back to the end. The page stays outside `Contents`, so the opening clip fades it with
    // the rest but does not scale it.
    popup.rootObj->SetAsLastSibling();
    auto& pattern = page.AddChild("Pattern", Anchoring::Fill()).Add<engine::RawImage>();
    pattern.sprite = &Resources::GetSprite("ui/kit/pattern");
    pattern.color = Color::White.WithAlpha(0.5f);
    Text(page, "txtTitle", title, 92, Inside(anchor::TopLeft, {184, 28}, {500, 110})).style.align = anchor::Left;
    // The button belongs to the page and so lies beneath the contents; contents that reach into
    // this corner would cover it.
    popup.btnClose = CloseButton(page, Anchoring::At(anchor::TopLeft, {96, -86}));
    return pattern;
}

Node& Frame(Popup& popup) {
    Node& root = popup.node();
    // Switched off before anything is added, so the half-built popup does not show. It stays
    // hidden until something opens it.
    root.SetActive(false);
    auto& group = root.Add<CanvasGroup>();
    // A child of the root and not of `Contents`, so it fades with the group but keeps covering the
    // whole screen while the contents change their scale.
    Blocker(root, "Dim", Dim);
    popup.rootObj = root.AddChild("rootObj", Anchoring::Fill());
    Node& contents = popup.rootObj->AddChild("Contents", Anchoring::Fill());

    auto& animator = root.Add<Animator>();
    animator.unscaledTime = true;
    // The fade is done at 0.12 s, while the contents go on growing until 0.3 s. No default clip is
    // set here, unlike in `Play`, so the popup has to start "Open" and "Close" by name.
    animator.AddClip(
        Clip("Open", 0.3f).Scale(contents, {{0, 0.6f}, {0.3f, 1, Ease::OutBack}}).Fade(group, {{0, 0}, {0.12f, 1}}));
    // The contents begin to shrink at once and the fade waits until 0.08 s; both end with the clip
    // at 0.2 s.
    animator.AddClip(
        Clip("Close", 0.2f).Scale(contents, {{0, 1}, {0.2f, 0.7f, Ease::InBack}}).Fade(group, {{0.08f, 1}, {0.2f, 0}}));
    return contents;
}

}  // namespace ui
