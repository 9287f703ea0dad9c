/*
 * Builds the node trees of small widgets and of the overlay canvases, and wires each component to
 * the nodes it drives. The item builders return the node that carries their component, while the
 * overlays are added straight under the root. No builder gives an item's picture a sprite, so
 * whoever shows the item has to set one.
 */
#include "core/popup/PopupManager.h"
#include "core/widgets/FxClaimItem.h"
#include "core/widgets/ItemFX.h"
#include "core/widgets/ItemIcon.h"
#include "core/widgets/TopBar.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

namespace {

// T needs an `icon` field that takes an Image. Component and image share one node, so moving or
// scaling that node carries the picture along.
template <class T>
Node& BuildFlyingIcon(Node& parent) {
    Image& icon = ui::Icon(parent, "Icon", "", ui::Center({0, 0}, {96, 96}));
    icon.node().Add<T>().icon = icon;
    return icon.node();
}

}  // namespace

Node& BuildItemIcon(Node& parent) {
    return BuildFlyingIcon<ItemIcon>(parent);
}

Node& BuildItemMove(Node& parent) {
    return BuildFlyingIcon<ItemMove>(parent);
}

Node& BuildIconLoadingItem(Node& parent) {
    Node& card = ui::Picture(parent, "IconLoadingItem", "ui/kit/card", ui::Center({0, 0}, {116, 120})).node();
    card.Add<IconLoadingItem>().icon = ui::Icon(card, "iconHero", "", Anchoring::Fill({8, 8, 8, 14}));
    return card;
}

Node& BuildTopBar(Node& parent) {
    Node& bar = parent.AddChild("TopBar", Anchoring::Fill());
    Node& pill = ui::Picture(bar, "gold", "ui/kit/pill", ui::Inside(anchor::TopRight, {36, 44}, {300, 84})).node();
    auto& gold = pill.Add<ItemValueUI>();
    gold.txtValue = ui::Text(pill, "txtValue", "", 56, Anchoring::Fill({.left = 62, .right = 24}));
    gold.icon = ui::Icon(pill, "icon", "ui/icons/gold", Anchoring::At(anchor::Left, {8, 0}, {108, 108}));
    // The counter sits on the pill, the bar component on the full-size parent node; callers get
    // the latter.
    bar.Add<TopBar>().gold = gold;
    return bar;
}

// All three canvases keep the default sorting order of 0, so none is raised above another by
// number.
void BuildOverlays(Node& root) {
    Canvas& screens = ui::ScreenCanvas(root, "PopupManager");
    auto& popups = screens.node().Add<PopupManager>();
    popups.canvas = screens;
    popups.parentTf = screens.node();

    Canvas& flights = ui::ScreenCanvas(root, "FxClaimItem");
    auto& claims = flights.node().Add<FxClaimItem>();
    claims.canvas = flights;
    claims.rectTf = flights.node();
    // With the default clear colour the blocker is invisible, yet it stops the pointer wherever it
    // is active.
    claims.lockUI = ui::Blocker(flights.node(), "lockUI").node();

    Canvas& effects = ui::ScreenCanvas(root, "ItemFX");
    effects.node().Add<ItemFX>().canvas = effects;
}
