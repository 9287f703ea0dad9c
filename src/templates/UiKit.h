#pragma once

#include <string>
#include <string_view>

#include "core/BaseScene.h"
#include "core/popup/Popup.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "screens/shared/TabBar.h"

/// The pieces that every screen is built from. Lengths are design pixels; a canvas is at least 1080 x 1920 of them, and
/// at most 1440 wide or 2520 high. Name a node after the field that holds it, so that scripts can find it.
namespace ui {

/// The strip along the bottom edge that is kept free for the banner.
inline constexpr float BannerHeight = 100;
inline constexpr Vec2 ButtonSize{400, 140};
/// What lies between a dialog and the scene.
inline constexpr Color Dim = Label::Ink.WithAlpha(0.72f);
/// Amounts, prices and names that are a prize.
inline constexpr Color GoldText = Color::Hex(0xffd84d);
/// The light behind a prize.
inline constexpr Color Sunlight = Color::Hex(0xfff3a8);

/// What a button is for, as the sprite that says so.
struct Tone {
    std::string_view sprite;
};
inline constexpr Tone Blue{"ui/kit/button_blue"};    ///< Ordinary.
inline constexpr Tone Gold{"ui/kit/button_gold"};    ///< The main one of a screen.
inline constexpr Tone Green{"ui/kit/button_green"};  ///< Pays for a video.
inline constexpr Tone Red{"ui/kit/button_red"};      ///< Dangerous.

// Places. A picture without a size takes its sprite's.

/// Its centre that far from the parent's.
Anchoring Center(Vec2 offset = {0, 0}, Vec2 size = {0, 0});
/// Inside the parent's edge or corner, one of the `anchor` points, with a gap to it.
Anchoring Inside(Vec2 edge, Vec2 gap, Vec2 size);
inline Anchoring Top(float gap, Vec2 size) {
    return Inside(anchor::Top, {0, gap}, size);
}
inline Anchoring Bottom(float gap, Vec2 size = ButtonSize) {
    return Inside(anchor::Bottom, {0, gap}, size);
}
/// As wide as the parent, along its `anchor::Top` or `anchor::Bottom`.
Anchoring Band(Vec2 edge, float height);

// Things to look at. None of them takes the pointer.

Canvas& ScreenCanvas(Node& parent, std::string name, int sortingOrder = 0);
Image& Picture(Node& parent, std::string name, std::string_view sprite, const Anchoring& place);
/// A rectangle of one colour.
Image& Plain(Node& parent, std::string name, Color color, const Anchoring& place);
/// A picture that keeps its shape; it may start without a sprite.
Image& Icon(Node& parent, std::string name, std::string_view sprite, const Anchoring& place);
/// One line, which shrinks to fit.
Label& Text(Node& parent, std::string name, std::string_view text, float size, const Anchoring& place);
/// Wrapped text that fills a dialog's panel above a row of buttons.
Label& Paragraph(Node& panel, std::string_view text, float bottomGap = 220);
Slider& ProgressBar(Node& parent, std::string name, const Anchoring& place);
/// Looping an animation in real time, with its feet at that place.
Skeleton& Figure(Node& parent, std::string_view rig, std::string_view animation, const Anchoring& place, Vec2 scale);
/// A particle effect in real time.
ParticleSystem& Effect(Node& parent, std::string_view effect, const Anchoring& place);
/// Turns for as long as it is shown.
Node& Spinner(Node& parent, std::string name, const Anchoring& place);
/// Slowly turning light, to go behind a prize.
Image& Rays(Node& parent, Color color, const Anchoring& place);
/// A dark pill with an icon on its left end. The label is the one that gets the name.
Label& Stat(Node& parent, std::string name, std::string_view icon, const Anchoring& place);
/// A pulsing red mark on the parent's upper right corner.
Node& NoticeMark(Node& parent, std::string name);
/// A node that fills its parent and shows only under that theme.
Node& Seasonal(Node& parent, Theme theme);

// Motion in real time, from the start whenever the node is shown. A node takes one clip.

void Play(Node& node, Clip clip);
void Loop(Node& node, Clip clip);

// Things that take the pointer

/// Covers its parent and keeps the pointer from all that is behind.
Image& Blocker(Node& parent, std::string name, Color color = Color::Clear);
engine::Button& Button(Node& parent, std::string name, std::string_view text, Tone tone, const Anchoring& place);
/// Takes the pointer over its whole rectangle. Its look goes on `visual`, which squashes; the sprite may be empty.
engine::Button& BlankButton(Node& parent, std::string name, std::string_view sprite, const Anchoring& place);
engine::Button& IconButton(Node& parent, std::string name, std::string_view icon, Tone tone, const Anchoring& place);
/// With an icon before the text, which is the node "Label".
engine::Button& IconTextButton(Node& parent, std::string name, std::string_view icon, std::string_view text, Tone tone,
                               const Anchoring& place);
inline engine::Button& VideoButton(Node& parent, std::string name, std::string_view text, const Anchoring& place) {
    return IconTextButton(parent, std::move(name), "ui/icons/video", text, Green, place);
}
engine::Button& CloseButton(Node& parent, const Anchoring& place);

struct Tab {
    std::string name;
    std::string_view text;
};
/// Tabs of that width side by side, closing up when one is hidden.
TabBar& Tabs(Node& parent, std::initializer_list<Tab> tabs, float width, const Anchoring& place);
/// A sunken, scrolling list. The grid's node, "cellParent", takes the cells.
engine::GridLayout& ScrollGrid(Node& parent, Vec2 cellSize, const Anchoring& place);

// Screens

/// A panel with a title over the dimmed scene.
struct Panel {
    Node& body;
    Label& title;
};
Panel TitledPanel(Node& parent, std::string_view title, Vec2 size);

/// Gives a screen the dimmed backdrop and the opening and closing clips, and returns the node for its contents.
Node& Frame(Popup& popup);

/// Makes a framed screen hide the scene: a patterned wall behind its contents, with a title and a close button along
/// the top 150 pixels. Returns the pattern.
engine::RawImage& FullPage(Popup& popup, std::string_view title, Color wall);

/// An inactive screen with nothing on it but its frame.
template <std::derived_from<Popup> T>
std::pair<T&, Node&> Sheet(Node& parent) {
    T& popup = parent.AddChild("Popup", Anchoring::Fill()).Add<T>();
    return {popup, Frame(popup)};
}

/// The same with a titled panel and a close button.
template <std::derived_from<Popup> T>
std::pair<T&, Panel> Dialog(Node& parent, std::string_view title, Vec2 size) {
    auto [popup, contents] = Sheet<T>(parent);
    const Panel panel = TitledPanel(contents, title, size);
    popup.btnClose = CloseButton(panel.body, Anchoring::At(anchor::TopRight, {-30, -24}));
    return {popup, panel};
}

}  // namespace ui
