// The defend scene's boosts: three switches in the row of the purchase buttons, and the bubble that offers a fighter
// over the board.

#include "defend/BoostButtons.h"
#include "defend/BtnUnitAds3D.h"
#include "engine/ui/Toggle.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

namespace {

// Play's place in the row of the two purchase buttons, which the battle leaves free: three switches side by side,
// below the board and clear of the lane where the waves come in.
constexpr Vec2 SwitchSize{112, 190};
constexpr float SwitchGap = 12;
constexpr float RowBottom = ui::BannerHeight + 14;
constexpr float ButtonLip = 16;  // The darker edge below a button's face.

/// A control that a click switches, with a face that squashes.
engine::Toggle& Switch(Node& parent, std::string name, std::string_view sprite, const Anchoring& place) {
    Node& node = parent.AddChild(std::move(name), place);
    node.Add<Image>();
    auto& toggle = node.Add<engine::Toggle>();
    toggle.image = ui::Picture(node, "Face", sprite, Anchoring::Fill());
    toggle.visual = toggle.image->node();
    return toggle;
}

/// The boost's picture at the top, below it the multiple, and at the bottom the time left, or the video mark while
/// there is no time left. The tick sits on the picture's upper corner.
template <std::derived_from<BtnBoostTimer> T>
void AddSwitch(Node& row, std::string name, std::string_view icon, int column) {
    const float x = (column - 1) * (SwitchSize.x + SwitchGap);
    T& boost = row.AddChild(std::move(name), ui::Inside(anchor::Bottom, {x, 0}, SwitchSize)).template Add<T>();
    engine::Toggle& toggle = Switch(boost.node(), "toggle", ui::Blue.sprite, Anchoring::Fill());
    boost.toggle = toggle;
    Node& face = *toggle.visual;

    // While the boost has to be bought, the switch is a video button.
    Node& video = ui::Picture(face, "adsObj", ui::Green.sprite, Anchoring::Fill()).node();
    boost.adsObj = video;

    Node& picture = ui::Icon(face, "Icon", icon, ui::Inside(anchor::Top, {0, 12}, {84, 84})).node();
    const Anchoring corner = Anchoring::At(anchor::TopLeft, {-2, -6}, {46, 46});
    boost.tickObj = ui::Icon(picture, "tickObj", "ui/icons/check", corner).node();

    boost.txtMultiple = ui::Text(face, "txtMultiple", "x1", 48, Anchoring::Fill({4, 96, 4, 50}));
    const Insets bottom{.left = 2, .top = 138, .right = 2, .bottom = ButtonLip + 4};
    boost.txtResetTimer = ui::Text(face, "txtResetTimer", "", 28, Anchoring::Fill(bottom));
    boost.txtResetTimer->color = ui::GoldText;
    ui::Icon(video, "Icon", "ui/icons/video", ui::Inside(anchor::Bottom, {0, ButtonLip + 2}, {40, 32}));
}

Node& BuildDefendBubble(Node& parent) {
    Node& root = parent.AddChild("BtnUnitAds3D");
    BuildBubbleFace(root.Add<BtnUnitAds3D>());
    return root;
}

}  // namespace

Node& BuildBoosts(Node& parent) {
    Node& group = parent.AddChild("boostGroup", Anchoring::Fill());
    const Vec2 size{3 * SwitchSize.x + 2 * SwitchGap, SwitchSize.y};
    Node& row = group.AddChild("Row", ui::Inside(anchor::Bottom, {0, RowBottom}, size));
    AddSwitch<BtnDmgTimer>(row, "BtnDmgTimer", "ui/icons/boost_damage", 0);
    AddSwitch<BtnGoldTimer>(row, "BtnGoldTimer", "ui/icons/gold", 1);
    AddSwitch<BtnSpeedTimer>(row, "BtnSpeedTimer", "ui/icons/boost_speed", 2);
    return group;
}

void AddDefendBubbleTemplates(std::vector<Template>& templates) {
    templates.push_back(Template::Of<BtnUnitAds3D>("btnUnitAds3D", BuildDefendBubble, {.id = ItemID::btnUnitAds3D}));
}
