/*
 * Builds the popups that hand out rewards: the end of a level with its wheel, doubled gold, the
 * bonus level, a gift, a new character and the lucky cards. Each builder starts from ui::Sheet or
 * ui::Dialog, adds scenery and controls through the helpers above it, stores the parts that change
 * at run time in the popup component, and returns the popup's node. The helpers also attach the
 * entrance and idle animations. Those drive a node's scale or position, so a node that needs a
 * scale of its own is kept apart from the one that is animated.
 */
#include "engine/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RowLayout.h"
#include "screens/rewards/PopupBonusLevel.h"
#include "screens/rewards/PopupConQua.h"
#include "screens/rewards/PopupNewCharacter.h"
#include "screens/rewards/PopupSpin.h"
#include "screens/rewards/PopupSpinCard.h"
#include "screens/rewards/PopupX2Gold.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

namespace {

using ui::Center;
using ui::GoldText, ui::Sunlight;

constexpr Vec2 MainButton{680, 170};
constexpr Vec2 SecondButton{520, 120};

/// Covers its parent with a deep colour, lit from the middle, and a drifting pattern.
Node& Wallpaper(Node& parent, Color deep, Color light) {
    Node& wall = ui::Plain(parent, "Wallpaper", deep, Anchoring::Fill()).node();
    ui::Picture(wall, "Light", "rewards/stage/light", Anchoring::Fill({-400, -100, -400, 100})).color = light;
    auto& pattern =
        wall.AddChild("Pattern", Anchoring::Fill()).Add<engine::RawImage>(&Resources::GetSprite("ui/kit/pattern"));
    pattern.SetAlpha(0.4f);
    // Slides the tiles diagonally from an offset of 1 to 0 at an even pace. Both ends differ by
    // one whole tile, so a repeating pattern shows no jump when the loop restarts.
    ui::Loop(pattern.node(),
             Clip("Drift", 6).Track(pattern, Clip::FloatKeys{{0, 1}, {6, 0, Ease::Linear}}, [](auto& tiles, float at) {
                 tiles.uvOffset = Vec2(at);
             }));
    return wall;
}

/// Hides the scene behind a screen.
Node& Backdrop(Popup& popup, Color deep, Color light) {
    // Relies on the "Dim" child that the popup's sheet creates, so call this after ui::Sheet. The
    // wallpaper becomes a child of that node.
    Node& dim = *popup.node().Find("Dim");
    dim.Get<Image>()->plain = false;
    return Wallpaper(dim, deep, light);
}

/// Makes the node spring into view, that long after it is shown.
Node& PopIn(Node& node, float delay = 0) {
    // The clip holds the delay as well as the spring: with a delay of 0.25 the scale leaves 0 at
    // 0.25 and reaches 1 at 0.6, after overshooting. It ends at exactly 1, so a node that needs
    // another scale must sit below the animated one.
    ui::Play(node, Clip("PopIn", delay + 0.35f).Scale(node, {{delay, 0}, {delay + 0.35f, 1, Ease::OutBack}}));
    return node;
}

/// A title that drops in from above.
Label& Ribbon(Node& parent, std::string_view sprite, std::string_view title, float y) {
    Node& ribbon = ui::Picture(parent, "Ribbon", sprite, Center({0, y}, {950, 250})).node();
    // The keys are offsets from the ribbon's own place: it starts 260 above and lands on {0, y}.
    ui::Play(ribbon, Clip("Drop", 0.7f).Move(ribbon, {{0, {0, 260}}, {0.7f, {0, 0}, Ease::OutBounce}}));
    return ui::Text(ribbon, "txtTitle", title, 88, Center({0, 36}, {540, 110}));
}

/// A toy drum. Returns the place on its skin for a figure, which springs up there.
Node& Podium(Node& parent, float y, float figureScale) {
    ui::Picture(parent, "Drum", "rewards/stage/drum", Center({0, y - 62}));
    // Two nodes are needed: "Performer" springs to a scale of 1, while "heroTf" below it keeps
    // figureScale. On a single node the animation would overwrite the figure's scale.
    Node& place = PopIn(parent.AddChild("Performer", Center({0, y})), 0.15f).AddChild("heroTf");
    place.SetLocalScale(figureScale);
    return place;
}

/// A picture on either side of the middle, mirrored.
Node& Pair(Node& parent, std::string name, std::string_view sprite, Vec2 right, float size, float tilt = 0) {
    Node& pair = PopIn(parent.AddChild(std::move(name), Center({0, right.y})), 0.25f);
    for (const float side : {-1.f, 1.f}) {
        // The sign flips both the place and the angle. With a tilt of 12 the left icon turns 12
        // degrees anticlockwise and the right one 12 clockwise, so both lean outwards. The sprite
        // itself is not flipped.
        ui::Icon(pair, "Icon", sprite, Center({side * right.x, 0}, Vec2(size))).node().SetAngle(-side * tilt);
    }
    return pair;
}

Fireworks& FireworkAnchors(Node& parent, std::initializer_list<Vec2> places) {
    Node& sky = parent.AddChild("Fireworks", Center());
    // The places exist as child nodes before the component is added, so they are there even if it
    // looks for them at once.
    for (const Vec2 place : places) sky.AddChild("Anchor", Center(place));
    return sky.Add<Fireworks>();
}

void Breathe(Node& node) {
    ui::Loop(node, Clip("Breathe", 1.2f).Scale(node, {{0, 1}, {0.6f, 1.03f}, {1.2f, 1}}));
}

/// Makes a button the one to press: it breathes, in a halo.
void Beckon(Button& button) {
    // Fits the halo to the button: one of 680 by 170 gets a scale of about 1.62 by 1.06. This
    // reads sizeDelta as the size, so the button must be anchored to a point with an explicit
    // size, not stretched over its parent.
    const Vec2 haloScale = button.node().anchoring().sizeDelta / Vec2(420, 160);
    // Moves the halo to the front of the child list, so that it is drawn behind the button's face.
    ui::Figure(button.node(), "props/button_glow", "on", Center(), haloScale).node().SetAsFirstSibling();
    Breathe(button.node());
}

// References to the live components, so that a builder can store them in its popup's fields even
// from a const PayButton.
struct PayButton {
    Button& button;
    Image& coin;
    Label& amount;
};

/// A video button that says what it pays. The coin and the amount keep their places while that changes.
PayButton VideoOffer(Node& parent, std::string name, std::string amountName, const Anchoring& place) {
    Button& button = ui::BlankButton(parent, std::move(name), ui::Green.sprite, place);
    // The positions below are fixed and fit a button of MainButton's size: the amount ends at 166
    // + 145 = 311, inside the half width of 340.
    Node& face = *button.visual;
    ui::Icon(face, "Video", "ui/icons/video", Center({-258, 6}, {104, 104}));
    ui::Text(face, "Label", "Claim", 70, Center({-106, 8}, {190, 100}));
    Label& amount = ui::Stat(face, std::move(amountName), "ui/icons/gold", Center({166, 6}, {290, 92}));
    amount.color = GoldText;
    Beckon(button);
    // The coin is the "Icon" that ui::Stat places beside its label, found through the label's
    // parent.
    return {button, *amount.node().parent()->Find("Icon")->Get<Image>(), amount};
}

/// The plain way out of an offer.
PayButton PlainOffer(Node& parent, std::string amountName, const Anchoring& place) {
    Button& button = ui::IconTextButton(parent, "btnNoThanks", "ui/icons/gold", "", ui::Blue, place);
    Node& label = *button.node().Find("Label");
    // Rename only after the lookup by "Label"; from here on the node is found under the amount's
    // name alone.
    label.name = std::move(amountName);
    return {button, *button.node().Find("Icon")->Get<Image>(), *label.Get<Label>()};
}

void BuildWheel(PopupSpin& popup, Node& parent, const Anchoring& place) {
    // One entry per segment, clockwise from the top. Eight entries make each segment 45 degrees,
    // and the lights, labels and arrow are all derived from this list.
    popup.muls = {2, 3, 2, 4, 2, 3, 2, 5};
    const float step = 360.f / static_cast<float>(popup.muls.size());
    Node& wheel = ui::Picture(parent, "Wheel", "ui/kit/wheel", place).node();
    const auto turned = [&wheel](std::string name, float clockwise) -> Node& {
        Node& node = wheel.AddChild(std::move(name), Center());
        node.SetAngle(-clockwise);
        return node;
    };
    // Adds one light per segment, in the order of muls, so lights[i] belongs to muls[i]. The step
    // of 45 is exact as a float, which gives exactly eight passes.
    for (float from = 0; from < 360; from += step) {
        Node& light = turned("light", from);
        ui::Picture(light, "Wedge", "ui/kit/wheel_light", Center({98, 138}));
        light.SetActive(false);
        popup.lights.push_back(light);
    }
    for (float middle = step / 2; const int multiplier : popup.muls) {
        // Sine for x and cosine for y make the angle run clockwise from the top. The first label,
        // at 22.5 degrees, lands at about {77, 185}.
        const Vec2 at = 200.f * Vec2(std::sin(glm::radians(middle)), std::cos(glm::radians(middle)));
        // Larger prizes get larger text: x2 is set at 68 and x5 at 92.
        const float size = 52 + 8 * static_cast<float>(multiplier);
        Label& label = ui::Text(wheel, "cellTxt", fmt::format("x{}", multiplier), size, Center(at, {140, 120}));
        if (multiplier == std::ranges::max(popup.muls)) label.color = GoldText;
        middle += step;
    }
    // Starting in the middle of a segment, whole degrees never leave it on a line between two.
    popup.arrow = turned("arrow", step / 2);
    // The picture sits 50 above its empty parent, which stands at the wheel's centre, so turning
    // the parent swings the arrow round the wheel.
    ui::Picture(*popup.arrow, "Arrow", "ui/kit/wheel_arrow", Center({0, 50}));
    // This field holds the whole wheel, not a picture of gold.
    popup.iconGold = wheel;
}

Label& StatPlate(Node& parent, std::string name, std::string_view icon, Vec2 at, float delay) {
    // The plate springs in as one piece, so its figure, icon and text need no animation of their
    // own.
    Node& plate = PopIn(parent.AddChild("Plate", Center(at)), delay);
    ui::Figure(plate, "props/stat_plate", "update", Center(), {1, 1.1f});
    ui::Icon(plate, "Icon", icon, Center({-125, 2}, {96, 96}));
    return ui::Text(plate, std::move(name), "", 68, Center({42, 2}, {240, 90}));
}

/// A gift that fidgets until "Burst" throws its lid off.
Animator& GiftBox(Node& parent, Vec2 foot) {
    // The node's origin is at the gift's foot and the parts stand above it, so stretching squashes
    // the gift towards the ground instead of its middle.
    Node& gift = parent.AddChild("Gift", Center(foot));
    Node& gold = ui::Picture(gift, "Gold", "ui/icons/gold_pile", Center({0, 120}, {240, 240})).node();
    ui::Picture(gift, "Box", "rewards/stage/gift_box", Center({0, 115}));
    Node& lid = ui::Picture(gift, "Lid", "rewards/stage/gift_lid", Center({0, 305})).node();

    auto& animator = gift.Add<Animator>();
    // Keeps the gift moving when game time is slowed or stopped; the popup that uses it sets
    // isPause.
    animator.unscaledTime = true;
    animator.defaultClip = "Fidget";
    // The box squashes at 0.5, then gold and lid jump and peak at 0.75 while it stretches back.
    // All tracks are at rest again by 1.2, so the loop of 1.6 ends in a short pause and restarts
    // smoothly.
    animator.AddClip(
        Clip("Fidget", 1.6f, true)
            .Stretch(gift, {{0.3f, {1, 1}}, {0.5f, {1.1f, 0.88f}}, {0.65f, {0.95f, 1.08f}}, {0.9f, {1, 1}}})
            .Move(gold, {{0.5f, {0, 0}}, {0.75f, {0, 90}, Ease::OutQuad}, {1.1f, {0, 0}}})
            .Move(lid, {{0.5f, {0, 0}}, {0.75f, {0, 70}, Ease::OutQuad}, {1.2f, {0, 0}, Ease::OutBounce}})
            .Rotate(lid, {{0.5f, 0}, {0.75f, 8}, {1, 0}}));
    // Does not loop and does not return to rest: the lid ends 240 to the left, 70 up and turned by
    // 40 degrees, and the gold stays 170 higher.
    animator.AddClip(Clip("Burst", 0.5f)
                         .Stretch(gift, {{0, {1.15f, 0.85f}}, {0.4f, {1, 1}, Ease::OutBack}})
                         .Move(gold, {{0, {0, 0}}, {0.4f, {0, 170}, Ease::OutBack}})
                         .Move(lid, {{0, {0, 0}}, {0.5f, {-240, 70}, Ease::OutBack}})
                         .Rotate(lid, {{0, 0}, {0.5f, 40, Ease::OutBack}}));
    return animator;
}

SpinCardItem& BuildSpinCard(Node& parent, Vec2 at, float delay) {
    // The seat takes the entrance animation, which leaves the scale of the card's own node free.
    Node& seat = PopIn(parent.AddChild("Seat", Center(at)), delay);
    Image& face = ui::Picture(seat, "SpinCardItem", "", Center({0, 0}, {316, 390}));
    Node& root = face.node();
    auto& card = root.Add<SpinCardItem>();
    card.face = face;
    // The order fixes the indices, from grey at 0 to red at 4. The face has no sprite until one of
    // these is assigned.
    for (const char* colour : {"grey", "green", "blue", "gold", "red"}) {
        card.tierFaces.push_back(&Resources::GetSprite(fmt::format("ui/kit/card_{}", colour)));
    }
    ui::Picture(root, "Glow", "rewards/stage/light", Center({0, 20}, {290, 290}));
    // Groups wash, rays and rim under one node so that they can be switched together. It is added
    // before the hero and the texts, which therefore come later among the siblings and stay on
    // top.
    card.hightLightBG = root.AddChild("hightLightBG", Anchoring::Fill());
    ui::Picture(*card.hightLightBG, "Wash", "ui/kit/rounded", Anchoring::Fill(Insets::All(6))).color =
        Sunlight.WithAlpha(0.75f);
    ui::Rays(*card.hightLightBG, Color::White, Center({0, 20}, {310, 310}));
    // The negative inset lets the rim reach 22 beyond the card on each side, just inside the gap
    // of 24 that the ring in BuildPopupSpinCard leaves between cards.
    ui::Picture(*card.hightLightBG, "Rim", "ui/kit/card_highlight", Anchoring::Fill(Insets::All(-22)));
    card.iconHero = ui::Icon(root, "iconHero", "", Center({0, 14}, {230, 230}));
    card.heroName = ui::Text(root, "heroName", "", 40, ui::Top(14, {284, 56}));
    card.dmgTxt = ui::Stat(root, "dmgTxt", "ui/icons/sword", Center({-76, -142}, {126, 52}));
    card.hpTxt = ui::Stat(root, "hpTxt", "ui/icons/heart", Center({69, -142}, {142, 52}));
    return card;
}

}  // namespace

Node& BuildPopupSpin(Node& parent) {
    auto [popup, contents] = ui::Sheet<PopupSpin>(parent);
    popup.isPopupGameWin = true;
    Node& gloom = Backdrop(popup, Color::Hex(0x232746), Color::Hex(0x66749f));
    // The win wallpaper is a child of the gloomy one and covers it while active; switching it off
    // reveals the backdrop for a defeat.
    popup.winBackdrop = Wallpaper(gloom, Color::Hex(0x2b3fb0), Color::Hex(0x4fc3ff));

    popup.titleWinBG = contents.AddChild("titleWinBG", Center());
    ui::Rays(*popup.titleWinBG, Color::Hex(0xc8f4ff).WithAlpha(0.7f), Center({0, 330}, {1500, 1500}));
    ui::Effect(*popup.titleWinBG, "sparkles", Center({0, 400}));
    for (const float x : {-380.f, 380.f}) ui::Effect(*popup.titleWinBG, "fx_hoa_giay", Center({x, 350}));
    Ribbon(*popup.titleWinBG, "ui/kit/ribbon_win", "VICTORY!", 690);
    // Both titles are built at the same place and left active, so one of them has to be hidden
    // before the screen is seen.
    popup.titleLoseBG = contents.AddChild("titleLoseBG", Center());
    ui::Rays(*popup.titleLoseBG, Color::White.WithAlpha(0.14f), Center({0, 330}, {1300, 1300}));
    Ribbon(*popup.titleLoseBG, "ui/kit/ribbon_lose", "DEFEAT", 690);

    popup.fireworks = FireworkAnchors(contents, {{-360, 480}, {360, 480}, {-400, 60}, {400, 60}});
    popup.fxCoinSpin = ui::Effect(contents, "fx_coin", Center({0, 160})).node();
    popup.heroTf = Podium(contents, 190, 1.75f);
    popup.goldHeaps = Pair(contents, "goldHeaps", "ui/icons/gold_pile", {335, 110}, 250);
    // The cups flank the podium in nearly the same spot as the gold heaps, so the two pairs
    // overlap if both are shown.
    popup._spinObj = Pair(contents, "_spinObj", "ui/icons/cup", {370, 170}, 190, 12);
    BuildWheel(popup, contents, Center({0, -190}));

    const PayButton claim = VideoOffer(contents, "btnClaim", "txtReward", Center({0, -610}, MainButton));
    popup.btnClaim = claim.button;
    popup._iconGoldAds = claim.coin;
    popup.txtReward = claim.amount;
    const PayButton decline = PlainOffer(contents, "txtEarn", Center({0, -785}, SecondButton));
    // The claim button gets no PopIn, because Beckon already loops its scale and two clips would
    // write to the same value.
    PopIn(decline.button.node());
    popup.btnNoThanks = decline.button;
    popup._iconGoldNoThanks = decline.coin;
    popup.txtEarn = decline.amount;
    return popup.node();
}

Node& BuildPopupX2Gold(Node& parent) {
    auto [popup, contents] = ui::Sheet<PopupX2Gold>(parent);
    popup.isPause = true;
    Node& panel = ui::TitledPanel(contents, "Refund", {880, 1120}).body;
    ui::Rays(panel, Color::Hex(0xffb020), Center({0, 180}, {700, 700}));
    Node& bag = ui::Picture(panel, "_startPos", "ui/icons/gold_bag", Center({0, 190}, {420, 420})).node();
    // Bobs by up to 18 around the bag's place and ends where it began, so the loop is seamless.
    ui::Loop(bag, Clip("Bob", 2).Move(bag, {{0, {0, 0}}, {1, {0, 18}}, {2, {0, 0}}}));
    popup._startPos = bag;
    Node& tag = PopIn(ui::Picture(panel, "Tag", "ui/kit/tag_red", Center({230, 310}, {190, 190})).node(), 0.3f);
    // The tilt survives the entrance animation, which changes nothing but the scale.
    tag.SetAngle(-12);
    ui::Text(tag, "Label", "x2", 96, Anchoring::Fill());
    ui::Text(panel, "Hint", "Double your gold!", 60, Center({0, -80}, {720, 80}));

    const PayButton claim = VideoOffer(panel, "_btnClaim", "_txtX2Reward", Center({0, -240}, MainButton));
    popup._btnClaim = claim.button;
    popup._txtX2Reward = claim.amount;
    const PayButton decline = PlainOffer(panel, "_txtReward", Center({0, -415}, SecondButton));
    popup.btnNoThanks = decline.button;
    popup._txtReward = decline.amount;
    return popup.node();
}

Node& BuildPopupBonusLevel(Node& parent) {
    auto [popup, contents] = ui::Sheet<PopupBonusLevel>(parent);
    Backdrop(popup, Color::Hex(0x5a1a5e), Color::Hex(0xff7a59));
    ui::Rays(contents, Sunlight.WithAlpha(0.7f), Center({0, 180}, {1500, 1500}));
    popup.fireworks = FireworkAnchors(contents, {{-340, 440}, {340, 440}, {-400, 140}, {400, 140}});
    ui::Effect(contents, "fx_coin", Center({0, 40}));
    Ribbon(contents, "ui/kit/ribbon_win", "BONUS LEVEL", 690);
    popup.bossTf = Podium(contents, -40, 2);
    Pair(contents, "Treasure", "ui/icons/gold_chest", {365, -150}, 280);
    ui::Text(contents, "Hint", "Chain your toys, beat the boss", 58, Center({0, -350}, {960, 80}));
    ui::Text(contents, "Prize", "and win a heap of gold!", 68, Center({0, -430}, {960, 90})).color = GoldText;

    popup.btnPlay = ui::Button(contents, "btnPlay", "PLAY", ui::Gold, Center({0, -610}, {560, MainButton.y}));
    // A separate node on the button's face, so that the video mark can be hidden without touching
    // the "PLAY" label.
    popup.ads = ui::Icon(*popup.btnPlay->visual, "ads", "ui/icons/video", Center({-185, 6}, {104, 104})).node();
    Beckon(*popup.btnPlay);
    popup.btnClose = ui::Button(contents, "btnClose", "No thanks", ui::Blue, Center({0, -785}, {400, SecondButton.y}));
    PopIn(popup.btnClose->node());
    return popup.node();
}

Node& BuildPopupConQua(Node& parent) {
    auto [popup, panel] = ui::Dialog<PopupConQua>(parent, "A gift!", {880, 1120});
    popup.isPause = true;
    ui::Rays(panel.body, Color::Hex(0xffb020), Center({0, 130}, {760, 760}));
    popup.box = GiftBox(panel.body, {0, -70});
    // An empty node that marks a place above the gift; the visible gold belongs to GiftBox.
    popup.iconGold = panel.body.AddChild("iconGold", Center({0, 200}));
    ui::Effect(panel.body, "sparkles", Center({0, 160})).node().SetLocalScale(0.85f);
    popup.goldTxt = ui::Stat(panel.body, "goldTxt", "ui/icons/gold", Center({0, -185}, {520, 124}));
    popup.goldTxt->color = GoldText;
    popup.btnClaim = ui::VideoButton(panel.body, "btnClaim", "Claim", Center({0, -380}, {500, MainButton.y}));
    Beckon(*popup.btnClaim);
    return popup.node();
}

Node& BuildPopupNewCharacter(Node& parent) {
    auto [popup, contents] = ui::Sheet<PopupNewCharacter>(parent);
    popup.isPause = true;
    Backdrop(popup, Color::Hex(0x35207f), Color::Hex(0xb070ff));
    ui::Effect(contents, "reveal_rays", Center({0, 210})).node().SetLocalScale(1.25f);
    popup.txtTitle = Ribbon(contents, "ui/kit/ribbon_win", "", 690);
    ui::Effect(contents, "fx_hoa_giay", Center({0, 200})).node().SetLocalScale(1.4f);
    popup.heroTf = Podium(contents, -20, 2.7f);
    popup.txtName = ui::Text(contents, "txtName", "", 88, Center({0, -275}, {900, 110}));
    popup.txtName->color = GoldText;
    // The delays follow the hero, who springs up from 0.15 to 0.5: the attack plate starts at 0.35
    // and the health plate at 0.5.
    popup.atkTxt = StatPlate(contents, "atkTxt", "ui/icons/sword", {-215, -410}, 0.35f);
    popup.hpText = StatPlate(contents, "hpText", "ui/icons/heart", {215, -410}, 0.5f);

    // A column, so that the closing button moves up when there is no offer.
    Node& buttons = contents.AddChild("Buttons", Center({0, -685}, {MainButton.x, 330}));
    // The layout places the buttons, so their own centres of {0, 0} do not matter. Heights of 170
    // and 132 with a spacing of 28 fill the column's 330 exactly.
    buttons.Add<engine::RowLayout>(engine::Axis::Vertical, 28.f);
    const PayButton offer = VideoOffer(buttons, "btnAds", "goldAdsTxt", Center({0, 0}, MainButton));
    popup.btnAds = offer.button;
    popup.goldAdsTxt = offer.amount;
    popup.iconGold = offer.coin.node();
    popup.btnCool = ui::Button(buttons, "btnCool", "Cool!", ui::Blue, Center({0, 0}, {420, 132}));
    return popup.node();
}

Node& BuildPopupSpinCard(Node& parent) {
    auto [popup, contents] = ui::Sheet<PopupSpinCard>(parent);
    popup.isPause = true;
    Backdrop(popup, Color::Hex(0x14456b), Color::Hex(0x2cc7b4));
    ui::Rays(contents, Sunlight.WithAlpha(0.6f), Center({0, -20}, {1700, 1700}));
    Ribbon(contents, "ui/kit/ribbon_win", "LUCKY CARDS", 690);
    // Hangs on the popup's own node, not on the contents, so it is placed from the popup's corner.
    popup.btnClose = ui::CloseButton(popup.node(), Anchoring::At(anchor::TopLeft, {90, -90}));

    // A ring of cards, clockwise, with the button in its middle.
    Node& cells = contents.AddChild("cellParent", Center({0, -60}));
    constexpr Vec2 Pitch{340, 414};
    // Multiplied by Pitch, the first cell stands at {-340, 414}, the top left. The list of cards
    // keeps this order, so stepping through its indices moves clockwise round the ring.
    constexpr Vec2 Ring[]{{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};
    for (float delay = 0.05f; const Vec2 cell : Ring) {
        popup.listCardCellView.push_back(BuildSpinCard(cells, cell * Pitch, delay));
        // The cards appear one after another: the first starts at 0.05 and the eighth at 0.4,
        // finishing at 0.75.
        delay += 0.05f;
    }
    // Fills the cell that the ring leaves empty: 280 by 300 fits in a pitch of 340 by 414.
    popup.btnSpin = ui::BlankButton(cells, "btnSpin", ui::Green.sprite, Center({0, 0}, {280, 300}));
    Node& face = *popup.btnSpin->visual;
    ui::Icon(face, "Video", "ui/icons/video", Center({0, 58}, {128, 128}));
    ui::Text(face, "Label", "SPIN", 88, Center({0, -58}, {240, 100}));
    Breathe(popup.btnSpin->node());
    ui::Text(contents, "Hint", "Every spin wins a fighter!", 60, Center({0, -765}, {960, 80}));
    return popup.node();
}
