// The defend scene's boosts: three switches down the right edge, and the bubble that offers a fighter over the board.

#include "defend/BoostButtons.h"
#include "defend/BtnUnitAds3D.h"
#include "engine/ui/Toggle.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

namespace {

constexpr Vec2 SwitchSize{228, 112};
/// Below the gold counter, and clear of the plane that comes in below.
constexpr float ColumnTop = 330;  // Below the label and the progress bar.
constexpr float ColumnGap = 10;
constexpr float Edge = 18;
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

/// The boost's picture on the left, and on the right the multiple over the time left, or over the video mark while
/// there is no time left. The tick sits on the picture's upper corner.
template <std::derived_from<BtnBoostTimer> T>
void AddSwitch(Node& column, std::string name, std::string_view icon, int row) {
    const float y = row * (SwitchSize.y + ColumnGap);
    T& boost = column.AddChild(std::move(name), ui::Inside(anchor::TopRight, {0, y}, SwitchSize)).template Add<T>();
    engine::Toggle& toggle = Switch(boost.node(), "toggle", ui::Blue.sprite, Anchoring::Fill());
    boost.toggle = toggle;
    Node& face = *toggle.visual;

    // While the boost has to be bought, the switch is a video button.
    Node& video = ui::Picture(face, "adsObj", ui::Green.sprite, Anchoring::Fill()).node();
    boost.adsObj = video;

    const float lift = ButtonLip / 3;
    Node& picture = ui::Icon(face, "Icon", icon, ui::Inside(anchor::Left, {10, lift}, {94, 94})).node();
    const Anchoring corner = Anchoring::At(anchor::TopLeft, {6, -8}, {52, 52});
    boost.tickObj = ui::Icon(picture, "tickObj", "ui/icons/check", corner).node();

    const Insets right{.left = 110, .right = 12};
    boost.txtMultiple = ui::Text(face, "txtMultiple", "x1", 52, Anchoring::Fill({right.left, 4, right.right, 54}));
    boost.txtResetTimer =
        ui::Text(face, "txtResetTimer", "", 34, Anchoring::Fill({right.left - 6, 56, right.right - 4, ButtonLip + 2}));
    boost.txtResetTimer->color = ui::GoldText;
    ui::Icon(video, "Icon", "ui/icons/video", Anchoring::Fill({right.left, 58, right.right, ButtonLip + 2}));
}

Node& BuildDefendBubble(Node& parent) {
    Node& root = parent.AddChild("BtnUnitAds3D");
    BuildBubbleFace(root.Add<BtnUnitAds3D>());
    return root;
}

}  // namespace

Node& BuildBoosts(Node& parent) {
    Node& group = parent.AddChild("boostGroup", Anchoring::Fill());
    const Vec2 size{SwitchSize.x, 3 * SwitchSize.y + 2 * ColumnGap};
    Node& column = group.AddChild("Column", ui::Inside(anchor::TopRight, {Edge, ColumnTop}, size));
    AddSwitch<BtnDmgTimer>(column, "BtnDmgTimer", "ui/icons/boost_damage", 0);
    AddSwitch<BtnGoldTimer>(column, "BtnGoldTimer", "ui/icons/gold", 1);
    AddSwitch<BtnSpeedTimer>(column, "BtnSpeedTimer", "ui/icons/boost_speed", 2);
    return group;
}

void AddDefendBubbleTemplates(std::vector<Template>& templates) {
    templates.push_back(Template::Of<BtnUnitAds3D>("btnUnitAds3D", BuildDefendBubble, {.id = ItemID::btnUnitAds3D}));
}
