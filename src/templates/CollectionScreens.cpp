/*
 * Builds the collection page, one row of its list and the small picture cell. The page is a
 * scrolling grid inside a shelf, and the rows are built separately, to the same
 * PopupCollection::CellSize that the grid uses. A row's builder stores the parts that change in
 * its CollectionCellView.
 */
#include "engine/Resources.h"
#include "screens/collection/PopupCollection.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

namespace {

using ui::Center;
using ui::GoldText;
using ui::Inside;

// A row: the fighter's picture and name on the left, and a column with the reward above the row's one action.
constexpr float ColumnLeft = 330;
// The picture on the left ends at 306 and the column runs from 330 to 770. The action is placed
// from the right edge instead, so a change of the row's width shifts it against the column.
constexpr float ColumnWidth = 440;
constexpr float ActionGap = 34;

// The top is measured downwards from the row's upper edge: the title at 30 with height 124 ends at
// 154, and the reward at 170 leaves a gap of 16.
Anchoring InColumn(float top, float height) {
    return Inside(anchor::TopLeft, {ColumnLeft, top}, {ColumnWidth, height});
}

Anchoring ActionPlace() {
    return Inside(anchor::BottomRight, {ActionGap, ActionGap}, {ColumnWidth, 140});
}

}  // namespace

Node& BuildPopupCollection(Node& parent) {
    auto [popup, contents] = ui::Sheet<PopupCollection>(parent);
    ui::FullPage(popup, "COLLECTION", Color::Hex(0x2f9e8f));
    Node& shelf = contents.AddChild("Shelf", Anchoring::Fill({60, 186, 60, ui::BannerHeight + 44}));
    popup.layoutGroup = ui::ScrollGrid(shelf, PopupCollection::CellSize, Anchoring::Fill());
    // The node that carries the grid layout is itself the parent for rows, so a row added here is
    // laid out by the grid.
    popup.cellParent = popup.layoutGroup->node();
    return popup.node();
}

Node& BuildCollectionCell(Node& parent) {
    Node& row =
        ui::Picture(parent, "CollectionCellView", "ui/kit/card", Center({0, 0}, PopupCollection::CellSize)).node();
    auto& cell = row.Add<CollectionCellView>();

    Node& stage = ui::Picture(row, "Stage", "ui/kit/hero_bg_2", Inside(anchor::TopLeft, {36, 34}, {270, 270})).node();
    ui::Rays(stage, Color::White.WithAlpha(0.4f), Center({0, 0}, {300, 300}));
    cell.wordsParent = stage.AddChild("wordsParent", Center({0, 0}, {250, 250}));
    cell.wordsParent->Add<engine::GridLayout>();
    cell.txtName = ui::Text(row, "txtName", "", 44, Inside(anchor::TopLeft, {20, 326}, {302, 60}));

    cell.txtTitle = ui::Text(row, "txtTitle", "", 50, InColumn(30, 124));
    cell.txtTitle->style.wrap = true;
    cell.txtTitle->style.align = anchor::Left;

    Node& reward = row.AddChild("rewardDisplay", InColumn(170, 96));
    cell.rewardDisplay = reward;
    ui::Text(reward, "Label", "Reward", 40, Inside(anchor::Left, {0, 0}, {150, 60})).style.align = anchor::Left;
    cell.txtReward = ui::Stat(reward, "txtReward", "ui/icons/gold", Inside(anchor::Right, {0, 0}, {280, 84}));
    cell.txtReward->color = GoldText;
    // Stat returns only the label, so the picture is looked up by name beside it. The lookup
    // depends on Stat calling its picture "Icon".
    cell.iconGold = cell.txtReward->node().parent()->Find("Icon");

    cell.btnClaim = ui::Button(row, "btnClaim", "CLAIM", ui::Gold, ActionPlace());
    // The cell keeps the addresses of sprites that Resources holds, so they must stay loaded for
    // as long as the cell uses them.
    cell.claimable = &Resources::GetSprite(ui::Gold.sprite);
    cell.locked = &Resources::GetSprite("ui/kit/button_grey");

    // Takes exactly the claim button's place, so one has to be hidden while the other shows.
    Node& done = row.AddChild("unlockObject", ActionPlace());
    cell.unlockObject = done;
    ui::Icon(done, "Check", "ui/icons/check", Inside(anchor::Left, {30, 0}, {110, 110}));
    // The check ends at 30 + 110 = 140, and the text begins 10 further on.
    ui::Text(done, "Label", "CLAIMED", 60, Anchoring::Fill({.left = 150})).color = GoldText;
    return row;
}

Node& BuildWordImageCell(Node& parent) {
    Node& holder = parent.AddChild("WordImageCell", Center({0, 0}, {250, 250}));
    auto& cell = holder.Add<WordImageCell>();
    cell.icon = ui::Icon(holder, "icon", "", Anchoring::Fill(Insets::All(6)));
    return holder;
}
