/*
 * Lays out the card album, the two kinds of cell that fill it and the popup for a new skill. Each
 * builder creates the nodes, stores the parts that change in the fields of the view component and
 * returns the root. Many texts and icons are left empty for the view to fill. Some parts of a
 * skill cell share one place as alternatives, so the view has to choose which of them shows.
 */
#include "engine/Resources.h"
#include "screens/cards/PopupCard.h"
#include "screens/cards/PopupUnlockSkill.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

namespace {

using ui::Center;
using ui::GoldText;
using ui::Inside;

constexpr Color PlusText = Color::Hex(0x8dff6a);

// A skill row: the picture on the left, and a column of texts above the row's one action on the right.
constexpr float ColumnLeft = 330;
constexpr float ColumnWidth = 440;
// As wide as the column, so a change of `ColumnWidth` also widens the buttons.
constexpr Vec2 Action{ColumnWidth, 140};
constexpr float ActionGap = 34;

// `InColumn(252, 56)` is a box of 440 by 56 whose upper left corner lies 330 from the row's left
// and 252 from its top.
Anchoring InColumn(float top, float height) {
    return Inside(anchor::TopLeft, {ColumnLeft, top}, {ColumnWidth, height});
}

// The video button, the upgrade button, the lock text and the "MAX LEVEL" text all get this one
// place, and would cover each other if shown together.
Anchoring ActionPlace() {
    return Inside(anchor::BottomRight, {ActionGap, ActionGap}, Action);
}

/// The skill's picture, which is also the control that selects it.
void SkillPicture(SkillCellView& cell, Node& row) {
    // The picture ends at 36 + 270 = 306, which leaves 24 pixels before the column at 330.
    const Anchoring place = Inside(anchor::TopLeft, {36, 34}, {270, 270});
    cell.btnSelectSkill = ui::BlankButton(row, "btnSelectSkill", "ui/kit/hero_bg_2", place);
    // A skill that cannot be selected keeps its colours.
    cell.btnSelectSkill->greyWhenDisabled = false;
    // The lambda holds the cell by reference, which works because the button hangs beneath the
    // cell's own node.
    cell.btnSelectSkill->onClick.AddPermanentListener(&cell, [&cell] { cell.OnSelectSkill(); });
    Node& face = *cell.btnSelectSkill->visual;
    // The button's own background image, so whatever the view sets on `skillImg` changes the frame
    // behind the rays and the icon.
    cell.skillImg = *cell.btnSelectSkill->image;
    ui::Rays(face, Color::White.WithAlpha(0.45f), Center({0, 0}, {300, 300}));
    cell.iconSprite = ui::Icon(face, "iconSprite", "", Center({0, 8}, {210, 210}));

    // Negative offsets push the badge 18 pixels out over the corner.
    Node& badge = ui::Picture(face, "Hero", "ui/kit/disc", Inside(anchor::BottomLeft, {-18, -18}, {118, 118})).node();
    badge.Get<Image>()->color = Label::Ink;
    cell.iconHero = ui::Icon(badge, "iconHero", "", Center({0, 0}, {104, 104}));
    cell.selectedIcon =
        ui::Icon(face, "selectedIcon", "ui/icons/check", Inside(anchor::TopLeft, {-18, -18}, {110, 110})).node();
}

/// Gold, or a video when gold is short, buys the next level.
void UpgradeButton(SkillCellView& cell, Node& row) {
    cell.btnUpgrade = ui::BlankButton(row, "btnUpgrade", ui::Gold.sprite, ActionPlace());
    Node& face = *cell.btnUpgrade->visual;
    ui::Text(face, "Label", "UPGRADE", 50, Center({0, 30}, {380, 60}));
    cell.txtGoldUpgrade = ui::Stat(face, "txtGoldUpgrade", "ui/icons/gold", Center({0, -28}, {250, 56}));
    cell.txtGoldUpgrade->color = GoldText;

    // A green face over the entire button, with its own label. Showing `textAds` covers the gold
    // price, and hiding it brings the price back; both belong to the same `btnUpgrade`, so its
    // click handler has to tell the cases apart.
    Node& video = ui::Picture(face, "textAds", ui::Green.sprite, Anchoring::Fill()).node();
    cell.textAds = video;
    ui::Text(video, "Label", "UPGRADE", 50, Center({0, 30}, {380, 60}));
    ui::Icon(video, "Video", "ui/icons/video", Center({-110, -26}, {64, 64}));
    ui::Text(video, "Levels", "+10 Levels", 40, Center({44, -28}, {230, 50}));
}

}  // namespace

Node& BuildPopupCard(Node& parent) {
    auto [popup, contents] = ui::Sheet<PopupCard>(parent);
    ui::FullPage(popup, "CARDS", Color::Hex(0x7a54cc));
    // Below the title, as high and as wide as the screen allows: a wider one shows four cards a row.
    Node& album = contents.AddChild("Album", Anchoring::Fill({60, 186, 60, ui::BannerHeight + 44}));
    // The order of this list fixes the indices below: a tab inserted in front would shift
    // `btnHero`, `btnMonster` and `btnSkill` to the wrong buttons.
    popup.tabs = ui::Tabs(album, {{"btnHero", "MELEE"}, {"btnMonster", "RANGED"}, {"btnSkill", "SKILLS"}}, 300,
                          ui::Top(0, {960, 110}));
    popup.btnHero = popup.tabs->buttons[0];
    popup.btnMonster = popup.tabs->buttons[1];
    popup.btnSkill = popup.tabs->buttons[2];
    // Starts with the size of a skill cell, while cards have a `CardCellSize` of their own. The
    // grid begins at 106 and the tabs end at 110, so they overlap by 4 pixels and leave no gap.
    popup.layoutGroup = ui::ScrollGrid(album, PopupCard::SkillCellSize, Anchoring::Fill({.top = 106}));
    // Cells belong directly under the grid's node, where the layout arranges them.
    popup.cellParent = popup.layoutGroup->node();
    return popup.node();
}

Node& BuildCardCell(Node& parent) {
    Image& frame = ui::Picture(parent, "CardCellView", "ui/kit/card_blue", Center({0, 0}, PopupCard::CardCellSize));
    Node& card = frame.node();
    auto& cell = card.Add<CardCellView>();
    cell.cardBg = frame;
    cell.txtName = ui::Text(card, "txtName", "", 40, ui::Top(12, {268, 52}));
    cell.bg = ui::Picture(card, "bg", "ui/kit/hero_bg_0", ui::Top(66, {256, 172}));
    // A child of `bg`, 4 pixels inside its edge: 248 by 164 remain for the portrait.
    cell.icon = ui::Icon(cell.bg->node(), "icon", "", Anchoring::Fill(Insets::All(4)));
    // One above the other, since either may need five digits.
    cell.txtDamage = ui::Stat(card, "txtDamage", "ui/icons/sword", ui::Top(248, {232, 52}));
    // The damage ends at 248 + 52 = 300, so 6 pixels separate the two rows.
    cell.txtHP = ui::Stat(card, "txtHP", "ui/icons/heart", ui::Top(306, {232, 52}));
    return card;
}

Node& BuildSkillCell(Node& parent) {
    Node& row = ui::Picture(parent, "SkillCellView", "ui/kit/card", Center({0, 0}, PopupCard::SkillCellSize)).node();
    auto& cell = row.Add<SkillCellView>();
    SkillPicture(cell, row);
    // Stays outside `groupParent`, like the picture above it, so both remain when the group is
    // hidden.
    cell.txtLevel = ui::Text(row, "txtLevel", "", 50, Inside(anchor::TopLeft, {36, 330}, {270, 64}));
    cell.txtLevel->color = GoldText;

    // Holds the whole right side of the row, which can thus be switched with one call.
    cell.groupParent = row.AddChild("groupParent", Anchoring::Fill());
    Node& column = *cell.groupParent;
    cell.skillNameTxt = ui::Text(column, "skillNameTxt", "", 46, InColumn(30, 120));
    // Long names break into a second line, for which the height of 120 leaves room at size 46.
    cell.skillNameTxt->style.wrap = true;
    cell.skillNameTxt->style.align = anchor::Left;

    Node& power =
        ui::Picture(column, "Power", "ui/kit/pill", Inside(anchor::TopLeft, {ColumnLeft, 164}, {250, 70})).node();
    ui::Icon(power, "Icon", "ui/icons/sword", Anchoring::At(anchor::Left, {24, 0}, {80, 80}));
    // Shared by `skillDmgTxt` and `txtPower`, which lie exactly on top of each other: with text in
    // both, the numbers would be unreadable. The 70 on the left keeps them clear of the sword.
    const Anchoring number = Anchoring::Fill({.left = 70, .right = 20});
    cell.skillDmgTxt = ui::Text(power, "skillDmgTxt", "", 46, number);
    cell.txtPower = ui::Text(power, "txtPower", "", 46, number);
    // The pill ends at 330 + 250 = 580, so this starts 10 pixels later and ends at 770, flush with
    // the column.
    cell.txtPlusPower =
        ui::Text(column, "txtPlusPower", "", 46, Inside(anchor::TopLeft, {ColumnLeft + 260, 164}, {180, 70}));
    cell.txtPlusPower->color = PlusText;
    cell.txtPlusPower->style.align = anchor::Left;

    // The bar and its text hang under this node, so hiding it removes both.
    cell.progressBarParent = column.AddChild("progressBarParent", InColumn(252, 56));
    cell.progressBar = ui::ProgressBar(*cell.progressBarParent, "progressBar", Anchoring::Fill());
    cell.progressBar->fill->sprite = &Resources::GetSprite("ui/kit/bar_fill_green");
    cell.progressText = ui::Text(cell.progressBar->node(), "progressText", "", 40, Anchoring::Fill());

    cell.btnAds = ui::VideoButton(column, "btnAds", "UNLOCK", ActionPlace());
    UpgradeButton(cell, column);
    cell.lockText = ui::Text(column, "lockText", "", 50, ActionPlace());
    cell.lockText->color = GoldText;
    Label& top = ui::Text(column, "maxLevelText", "MAX LEVEL", 60, ActionPlace());
    top.color = GoldText;
    // Keeps the node and not the label, since the text is fixed and just its visibility changes.
    cell.maxLevelText = top.node();
    return row;
}

Node& BuildPopupUnlockSkill(Node& parent) {
    auto [popup, contents] = ui::Sheet<PopupUnlockSkill>(parent);
    // Before the panel, so that the rays shine out from behind it.
    ui::Rays(contents, Color::Hex(0xfff3a8).WithAlpha(0.7f), Center({0, 120}, {1500, 1500}));
    const ui::Panel panel = ui::TitledPanel(contents, "New skill!", {860, 960});
    popup.iconSkill = ui::Icon(panel.body, "iconSkill", "", ui::Top(170, {380, 380}));
    // A child of the icon, so the sparkles stay centred on it wherever it is placed.
    ui::Effect(popup.iconSkill->node(), "sparkles", Center());
    popup.txtDmg = ui::Stat(panel.body, "txtDmg", "ui/icons/sword", ui::Top(580, {320, 90}));
    popup.btnCool = ui::Button(panel.body, "btnCool", "Cool!", ui::Gold, ui::Bottom(80));
    return popup.node();
}
