/*
 * Builds the challenge popup, the boss card for its carousel and the popup that announces a new
 * map. Each public builder adds its tree under the given parent, stores references to the
 * changeable nodes in the screen's component and returns the root node. For the challenge popup,
 * ui::Sheet yields the component and a contents node, and the private helpers then fill both, one
 * section at a time. Places made with ui::Center are offsets from the parent's middle, with y
 * pointing up.
 */
#include "engine/ui/RowLayout.h"
#include "screens/challenge/PopupChallengeMode.h"
#include "screens/challenge/PopupNewMap.h"
#include "screens/tutorial/TutItem.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

namespace {

using ui::GoldText;
constexpr Color Light = Color::Hex(0xffe9a0, 0.7f);
constexpr float StageY = 190;  // The middle of the carousel.
// The tray is 270 high, so it spans -635 to -365. The reward card is placed from this value and
// moves along with it; the fight button has a position of its own, with its top edge at -665, 30
// below the tray.
constexpr float TrayY = -500;
// At 280 wide the chest ends at -130, just short of the reward text, which runs from -125 to 415.
constexpr float ChestX = -270;

void BuildCarousel(PopupChallengeMode& popup, Node& contents) {
    ui::Rays(contents, Light.WithAlpha(0.4f), ui::Center({0, StageY + 40}, {1150, 1150}));
    // Wider than any screen, so that the cards leave by its edges even when the contents are shrunk.
    Node& window = contents.AddChild("magneticScroll", ui::Center({0, StageY}, {1600, 1100}));
    popup.cellParent = window.AddChild("cellParent");
    auto& carousel = window.Add<engine::Carousel>();
    // The popup and the carousel share this node, so a card added under cellParent becomes part of
    // the carousel's content.
    carousel.content = *popup.cellParent;
    // A card is 580 wide and a neighbour at half size 290. With centres 500 apart the neighbour
    // spans 355 to 645, which clears the middle card's edge at 290 by 65.
    carousel.spacing = 500;
    carousel.neighbourScale = 0.5f;
    carousel.selectionDelay = 1;
    popup.magneticScroll = carousel;

    Node& ribbon = ui::Picture(contents, "Ribbon", "ui/kit/panel_header", ui::Center({0, 700}, {760, 140})).node();
    // The insets run left, top, right, bottom. They leave the title 592 by 114 of the ribbon's 760
    // by 140, centred 13 above the ribbon's middle.
    popup.txtBossName = ui::Text(ribbon, "txtBossName", "", 68, Anchoring::Fill({84, 0, 84, 26}));
    // Hangs on the contents and not on a card, so the lock keeps its place while the cards move.
    popup.lockObj = ui::Icon(contents, "lockObj", "ui/icons/lock", ui::Center({0, StageY - 60}, {190, 190})).node();
}

void BuildChest(PopupChallengeMode& popup, Node& contents) {
    Node& tray = ui::Picture(contents, "Tray", "ui/kit/card_blue", ui::Center({0, TrayY}, {900, 270})).node();
    popup.rewardText = tray.AddChild("rewardText", ui::Center({145, 8}, {540, 220}));
    popup.txtReward = ui::Text(*popup.rewardText, "txtReward", "", 72, ui::Top(10, {540, 124}));
    popup.txtReward->style.wrap = true;
    popup.txtReward->color = GoldText;
    popup.txtHint = ui::Text(*popup.rewardText, "txtHint", "", 42, ui::Bottom(12, {540, 56}));

    Node& chest = tray.AddChild("btnReward", ui::Center({ChestX, 10}, {280, 250}));
    chest.Add<Image>();
    auto& button = chest.Add<ButtonReward>();
    // The chest figure goes under this face, not directly under the button, so whatever scales the
    // button's visual carries the figure with it.
    button.visual = chest.AddChild("Face", Anchoring::Fill());
    popup.btnReward = button;
    popup.rewardSke = ui::Figure(*button.visual, "props/chest", "idle", ui::Center({0, -96}), Vec2(1.05f));
}

void BuildRewardInfo(PopupChallengeMode& popup, Node& contents) {
    Node& info = ui::Picture(contents, "rewardInfo", "ui/kit/card", ui::Center({0, TrayY + 340}, {640, 380})).node();
    // OutBack overshoots, so the card grows a little past full size before it settles at 1.
    ui::Play(info, Clip("Pop", 0.15f).Scale(info, {{0, 0.7f}, {0.15f, 1, Ease::OutBack}}));
    popup.rewardInfo = info;

    popup.goldRewardObj = info.AddChild("goldRewardObj", ui::Center({-145, 0}, {280, 340}));
    ui::Icon(*popup.goldRewardObj, "Gold", "ui/icons/gold_pile", ui::Center({0, 40}, {230, 230}));
    popup.txtGoldReward = ui::Text(*popup.goldRewardObj, "txtGoldReward", "", 64, ui::Bottom(20, {280, 76}));
    popup.txtGoldReward->color = GoldText;

    popup.heroRewardObj =
        ui::Picture(info, "heroRewardObj", "ui/kit/card_blue", ui::Center({145, 6}, {260, 290})).node();
    popup.heroRewardIcon = ui::Icon(*popup.heroRewardObj, "heroRewardIcon", "", Anchoring::Fill(Insets::All(20)));

    // Fills the whole card and so covers the same area as the gold and hero halves. Shown together
    // with them, the pictures would overlap.
    popup.mapRewardObj = info.AddChild("mapRewardObj", Anchoring::Fill());
    popup.mapRewardIcon = ui::Icon(*popup.mapRewardObj, "mapRewardIcon", "", ui::Top(24, {468, 260}));
    popup.mapRewardText = ui::Text(*popup.mapRewardObj, "mapRewardText", "", 48, ui::Bottom(28, {590, 60}));
}

void BuildReceipt(PopupChallengeMode& popup) {
    // Hangs on the popup's root, not on the contents, so shrinking the contents does not shrink
    // the dark cover.
    Node& cover = ui::Blocker(popup.node(), "blackScreen", Label::Ink.WithAlpha(0.9f)).node();
    popup.blackScreen = cover;
    // Rays, ribbon and both prize cards share this node, so one clip scales them together while
    // the cover keeps its size.
    Node& prizes = cover.AddChild("Prizes", ui::Center());
    ui::Play(prizes, Clip("Pop", 0.3f).Scale(prizes, {{0, 0.3f}, {0.3f, 1, Ease::OutBack}}));
    ui::Rays(prizes, Light, ui::Center({0, 0}, {1200, 1200}));
    Node& ribbon = ui::Picture(prizes, "Ribbon", "ui/kit/panel_header", ui::Center({0, 380}, {760, 140})).node();
    ui::Text(ribbon, "Label", "Boss defeated!", 68, Anchoring::Fill({84, 0, 84, 26}));

    Node& gold = ui::Picture(prizes, "Gold", "ui/kit/card_gold", ui::Center({-210, 0}, {370, 440})).node();
    popup.goldRewardImg = ui::Icon(gold, "goldRewardImg", "ui/icons/gold_pile", ui::Center({0, 50}, {290, 290}));
    popup.txtGoldReceive = ui::Text(gold, "txtGoldReceive", "", 80, ui::Bottom(36, {330, 90}));
    Node& hero = ui::Picture(prizes, "Hero", "ui/kit/card_blue", ui::Center({210, 0}, {370, 440})).node();
    popup.heroReceiveIcon = ui::Icon(hero, "heroReceiveIcon", "", ui::Center({0, 50}, {290, 290}));
    // The hero count is fixed wording, so the popup holds no reference to it, unlike the gold
    // amount.
    ui::Text(hero, "Label", "x1", 80, ui::Bottom(36, {330, 90}));
}

/// Returns the label; its parent is the whole mark.
Label& MapBonus(Node& row, std::string name, std::string_view icon, std::string_view caption) {
    Label& label = ui::Stat(row, std::move(name), icon, ui::Center({0, 0}, {320, 110}));
    label.color = Color::Hex(0x6fdc55);
    // Added to the whole mark and not to the label, so hiding or moving the mark takes the caption
    // along.
    ui::Text(*label.node().parent(), "Caption", caption, 44, Anchoring::At(anchor::Bottom, {0, -40}, {320, 56}));
    return label;
}

}  // namespace

Node& BuildPopupChallengeMode(Node& parent) {
    auto [popup, contents] = ui::Sheet<PopupChallengeMode>(parent);
    popup.imgRaw = ui::FullPage(popup, "CHALLENGE", Color::Hex(0x55379b));
    BuildCarousel(popup, contents);
    BuildChest(popup, contents);

    popup.btnFight =
        ui::IconTextButton(contents, "btnFight", "ui/icons/duel", "FIGHT", ui::Gold, ui::Center({0, -750}, {500, 170}));
    Node& fight = popup.btnFight->node();
    // The clip ends at the scale it began with, so the loop repeats without a jump.
    ui::Loop(fight, Clip("Pulse", 1.4f).Scale(fight, {{0, 1}, {0.7f, 1.05f}, {1.4f, 1}}));
    // Lies over the fight button's place, -745 against -750, so only one of the two can be shown
    // at a time.
    popup.unlockText = ui::Text(contents, "unlockText", "", 68, ui::Center({0, -745}, {900, 90}));

    BuildRewardInfo(popup, contents);
    BuildReceipt(popup);
    return popup.node();
}

Node& BuildChallengeModeCell(Node& parent) {
    Node& card = parent.AddChild("ChallengeModeCell", ui::Center({0, 0}, {580, 1000}));
    auto& cell = card.Add<ChallengeModeCell>();
    cell.lockColor = Color::Hex(0x3a3266);
    cell.unlockColor = Color::White;
    ui::Picture(card, "Drum", "pages/fittings/drum", ui::Center({0, -370}));
    cell.bossTf = card.AddChild("bossTf", ui::Center({0, -315}));
    // Whatever hangs under bossTf inherits this scale: a figure 400 high shows as 340.
    cell.bossTf->SetLocalScale(0.85f);
    Node& badge = ui::Picture(card, "Badge", "ui/kit/round_gold", ui::Center({0, -435})).node();
    cell.txtNumber = ui::Text(badge, "txtNumber", "", 64, ui::Center({0, 6}));
    return card;
}

Node& BuildPopupNewMap(Node& parent) {
    auto [popup, contents] = ui::Sheet<PopupNewMap>(parent);
    ui::Rays(contents, Light, ui::Center({0, 100}, {1500, 1500}));
    const ui::Panel panel = ui::TitledPanel(contents, "New map!", {920, 1060});
    popup.mapIcon = ui::Icon(panel.body, "mapIcon", "", ui::Top(110, {774, 430}));
    ui::Effect(popup.mapIcon->node(), "sparkles", ui::Center());

    Node& row = panel.body.AddChild("Bonuses", ui::Top(590, {780, 110}));
    // Both marks are created at {0, 0}, and the layout sets them apart. Two marks of 320 with 70
    // between them take 710 of the row's 780.
    row.Add<engine::RowLayout>().spacing = 70;
    popup.txtHpInc = MapBonus(row, "txtHpInc", "ui/icons/heart", "More hit points");
    // Refers to the whole mark, with picture, value and caption, so switching it off hides all
    // three.
    popup.iconHp = popup.txtHpInc->node().parent();
    popup.txtDmgInc = MapBonus(row, "txtDmgInc", "ui/icons/sword", "More damage");
    popup.iconAtk = popup.txtDmgInc->node().parent();
    popup.btnClose = ui::Button(panel.body, "btnClose", "GREAT!", ui::Gold, ui::Bottom(90));
    // The map lesson closes this screen and goes on to the shop, over the challenge screen.
    TutItem::Tag(popup.btnClose->node(), TutUI::ClosePopupMap);
    return popup.node();
}
