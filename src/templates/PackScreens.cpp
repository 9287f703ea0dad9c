/*
 * Builds three popups that sell packs and units. Each builder opens a ui::Dialog, hangs pictures,
 * labels and buttons below the panel's body, and stores those that change at run time in the popup
 * component's fields. Prices, counts and names start as empty text, and the portraits start
 * without a sprite, so the popup has to fill them in before they show anything. The helpers above
 * the builders make the pieces that the screens share: portraits, offer cards, price buttons and
 * "Purchased" marks.
 */
#include "engine/Resources.h"
#include "screens/packs/PopupInAppBuyUnit.h"
#include "screens/packs/PopupSpecialPack.h"
#include "screens/packs/PopupStarterPack.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

namespace {

using ui::Center;
using ui::GoldText;

constexpr Color Faded = Color::Hex(0xc9d3ea);
constexpr Vec2 CardSize{900, 620};
constexpr Vec2 BuyButton{440, 150};
constexpr float HeroSide = 190;

/// A fighter's portrait on a tile of the kit.
Image& Portrait(Node& parent, std::string name, Vec2 at, float side) {
    // The tile is the parent of both the frame and the returned icon. BuildStarterCard relies on
    // this when it reaches the tile through the icon's parent. The inset of 14 leaves a 192 icon
    // on a 220 tile.
    Node& tile = ui::Picture(parent, "Tile", "ui/kit/hero_bg_2", Center(at, Vec2(side))).node();
    ui::Picture(tile, "Frame", "ui/kit/hero_frame_2", Anchoring::Fill());
    return ui::Icon(tile, std::move(name), "", Anchoring::Fill(Insets::All(14)));
}

/// A card with its name along the top.
Node& OfferCard(Node& parent, std::string name, std::string_view sprite, std::string_view title, float y) {
    Node& card = ui::Picture(parent, std::move(name), sprite, Center({0, y}, CardSize)).node();
    ui::Text(card, "Title", title, 72, ui::Top(30, {760, 90}));
    return card;
}

/// The mark that takes a bought pack's button's place.
Node& Purchased(Node& parent, std::string name, const Anchoring& place) {
    Node& mark = ui::Picture(parent, std::move(name), "ui/kit/pill", place).node();
    ui::Icon(mark, "Check", "ui/icons/check", Anchoring::At(anchor::Left, {70, 0}, {100, 100}));
    Label& text = ui::Text(mark, "Label", "Purchased", 58, Anchoring::Fill({.left = 130, .right = 30}));
    text.color = Color::Hex(0x9dff7e);
    // Starts inactive because it shares its centre with the buy button and would otherwise lie
    // over it from the start.
    mark.SetActive(false);
    return mark;
}

/// A gold button whose label is the price.
std::pair<Button&, Label&> PriceButton(Node& parent, std::string name, std::string priceName, const Anchoring& place) {
    Button& button = ui::Button(parent, std::move(name), "", ui::Gold, place);
    // Takes the label that ui::Button creates, even though its caption is empty here, and renames
    // it so that each price has its own node name.
    Label& price = *button.node().GetInChildren<Label>();
    price.node().name = std::move(priceName);
    // The scale returns to 1 at 1.2, the clip's full length, so the loop restarts without a jump.
    ui::Loop(button.node(), Clip("Breathe", 1.2f).Scale(button.node(), {{0, 1}, {0.6f, 1.04f}, {1.2f, 1}}));
    return {button, price};
}

void BuildStarterCard(PopupStarterPack& popup, Node& panel) {
    Node& card = OfferCard(panel, "StarterPack", "ui/kit/card_gold", "STARTER PACK", 315);
    const auto copies = [&card](std::string name, std::string countName, float x) -> std::pair<Image&, Label&> {
        Image& icon = Portrait(card, std::move(name), {x, 60}, 220);
        // The count hangs on the tile, not on the icon, so it is placed from the tile's lower
        // right corner and is not bound to the icon's inset area.
        Label& count = ui::Text(*icon.node().parent(), std::move(countName), "", 64,
                                Anchoring::At(anchor::BottomRight, {-44, 30}, {120, 80}));
        count.color = GoldText;
        return {icon, count};
    };
    auto [melee, meleeCount] = copies("iconMeleeStarterPack", "txtCountMelee", -295);
    auto [range, rangeCount] = copies("iconRangeStarterPack", "txtCountRange", -55);
    popup.iconMeleeStarterPack = melee;
    popup.txtCountMelee = meleeCount;
    popup.iconRangeStarterPack = range;
    popup.txtCountRange = rangeCount;
    ui::Text(card, "Plus", "+", 90, Center({90, 60}, {70, 110}));

    ui::Rays(card, Color::White.WithAlpha(0.6f), Center({255, 95}, {320, 320}));
    popup.iconGold = ui::Icon(card, "iconGold", "ui/icons/gold_pile", Center({255, 95}, {190, 190})).node();
    popup.txtReward = ui::Stat(card, "txtReward", "ui/icons/gold", Center({255, -45}, {270, 84}));
    popup.txtReward->color = GoldText;

    // The former price, struck out, beside the button with the current one.
    Label& original = ui::Text(card, "txtOriginalPrice", "", 60, Center({-250, -195}, {260, 80}));
    original.color = Faded;
    // A child of the price label, so the stroke moves and disappears together with the old price.
    ui::Plain(original.node(), "Strike", Color::Hex(0xff6b5e), Center({0, 0}, {200, 10})).node().SetAngle(-8);
    popup.txtOriginalPrice = original;
    // Centred at 150 and 440 wide, the button spans -70 to 370. The old price spans -380 to -120,
    // which leaves a gap of 50 between them.
    auto [buy, price] = PriceButton(card, "btnBuyStarterPack", "txtDiscountPrice", Center({150, -195}, BuyButton));
    popup.btnBuyStarterPack = buy;
    popup.txtDiscountPrice = price;
    popup.imgPurchasedStarterPack = Purchased(card, "imgPurchasedStarterPack", Center({150, -195}, {420, 120}));
}

void BuildSpecialCard(PopupStarterPack& popup, Node& panel) {
    Node& card = OfferCard(panel, "SpecialPack", "ui/kit/card_red", "SPECIAL PACK", -345);
    // Pointers to the popup's fields let one loop fill all four. The order here is the order from
    // left to right.
    const std::array icons{&popup.hero1Icon, &popup.hero2Icon, &popup.hero3Icon, &popup.hero4Icon};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // Subtracting 1.5 centres four portraits on the card: x is -307.5, -102.5, 102.5 and
        // 307.5. With a side of 190 and a pitch of 205, 15 remains between neighbours.
        const float x = (static_cast<float>(i) - 1.5f) * 205;
        *icons[i] = Portrait(card, fmt::format("hero{}Icon", i + 1), {x, 50}, HeroSide);
    }
    auto [buy, price] = PriceButton(card, "btnBuySpecialPack", "txtPriceSpecialPack", Center({0, -180}, BuyButton));
    popup.btnBuySpecialPack = buy;
    popup.txtPriceSpecialPack = price;
    popup.imgPurchasedSpecialPack = Purchased(card, "imgPurchasedSpecialPack", Center({0, -180}, {420, 120}));
}

}  // namespace

Node& BuildPopupStarterPack(Node& parent) {
    auto [popup, panel] = ui::Dialog<PopupStarterPack>(parent, "OFFERS", {980, 1580});
    // Moves the body 30 below the centre. The cards' heights are measured from there: at 620 tall,
    // the upper one spans 5 to 625 and the lower one -655 to -35, so 40 separates them.
    panel.body.SetAnchoring(Center({0, -30}, {980, 1580}));
    popup.isPause = true;
    BuildStarterCard(popup, panel.body);
    BuildSpecialCard(popup, panel.body);
    return popup.node();
}

Node& BuildPopupSpecialPack(Node& parent) {
    auto [popup, panel] = ui::Dialog<PopupSpecialPack>(parent, "SPECIAL PACK", {960, 900});
    popup.isPause = true;
    ui::Rays(panel.body, Color::Hex(0xffb020), Center({0, 60}, {900, 700}));
    const std::array icons{&popup.hero1Icon, &popup.hero2Icon, &popup.hero3Icon, &popup.hero4Icon};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // A slightly wider pitch than on the special card: the outer portraits stand at -315 and
        // 315 and reach 410 from the middle, inside the panel's half width of 480.
        const float x = (static_cast<float>(i) - 1.5f) * 210;
        *icons[i] = Portrait(panel.body, fmt::format("hero{}Icon", i + 1), {x, 70}, HeroSide);
    }
    auto [claim, price] = PriceButton(panel.body, "btnClaim", "txtDiscountPrice", Center({0, -230}, {480, 160}));
    popup.btnClaim = claim;
    popup.txtDiscountPrice = price;
    return popup.node();
}

Node& BuildPopupInAppBuyUnit(Node& parent) {
    auto [popup, panel] = ui::Dialog<PopupInAppBuyUnit>(parent, "SPECIAL OFFER", {880, 1240});
    popup.isPause = true;
    Node& body = panel.body;
    ui::Rays(body, Color::Hex(0xffb020), Center({0, 200}, {820, 820}));
    ui::Picture(body, "Drum", "rewards/stage/drum", Center({0, -72}));
    // An empty node whose scale of 2.3 applies to whatever figure is put below it. It stands 62
    // above the drum's centre, the same offset that Podium uses on the reward screens.
    popup.heroTf = body.AddChild("heroTf", Center({0, -10}));
    popup.heroTf->SetLocalScale(2.3f);
    popup.txtName = ui::Text(body, "txtName", "", 72, Center({0, -250}, {760, 90}));
    popup.txtName->color = GoldText;
    popup.atkTxt = ui::Stat(body, "atkTxt", "ui/icons/sword", Center({-190, -368}, {330, 100}));
    popup.hpTxt = ui::Stat(body, "hpTxt", "ui/icons/heart", Center({190, -368}, {330, 100}));
    auto [buy, price] = PriceButton(body, "btnBuy", "priceTxt", Center({0, -515}, {500, 160}));
    popup.btnBuy = buy;
    popup.priceTxt = price;
    return popup.node();
}
