/*
 * Builds the canvases for the pretend adverts, the banner strip, the store dialog and the
 * countdown before an advert. The builders follow one pattern: open a screen canvas at its own
 * sorting order, add widgets with the `ui` helpers and store them in the fields of the class that
 * drives them. The three full-screen adverts share `BuildAdCard` and differ in their words and in
 * which phase, if any, holds a close button. `BuildPreAdCountdown` is the exception to the
 * pattern, since it fills a manager that already exists and returns nothing.
 */
#include "core/widgets/Overlay.h"
#include "services/AdsManager.h"
#include "services/local/AdCard.h"
#include "services/local/StoreDialog.h"
#include "templates/Adverts.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

namespace {

// The bar, the poster's call and the status texts share this height, and the mark that replaces
// the ring takes half of it as its distance from the top.
constexpr float BarHeight = 160;

/// A ring that empties, around whatever is put on its node.
Image& AddCountdownRing(Node& parent, std::string name, const Anchoring& place) {
    // The faint track is the same picture as the ring and is its parent. The ring fills it, so
    // `place` positions both, and what callers hang on the returned image lies on top of the two.
    Image& track = ui::Picture(parent, "Track", "ui/kit/ring", place);
    track.SetAlpha(0.2f);
    Image& ring = ui::Picture(track.node(), std::move(name), "ui/kit/ring", Anchoring::Fill());
    ring.color = Color::Hex(0xffc233);
    ring.fill = Image::Fill::Radial;
    return ring;
}

/// An advert under a bar that says one thing during the countdown and another after it.
AdCard& BuildAdCard(Node& parent, std::string name, std::string_view during, std::string_view after) {
    Node& root = ui::ScreenCanvas(parent, std::move(name), Overlay::AdCards).node();
    auto& card = root.Add<AdCard>();
    Adverts::AddPoster(root, BarHeight);
    ui::Text(root, "SmallPrint", "A pretend advert. These toys are not for sale.", 34, ui::Bottom(24, {1000, 50}));

    Node& bar = ui::Plain(root, "Bar", Label::Ink, ui::Band(anchor::Top, BarHeight)).node();
    Adverts::AddBadge(bar, ui::Inside(anchor::Left, {36, 0}, {124, 88}));
    // Both groups fill the whole card, so a child can be anchored to the same edges in either. The
    // group that a widget is put in decides the phase it belongs to.
    card.whileCounting = root.AddChild("whileCounting", Anchoring::Fill());
    card.afterCounting = root.AddChild("afterCounting", Anchoring::Fill());
    ui::Text(*card.whileCounting, "txtStatus", during, 52, ui::Top(0, {700, BarHeight}));
    ui::Text(*card.afterCounting, "txtStatus", after, 52, ui::Top(0, {700, BarHeight}));
    card.imgCountdown =
        AddCountdownRing(*card.whileCounting, "imgCountdown", ui::Inside(anchor::TopRight, {36, 20}, {120, 120}));
    // As a child of the ring, the number goes away together with `whileCounting` and needs no
    // switching of its own.
    card.txtCountdown = ui::Text(card.imgCountdown->node(), "txtCountdown", "", 64, Anchoring::Fill());
    return card;
}

// The ring's own centre: its gap of 36 plus half of 120 is 96 from the right, and 20 plus 60 is 80
// from the top, which is half the bar. If the ring is moved in `BuildAdCard`, this must follow.
const Anchoring InPlaceOfTheRing = Anchoring::At(anchor::TopRight, {-96, -BarHeight / 2}, {110, 110});

}  // namespace

Node& BuildVideoCard(Node& parent) {
    AdCard& card = BuildAdCard(parent, "VideoCard", "Your reward is on its way", "Reward earned!");
    card.btnClose =
        ui::Button(*card.whileCounting, "btnClose", "Close now, no reward", ui::Red, ui::Bottom(100, {640, 124}));
    // It comes late, so that a double tap on the button that asked for the video does not close it.
    Node& close = card.btnClose->node();
    // The first key lies at 0.4 s and the last at 0.7 s, which is also the clip's length. A later
    // last key needs a longer clip.
    ui::Play(close, Clip("Appear", 0.7f).Scale(close, {{0.4f, 0}, {0.7f, 1, Ease::OutBack}}));
    ui::Icon(*card.afterCounting, "Check", "ui/icons/check", InPlaceOfTheRing);
    return card.node();
}

Node& BuildInterstitialCard(Node& parent) {
    AdCard& card = BuildAdCard(parent, "InterstitialCard", "A short break", "Close to play on");
    // The button exists in the second phase only, so this card can't be closed by it during the
    // countdown. `CloseButton` resizes itself to its sprite, so just the position of the anchoring
    // counts here.
    card.btnClose = ui::CloseButton(*card.afterCounting, InPlaceOfTheRing);
    return card.node();
}

Node& BuildAppOpenCard(Node& parent) {
    // This builder sets no `btnClose` and passes an empty text for the second phase, so code that
    // handles an `AdCard` must allow for a card without a button.
    return BuildAdCard(parent, "AppOpenCard", "The game follows in a moment", "").node();
}

Node& BuildBannerStrip(Node& parent) {
    Node& root = ui::ScreenCanvas(parent, "BannerStrip", Overlay::Banners).node();
    Adverts::AddStrip(root.AddChild("Strip", ui::Band(anchor::Bottom, ui::BannerHeight)));
    return root;
}

Node& BuildStoreDialog(Node& parent) {
    Node& root = ui::ScreenCanvas(parent, "StoreDialog", Overlay::StoreDialog).node();
    auto& dialog = root.Add<StoreDialog>();
    ui::Blocker(root, "Dim", ui::Dim);
    Node& panel = ui::TitledPanel(root, "Pretend Store", {900, 1120}).body;
    // The clip scales the panel alone; the dim behind it covers the screen from the start.
    ui::Play(panel, Clip("Open", 0.3f).Scale(panel, {{0, 0.6f}, {0.3f, 1, Ease::OutBack}}));

    Node& card = ui::Picture(panel, "Card", "ui/kit/card_blue", ui::Top(120, {720, 560})).node();
    ui::Picture(card, "Glow", "fx/particles/glow", ui::Top(0, {520, 400}));
    // An empty sprite name leaves the icon without a picture until a product is shown. It keeps
    // its proportions within the 400 by 280.
    dialog.imgProduct = ui::Icon(card, "imgProduct", "", ui::Top(44, {400, 280}));
    dialog.txtProduct = ui::Text(card, "txtProduct", "", 72, ui::Bottom(140, {640, 90}));
    Node& tag = ui::Picture(card, "Tag", "ui/kit/pill", ui::Bottom(40, {280, 88})).node();
    dialog.txtPrice = ui::Text(tag, "txtPrice", "", 62, Anchoring::Fill());
    dialog.txtPrice->color = Color::Hex(0xffe066);

    Label& note =
        ui::Text(panel, "txtNote", "No money is taken.\nThe price is only for show.", 52, ui::Bottom(250, {760, 160}));
    note.color = Label::Ink;
    note.outline.reset();
    // The two buttons mirror each other: each takes 90 + 340 = 430 of the panel's 900, which
    // leaves 40 between them.
    dialog.btnCancel =
        ui::Button(panel, "btnCancel", "Cancel", ui::Blue, ui::Inside(anchor::BottomLeft, {90, 90}, {340, 140}));
    dialog.btnConfirm =
        ui::Button(panel, "btnConfirm", "Confirm", ui::Gold, ui::Inside(anchor::BottomRight, {90, 90}, {340, 140}));
    return root;
}

void BuildPreAdCountdown(AdsManager& ads) {
    // The canvas hangs below the manager's own node, so it shares the manager's lifetime.
    Node& root = ui::ScreenCanvas(ads.node(), "beforeAds", Overlay::PreAdCountdown).node();
    Node& plate = ui::Picture(root, "Plate", "ui/kit/rounded", ui::Center({0, 320}, {700, 170})).node();
    plate.Get<Image>()->color = Label::Ink.WithAlpha(0.9f);
    ui::Play(plate, Clip("Open", 0.3f).Scale(plate, {{0, 0.6f}, {0.3f, 1, Ease::OutBack}}));
    ads.coolDownImg = AddCountdownRing(plate, "coolDownImg", ui::Inside(anchor::Left, {26, 0}, {130, 130}));
    ui::Icon(ads.coolDownImg->node(), "Icon", "ui/icons/video", ui::Center({0, 2}, {72, 72}));
    // The ring ends at 26 + 130 = 156 from the left, so the text starts at 170 to stay clear of
    // it.
    ads.timeRemainText = ui::Text(plate, "timeRemainText", "", 64, Anchoring::Fill({.left = 170, .right = 30}));
    ads.beforeAds = root;
    root.SetActive(false);
}
