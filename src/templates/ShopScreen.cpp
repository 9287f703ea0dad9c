/*
 * Builds the shop page and the three kinds of cell that its list shows. `BuildPopupShop` lays a
 * stall with tabs and a scrolling grid over a full page and hands the grid and its node to the
 * popup. Each cell builder returns a single card of `PopupShop::CellSize`, the size the grid uses
 * too, and leaves empty the texts and pictures that depend on the item. The two gold cells share
 * one arrangement through `Treasure`, `GoldAmount` and `InColumn`, while the map cell stacks the
 * widgets of its different states on the same spots.
 */
#include "engine/Resources.h"
#include "screens/shop/PopupShop.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

namespace {

constexpr Color Amount = Color::Hex(0xffd84d);

// In a gold cell the picture stands on the left, beside a column of texts and the button.
constexpr float PictureX = -215;
// The column reaches from 175 - 200 = -25 to 375. The rays behind the picture are 380 wide and end
// at -215 + 190 = -25, so the two halves just meet; change the three numbers together.
constexpr float ColumnX = 175;
constexpr float ColumnWidth = 400;

Node& Card(Node& parent, std::string name, std::string_view sprite) {
    return ui::Picture(parent, std::move(name), sprite, ui::Center({0, 0}, PopupShop::CellSize)).node();
}

Anchoring InColumn(float y, float height) {
    return ui::Center({ColumnX, y}, {ColumnWidth, height});
}

// The rays are added first, so the picture lies over them. `side` is the square that the picture
// is fitted into, and an empty `sprite` leaves it for the cell to fill.
Image& Treasure(Node& card, std::string name, std::string_view sprite, float side) {
    ui::Rays(card, Color::White.WithAlpha(0.75f), ui::Center({PictureX, 10}, {380, 380}));
    Image& picture = ui::Icon(card, std::move(name), sprite, ui::Center({PictureX, 10}, {side, side}));
    // The first and the last key are the same, so the loop closes without a jump.
    ui::Loop(picture.node(), Clip("Bob", 2.4f).Move(picture.node(), {{0, {0, -6}}, {1.2f, {0, 6}}, {2.4f, {0, -6}}}));
    return picture;
}

Label& GoldAmount(Node& card, float y) {
    Label& label = ui::Stat(card, "txtReward", "ui/icons/gold", InColumn(y, 110));
    label.color = Amount;
    return label;
}

/// Rows count upward from 0.
Label& Bonus(Node& card, std::string name, std::string_view icon, int row) {
    // Row 0 starts 48 above the bottom and row 1 at 48 + 74 = 122. With pills 64 high, that leaves
    // 10 between rows.
    const Vec2 gap{46, 48.f + 74 * row};
    return ui::Stat(card, std::move(name), icon, ui::Inside(anchor::BottomLeft, gap, {420, 64}));
}

}  // namespace

Node& BuildPopupShop(Node& parent) {
    auto [popup, contents] = ui::Sheet<PopupShop>(parent);
    Node& wall = ui::FullPage(popup, "SHOP", Color::Hex(0x3d7fd9)).node();
    // The awning belongs to the page, which lies behind the popup's contents, so the stall is
    // drawn over it.
    Node& awning = wall.AddChild("Awning", ui::Band(anchor::Top, 190));
    awning.Add<engine::RawImage>(&Resources::GetSprite("pages/fittings/awning"));

    // The list is just high enough for the gold tab.
    Node& stall = contents.AddChild("Stall", ui::Center({0, -38}, {900, 1628}));
    // Two tabs of 400 and the spacing of 10 take 810 of the 900. The tabs are 110 high but the
    // list starts at 106, so they overlap it by 4 and show no gap.
    popup.tabs = ui::Tabs(stall, {{"btnShopGold", "GOLD"}, {"btnShopMap", "MAPS"}}, 400, ui::Top(0, {900, 110}));
    popup.layoutGroup = ui::ScrollGrid(stall, PopupShop::CellSize, Anchoring::Fill({.top = 106}));
    // The same node that carries the grid, so that cells added below it are laid out.
    popup.cellParent = popup.layoutGroup->node();
    return popup.node();
}

Node& BuildShopAdsCell(Node& parent) {
    Node& card = Card(parent, "ShopAdsCellView", "ui/kit/card_blue");
    auto& cell = card.Add<ShopAdsCellView>();
    cell.iconGold = Treasure(card, "iconGold", "ui/icons/gift", 230);
    cell.txtName = ui::Text(card, "txtName", "Free Gold", 68, InColumn(172, 80));
    cell.txtReward = GoldAmount(card, 66);
    cell.btnClaim = ui::VideoButton(card, "btnClaim", "CLAIM", InColumn(-74, 136));
    cell.txtResetTime = ui::Text(card, "txtResetTime", "", 40, InColumn(-180, 50));
    cell.txtResetTime->color = Amount;
    // This line stands under the picture, not in the column: it ends at -205 + 180 = -25, exactly
    // where the column begins.
    cell.txtAdsRemain = ui::Text(card, "txtAdsRemain", "", 36, ui::Center({PictureX + 10, -180}, {360, 50}));
    return card;
}

Node& BuildShopItemCell(Node& parent) {
    Node& card = Card(parent, "ShopItemCellView", "ui/kit/card_gold");
    auto& cell = card.Add<ShopItemCellView>();
    cell.goldImage = Treasure(card, "goldImage", "", 320);
    ui::Text(card, "Title", "Gold Pack", 68, InColumn(150, 80));
    cell.txtReward = GoldAmount(card, 40);
    cell.btnBuy = ui::Button(card, "btnBuy", "", ui::Blue, InColumn(-110, 140));
    // `ui::Button` makes one label on its face, even for an empty text, and this finds it. The
    // node is then renamed from the general "Label" to the name of the field.
    cell.txtDiscountPrice = cell.btnBuy->node().GetInChildren<Label>();
    cell.txtDiscountPrice->node().name = "txtDiscountPrice";
    return card;
}

Node& BuildShopMapCell(Node& parent) {
    Node& card = Card(parent, "ShopMapCellView", "ui/kit/card");
    auto& cell = card.Add<ShopMapCellView>();
    cell.mapBg = ui::Picture(card, "mapBg", "", Anchoring::Fill({16, 16, 16, 26}));

    // The shade is a child of the map picture and the lock a child of the shade, so switching
    // `cell.shade` shows or hides the darkening and the lock together.
    Image& shade = ui::Picture(cell.mapBg->node(), "shade", "ui/kit/rounded", Anchoring::Fill(Insets::All(4)));
    shade.color = Label::Ink.WithAlpha(0.5f);
    cell.shade = shade.node();
    const Anchoring badge = ui::Inside(anchor::TopRight, {22, 20}, {110, 110});
    ui::Icon(shade.node(), "Lock", "ui/icons/lock", badge);
    // Negative insets let the highlight stand out 14 beyond the card on every side.
    cell.iconSelect =
        ui::Picture(card, "iconSelect", "ui/kit/card_highlight", Anchoring::Fill(Insets::All(-14))).node();
    // Measured from the highlight, which is 14 larger, so the check is 38 and 36 from the card's
    // corner. That is close to the lock, which is 22 + 4 + 16 = 42 and 20 + 4 + 16 = 40 from it.
    ui::Icon(*cell.iconSelect, "Check", "ui/icons/check", ui::Inside(anchor::TopRight, {52, 50}, {110, 110}));

    cell.txtName = ui::Text(card, "txtName", "", 68, ui::Inside(anchor::TopLeft, {48, 36}, {580, 84}));
    cell.txtName->style.align = anchor::Left;
    cell.txtDescription =
        ui::Text(card, "txtDescription", "While in use:", 40, ui::Inside(anchor::BottomLeft, {48, 192}, {400, 50}));
    cell.txtDescription->style.align = anchor::Left;
    cell.txtHp = Bonus(card, "txtHp", "ui/icons/heart", 1);
    // `Stat` returns the label inside its pill. The parent is the pill, and hiding that takes the
    // icon away as well.
    cell.hpBG = cell.txtHp->node().parent();
    cell.txtDmg = Bonus(card, "txtDmg", "ui/icons/sword", 0);
    cell.dmgBG = cell.txtDmg->node().parent();
    // Covers the place of row 0, where the damage bonus stands, so the two should not be shown at
    // once.
    cell.txtFree =
        ui::Picture(card, "txtFree", "ui/kit/pill", ui::Inside(anchor::BottomLeft, {40, 48}, {170, 64})).node();
    ui::Text(*cell.txtFree, "Label", "Free", 44, Anchoring::Fill());

    // The select button, the video button and the lock text all take this one rectangle, so the
    // cell must show no more than one of them at a time.
    const Anchoring action = ui::Inside(anchor::BottomRight, {36, 46}, {296, 130});
    cell.btnSelect = ui::Button(card, "btnSelect", "", ui::Gold, action);
    cell.txtSelect = cell.btnSelect->node().GetInChildren<Label>();
    cell.btnAds = ui::VideoButton(card, "btnAds", "UNLOCK", action);
    cell.txtLock = ui::Text(card, "txtLock", "", 50, action);
    cell.txtLock->style.wrap = true;
    cell.txtLock->color = Amount;
    return card;
}
