/*
 * Builds the node trees of the hero screens: the list page with its showcase, the list's cell, and
 * the level-up, evolve and evolved popups. Each builder creates the screen's component, makes the
 * nodes under it, stores them in the component's fields and returns the root. Many labels and
 * icons start empty, since the numbers and pictures belong to the hero that the screen is later
 * given. Control comes back from here through clips, whose timed calls run methods of the popup,
 * so a popup has to outlive its clips.
 */
#include <algorithm>

#include "core/widgets/AnimButton.h"
#include "data/CharacterDataManager.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RowLayout.h"
#include "screens/heroes/PopupEvolve.h"
#include "screens/heroes/PopupEvovleDone.h"
#include "screens/heroes/PopupHero.h"
#include "screens/heroes/PopupUpLevelHero.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

namespace {

using ui::Center;
using ui::GoldText;
using ui::Inside;

constexpr Color PlusText = Color::Hex(0x8dff6a);
constexpr Color Shade = Color::Hex(0x23203f);

/// A button whose highlight is a breathing halo behind it.
AnimButton& HighlightButton(Node& parent, std::string name, ui::Tone tone, const Anchoring& place) {
    // The size is read from place.sizeDelta, so the place needs a fixed size and not a stretched
    // one. The art was fitted to 420 by 160: a button of 480 by 180 scales its halo by about 1.14
    // and 1.13.
    Node& node = parent.AddChild(std::move(name), place);
    node.Add<Image>();
    auto& button = node.Add<AnimButton>();
    button.image = ui::Picture(node, "Face", tone.sprite, Anchoring::Fill());
    // Callers hang words and icons under visual and not under the button's own node, so that they
    // move with the face.
    button.visual = button.image->node();
    const Vec2 haloScale = place.sizeDelta / Vec2(420, 160);
    button.anim = ui::Figure(node, "props/button_glow", "off", Center(), haloScale);
    // The halo is made after the face and would be drawn over it; as first sibling it lies behind.
    button.anim->node().SetAsFirstSibling();
    // The halo was created playing "off", so these two names have to be animations of the same
    // rig.
    button.onAnim = "on";
    button.offAnim = "off";
    return button;
}

/// The button's words in its upper half and a gold price in its lower half.
Label& PriceOn(AnimButton& button, std::string wordsName, std::string_view words, std::string name, float width) {
    // A column, so that the words move to the middle while there is no price.
    Node& column = button.visual->AddChild("Column", Anchoring::Fill({.bottom = 12}));
    // The words are added before the price, and the column stacks them in that order. For a width
    // of 440 the words get 380 and the price about 273.
    column.Add<engine::RowLayout>(engine::Axis::Vertical, 6.f);
    ui::Text(column, std::move(wordsName), words, 54, Center({0, 0}, {width - 60, 64}));
    Label& price = ui::Stat(column, std::move(name), "ui/icons/gold", Center({0, 0}, {width * 0.62f, 56}));
    price.color = GoldText;
    return price;
}

// The parts of one plate, as references into the node tree. The tree owns them, so this is for
// handing them on at once and not for keeping.
struct StatLine {
    Skeleton& plate;
    Label& value;
    Label& plus;
};

/// A stat on the plate that shines while the hero can be upgraded.
StatLine StatPlate(Node& parent, std::string name, std::string plusName, std::string_view icon, Vec2 at) {
    // Both plates of a screen have this same node name; only the labels inside carry distinct
    // names. The plate is added first so that the icon and numbers are drawn over it.
    Node& holder = parent.AddChild("Plate", Center(at, {420, 104}));
    Skeleton& plate = ui::Figure(holder, "props/stat_plate", "off", Center(), {1, 1});
    ui::Icon(holder, "Icon", icon, Center({-150, 2}, {92, 92}));
    Label& value = ui::Text(holder, std::move(name), "", 58, Center({-6, 2}, {190, 80}));
    Label& plus = ui::Text(holder, std::move(plusName), "", 44, Center({140, 2}, {110, 70}));
    plus.color = PlusText;
    return {plate, value, plus};
}

/// The damage and health plates that both hero screens have, above each other.
template <class Screen>
void StatPlates(Screen& popup, Node& parent, Vec2 damageAt, Vec2 healthAt) {
    // Works for a screen that has all six fields under these names. The evolve popup names its
    // health labels differently and therefore calls StatPlate itself.
    const StatLine damage = StatPlate(parent, "txtDmg", "txtPlusDmg", "ui/icons/sword", damageAt);
    popup.dmgBG = damage.plate;
    popup.txtDmg = damage.value;
    popup.txtPlusDmg = damage.plus;
    const StatLine health = StatPlate(parent, "txtHP", "txtPlusHP", "ui/icons/heart", healthAt);
    popup.hpBG = health.plate;
    popup.txtHP = health.value;
    popup.txtPlusHP = health.plus;
}

/// A sunken card in the star's colours, with a figure standing in it. Returns the figure's place.
Node& FigureCard(Node& parent, std::string name, Vec2 at, Vec2 size, Ref<Image>* bg, Ref<Image>* khung) {
    // Later siblings are drawn over earlier ones, so the figure stands in front of the floor and
    // the frame, and what a caller adds to the card afterwards covers the figure. The returned
    // node's parent is the card itself, which the showcase relies on.
    Image& back = ui::Picture(parent, std::move(name), "ui/kit/hero_bg_2", Center(at, size));
    Node& card = back.node();
    Image& frame = ui::Picture(card, "khung", "ui/kit/hero_frame_2", Anchoring::Fill());
    // Both outputs are optional; null means that the caller does not keep that image.
    if (bg) *bg = back;
    if (khung) *khung = frame;
    ui::Plain(card, "Floor", Shade.WithAlpha(0.18f), Inside(anchor::Bottom, {0, 14}, {size.x - 36, 28}));
    return card.AddChild("heroTf", Inside(anchor::Bottom, {0, 28}, {0, 0}));
}

ParticleSystem& Burst(Node& parent, std::string_view effect) {
    ParticleSystem& particles = ui::Effect(parent, effect, Center());
    // Otherwise the burst would go off as soon as its node became active, instead of waiting to be
    // played.
    particles.playOnActivate = false;
    return particles;
}

/// Over the hero screen's figure: the lock of a hero that is still locked, which shakes and bursts open once it has
/// been paid for and then unlocks the hero; the spring and burst of a hero that has gained a level or a star; and the
/// pose at rest.
void FigureClips(PopupHero& popup, Node& card) {
    // Added after the figure's place, so the veil and padlock cover the hero. Its alpha of 0.45 is
    // repeated in the clips below and has to stay equal to them.
    Node& lock = ui::Plain(card, "objFigureLock", Shade.WithAlpha(0.45f), Anchoring::Fill(Insets::All(10))).node();
    Image& veil = *lock.Get<Image>();
    Image& padlock = ui::Icon(lock, "Lock", "ui/icons/lock", Center({0, 4}, {96, 96}));
    popup.objFigureLock = lock;

    auto& animator = card.Add<Animator>();
    // The clips keep their pace even if game time is slowed or stopped.
    animator.unscaledTime = true;
    Node& shackle = padlock.node();
    // The padlock shakes until 0.28 s, then swells and fades until 0.4 s, when the veil is gone
    // too. The call comes at that moment, so that the hero changes with nothing left of the lock,
    // and it must stay within the clip's 0.45 s.
    animator.AddClip(Clip("Unlock", 0.45f)
                         .Rotate(shackle, {{0, 0}, {0.06f, -14}, {0.12f, 12}, {0.18f, -10}, {0.24f, 8}, {0.28f, 0}})
                         .Scale(shackle, {{0.28f, 1}, {0.4f, 1.5f, Ease::OutQuad}})
                         .Fade(padlock, {{0.28f, 1}, {0.4f, 0}})
                         .Fade(veil, {{0.2f, 0.45f}, {0.4f, 0}})
                         .Call(0.4f, [&popup] { popup.OnDoUpLevel(); }));
    // The clip scales the card while the enlargement to 2.1 sits on the node above it, so the two
    // multiply: at the peak the card stands at 2.1 * 1.12, about 2.35. The burst is timed to that
    // peak.
    animator.AddClip(Clip("Upgrade", 0.6f)
                         .Scale(card, {{0, 1}, {0.2f, 1.12f, Ease::OutQuad}, {0.6f, 1, Ease::OutBack}})
                         .Call(0.2f, [&popup] { popup.ShowFxUpgrade(); }));
    // Puts back every property that the other two clips change. Without it a locked hero shown
    // after an unlocking would have an invisible padlock at 1.5 times its size. A property added
    // to another clip needs a key here as well.
    animator.AddClip(Clip("Locked", 0.01f)
                         .Scale(card, {{0, 1}})
                         .Rotate(shackle, {{0, 0}})
                         .Scale(shackle, {{0, 1}})
                         .Fade(padlock, {{0, 1}})
                         .Fade(veil, {{0, 0.45f}}));
    popup.heroAnim = animator;
}

/// The hero on view: its name and rank over the figure, its numbers beside it and its next step below.
void Showcase(PopupHero& popup, Node& body) {
    Node& card = ui::Picture(body, "Showcase", "ui/kit/card", ui::Top(0, {1000, 860})).node();
    popup.iconRank = ui::Icon(card, "iconRank", "ui/icons/rank_0", Inside(anchor::TopLeft, {40, 26}, {112, 112}));
    popup.txtName = ui::Text(card, "txtName", "", 68, ui::Top(46, {640, 88}));
    popup.txtName->color = GoldText;

    // Anchored low, so that a larger frame on a 3:4 screen keeps clear of the name.
    Node& frame = card.AddChild(
        "heroObj",
        {.anchorMin = {0.5f, 0.29f}, .anchorMax = {0.5f, 0.29f}, .position = {-250, 220}, .sizeDelta = {160, 184}});
    // The card is built at 160 by 184 and enlarged as a whole, to 336 by about 386.
    frame.SetLocalScale(2.1f);
    popup.heroObj = frame;
    popup.heroTf = FigureCard(frame, "Card", {0, 0}, {160, 184}, nullptr, nullptr);
    // Half of the 2.1 above gives the figure 1.05, the same size as in the level-up and evolve
    // popups. Change the two scales together.
    popup.heroTf->SetLocalScale(0.5f);
    popup.upgradeParticle = Burst(*popup.heroTf, "upgrade");
    // FigureClips needs the card and not the figure's place, hence the parent. It has to follow
    // FigureCard, so that the lock ends up on top.
    FigureClips(popup, *popup.heroTf->parent());

    // Across from the rank: the way to choose the hero on view, or the mark that it is the one in use.
    popup.btnSelect = ui::Button(card, "btnSelect", "USE", ui::Blue, Inside(anchor::TopRight, {30, 18}, {150, 104}));
    // Takes the very place of btnSelect, so only one of the two should be active at a time;
    // neither is hidden here.
    Node& inUse = card.AddChild("objInUse", Inside(anchor::TopRight, {30, 18}, {150, 104}));
    ui::Icon(inUse, "Icon", "ui/icons/check", ui::Top(0, {70, 70}));
    ui::Text(inUse, "Label", "IN USE", 36, ui::Bottom(0, {150, 40})).color = Color::Hex(0x2f9e3a);
    popup.objInUse = inUse;

    StatPlates(popup, card, {245, 238}, {245, 122});

    ui::Text(card, "Level", "LEVEL", 40, Center({245, 32}, {420, 50}));
    popup.progressLevel = ui::ProgressBar(card, "progressLevel", Center({245, -18}, {420, 60}));
    // A child of the bar, so that the text is drawn over the fill.
    popup.txtLevel = ui::Text(popup.progressLevel->node(), "txtLevel", "", 42, Anchoring::Fill());

    Node& skill = card.AddChild("mainSkill", Center({245, -142}, {440, 150}));
    auto& info = skill.Add<UI_SkillInfo>();
    Node& socket = ui::Picture(skill, "Socket", "ui/kit/disc", Inside(anchor::Left, {0, 0}, {140, 140})).node();
    socket.Get<Image>()->color = Shade;
    info.icon = ui::Icon(socket, "icon", "", Center({0, 0}, {112, 112}));
    // Comes after the icon in the same socket, so the lock lies over the skill's picture.
    info.objLock = ui::Icon(socket, "objLock", "ui/icons/lock", Center({0, 0}, {80, 80})).node();
    // The texts begin at 156, which is 16 past the disc of 140, and their width of 284 ends at the
    // node's full 440.
    info.txtID = ui::Text(skill, "txtID", "", 38, Inside(anchor::TopLeft, {156, 14}, {284, 50}));
    info.txtID->color = GoldText;
    info.txtID->style.align = anchor::Left;
    info.txtName = ui::Text(skill, "txtName", "", 46, Inside(anchor::TopLeft, {156, 70}, {284, 64}));
    info.txtName->style.align = anchor::Left;
    popup.mainSkill = info;

    popup.evolveProgress = ui::ProgressBar(card, "evolveProgress", Center({-250, -268}, {380, 56}));
    // Green instead of the bar's usual fill, to tell progress towards evolving from progress in
    // level.
    popup.evolveProgress->fill->sprite = &Resources::GetSprite("ui/kit/bar_fill_green");
    popup.txtEvolve = ui::Text(popup.evolveProgress->node(), "txtEvolve", "", 40, Anchoring::Fill());
    popup.btnEvolve = HighlightButton(card, "btnEvolve", ui::Blue, Center({-250, -360}, {380, 130}));
    ui::Icon(*popup.btnEvolve->visual, "Icon", "ui/icons/evolve", Center({-120, 6}, {90, 90}));
    ui::Text(*popup.btnEvolve->visual, "Label", "EVOLVE", 54, Center({40, 6}, {240, 70}));

    popup.btnUpLevel = HighlightButton(card, "btnUpLevel", ui::Gold, Center({245, -326}, {440, 170}));
    popup.txtGold = PriceOn(*popup.btnUpLevel, "txtUpLevel", "LEVEL UP", "txtGold", 440);
    // PriceOn returns only the price, so the words are looked up by name. They lie inside the
    // column, one step below visual, and the name must equal the one passed above because the
    // result is used at once.
    popup.txtUpLevel = popup.btnUpLevel->visual->Find("txtUpLevel")->Get<Label>();
    // Has the same place and size as btnUpLevel and would cover it if both were active: a hero is
    // either unlocked or levelled up.
    popup.btnUnlock = HighlightButton(card, "btnUnlock", ui::Gold, Center({245, -326}, {440, 170}));
    popup.txtUnlockGold = PriceOn(*popup.btnUnlock, "Label", "UNLOCK", "txtUnlockGold", 440);
}

/// A bonus row of the level-up popup.
UI_UnlockLevel& UnlockRow(Node& parent, float y) {
    Node& row = ui::Picture(parent, "UI_UnlockLevel", "ui/kit/row_plain", Center({0, y}, {780, 112})).node();
    auto& line = row.Add<UI_UnlockLevel>();
    line.bg = row.Get<Image>();
    // The plain sprite comes first, matching the one the row is built with.
    line.bgSprites = {&Resources::GetSprite("ui/kit/row_plain"), &Resources::GetSprite("ui/kit/row_gold")};
    line.icon = ui::Icon(row, "icon", "", Inside(anchor::Left, {26, 0}, {80, 80}));
    // The insets keep the text off its neighbours: the icon ends at 26 + 80 = 106 on the left, and
    // the lock takes 26 + 76 = 102 on the right.
    line.txtLevel = ui::Text(row, "txtLevel", "", 42, Anchoring::Fill({124, 14, 110, 14}));
    line.txtLevel->style.align = anchor::Left;
    line.lockColor = Color::Hex(0x6b6785);
    line.unlockedColor = Color::Hex(0x2f9e3a);
    line.objLock = ui::Icon(row, "objLock", "ui/icons/lock", Inside(anchor::Right, {26, 0}, {76, 76})).node();
    return line;
}

/// The largest number of bonus rows that a melee hero needs.
int BonusRows() {
    // Starting at 1 means that an empty hero list still gives one row. A hero whose soLanEvovle is
    // 4 needs 5 rows, one more than the count.
    int rows = 1;
    for (const CharacterData& hero : CharacterDataManager::Instance().meelesMergerOrder) {
        rows = std::max(rows, hero.soLanEvovle + 1);
    }
    return rows;
}

}  // namespace

Node& BuildPopupHero(Node& parent) {
    auto [popup, contents] = ui::Sheet<PopupHero>(parent);
    ui::FullPage(popup, "HEROES", Color::Hex(0x3f7fd6));
    Node& body = contents.AddChild("Body", Anchoring::Fill({40, 176, 40, ui::BannerHeight + 40}));
    Showcase(popup, body);
    // The grid begins 880 below the top of the body, which leaves 20 under the showcase of 860.
    // Its cell size is the constant that BuildHeroCell uses too, so the two agree.
    engine::GridLayout& grid = ui::ScrollGrid(body, PopupHero::CellSize, Anchoring::Fill({.top = 880}));
    grid.centerShortRow = true;
    popup.cellParent = grid.node();
    return popup.node();
}

Node& BuildHeroCell(Node& parent) {
    // One entry of the hero list. The stars, lock, upgrade arrow, viewing frame and count are
    // built hidden, so a fresh cell shows none of them until it is told to.
    Button& button = ui::BlankButton(parent, "UI_HeroCell", "ui/kit/hero_bg_0", Center({0, 0}, PopupHero::CellSize));
    Node& root = button.node();
    auto& cell = root.Add<UI_HeroCell>();
    cell.btnSelect = button;
    cell.btnImage = root.Get<Image>();
    cell.bg = button.image.Get();
    // All the cell's parts hang under the visual except objViewing, which belongs to the root and
    // so does not follow the face when that moves.
    Node& face = *button.visual;
    cell.iconHero = ui::Icon(face, "iconHero", "", Anchoring::Fill({18, 58, 18, 18}));
    cell.khung = ui::Picture(face, "khung", "ui/kit/hero_frame_0", Anchoring::Fill());
    cell.iconRank = ui::Icon(face, "iconRank", "", Inside(anchor::TopLeft, {-6, -6}, {76, 76}));

    Node& stars = face.AddChild("Stars", Inside(anchor::Bottom, {0, 8}, {200, 40}));
    for (int i = 0; i < 5; ++i) {
        // Centred on the third star: the offsets are -76, -38, 0, 38 and 76. iconStar therefore
        // runs from left to right.
        Node& star =
            ui::Icon(stars, "iconStar", "ui/icons/star", Center({(static_cast<float>(i) - 2) * 38, 0}, {42, 42}))
                .node();
        star.SetActive(false);
        cell.iconStar.push_back(star);
    }

    cell.objLock = ui::Plain(face, "objLock", Shade.WithAlpha(0.55f), Anchoring::Fill(Insets::All(8))).node();
    ui::Icon(*cell.objLock, "Lock", "ui/icons/lock", Center({0, 6}, {110, 110}));
    cell.objLock->SetActive(false);
    cell.objUpgrade =
        ui::Icon(face, "objUpgrade", "ui/icons/arrow_up", Inside(anchor::TopRight, {-8, -8}, {72, 72})).node();
    // The first and last keys are equal, so the loop has no jump.
    ui::Loop(*cell.objUpgrade, Clip("Bob", 1).Move(*cell.objUpgrade, {{0, {0, 0}}, {0.5f, {0, 10}}, {1, {0, 0}}}));
    cell.objUpgrade->SetActive(false);
    // Negative insets make the highlight 16 larger than the cell on each side.
    cell.objViewing =
        ui::Picture(root, "objViewing", "ui/kit/card_highlight", Anchoring::Fill(Insets::All(-16))).node();
    cell.objViewing->SetActive(false);

    cell.objCount =
        ui::Picture(face, "objCount", "ui/kit/pill", Inside(anchor::BottomRight, {6, 50}, {110, 52})).node();
    cell.txtCount = ui::Text(*cell.objCount, "txtCount", "", 38, Anchoring::Fill({10, 0, 10, 0}));
    cell.objCount->SetActive(false);
    return root;
}

Node& BuildPopupUpLevelHero(Node& parent) {
    auto [popup, panel] = ui::Dialog<PopupUpLevelHero>(parent, "LEVEL UP", {940, 1300});
    Node& body = panel.body;

    Node& header = body.AddChild("Header", ui::Top(150, {820, 110}));
    popup.icon = ui::Icon(header, "icon", "", Inside(anchor::Left, {0, 0}, {104, 104}));
    popup.txtName = ui::Text(header, "txtName", "", 64, Anchoring::Fill({.left = 120}));
    popup.txtName->color = GoldText;
    popup.txtName->style.align = anchor::Left;

    // FigureCard fills these two; unlike the other screens, this popup keeps its card's background
    // and frame.
    Ref<Image> bg;
    Ref<Image> khung;
    popup.heroTf = FigureCard(body, "Card", {-230, 230}, {330, 380}, &bg, &khung);
    popup.bg = bg;
    popup.khung = khung;
    popup.heroTf->SetLocalScale(1.05f);
    popup.upgradeParticle = Burst(*popup.heroTf, "upgrade");

    StatPlates(popup, body, {190, 340}, {190, 220});
    ui::Text(body, "Level", "LEVEL", 40, Center({190, 118}, {420, 50}));
    popup.progressLevel = ui::ProgressBar(body, "progressLevel", Center({190, 66}, {420, 60}));
    popup.txtProgressLevel = ui::Text(popup.progressLevel->node(), "txtProgressLevel", "", 42, Anchoring::Fill());

    ui::Text(body, "Bonuses", "BONUSES", 46, Center({0, -40}, {600, 60})).color = GoldText;
    for (int i = 0; i < BonusRows(); ++i) {
        // Rows are 112 tall and 126 apart, which leaves 14 between them: -120, -246, -372 and so
        // on. They are stored from top to bottom, and their number is fixed once the popup is
        // built.
        popup.unlockLevels.push_back(UnlockRow(body, -120 - 126 * static_cast<float>(i)));
    }

    popup.btnUpLevel = HighlightButton(body, "btnUpLevel", ui::Gold, ui::Bottom(70, {480, 180}));
    popup.txtGold = PriceOn(*popup.btnUpLevel, "txtUpLevel", "LEVEL UP", "txtGold", 480);
    popup.txtUpLevel = popup.btnUpLevel->visual->Find("txtUpLevel")->Get<Label>();
    return popup.node();
}

Node& BuildPopupEvolve(Node& parent) {
    auto [popup, panel] = ui::Dialog<PopupEvolve>(parent, "EVOLVE", {940, 1320});
    Node& body = panel.body;

    // Before and after, with the rank of each below.
    popup.oldHeroTf = FigureCard(body, "Before", {-215, 250}, {320, 370}, nullptr, nullptr);
    popup.newHeroTf = FigureCard(body, "After", {215, 250}, {320, 370}, nullptr, nullptr);
    for (const Ref<Node> place : {popup.oldHeroTf, popup.newHeroTf}) place->SetLocalScale(1.05f);
    // The card's images were not kept, so they are found again by the names that FigureCard gave
    // them. The new look gets a higher background and frame than the "_2" ones of the old.
    Node& after = *body.Find("After");
    after.Get<Image>()->sprite = &Resources::GetSprite("ui/kit/hero_bg_4");
    after.Find("khung")->Get<Image>()->sprite = &Resources::GetSprite("ui/kit/hero_frame_4");
    // As first sibling the rays lie behind the frame and the figure, yet over the card's
    // background, which is their parent.
    ui::Rays(after, Color::White.WithAlpha(0.5f), Center({0, 20}, {380, 380})).node().SetAsFirstSibling();
    ui::Icon(body, "Arrow", "ui/icons/arrow_right", Center({0, 250}, {100, 100}));
    popup.oldIconRank = ui::Icon(body, "oldIconRank", "", Center({-215, 20}, {110, 110}));
    popup.newIconRank = ui::Icon(body, "newIconRank", "", Center({215, 20}, {110, 110}));

    Node& numbers = ui::Picture(body, "newHero", "ui/kit/inset", Center({0, -250}, {800, 360})).node();
    auto& preview = numbers.Add<EvolveUI>();
    preview.txtLevel = ui::Text(numbers, "txtLevel", "", 50, ui::Top(26, {700, 64}));
    preview.txtLevel->color = GoldText;
    // The bar with the gain is the outer one and the ordinary bar is its child, drawn over it.
    // With the outer filled to 0.5 and the inner to 0.3, the pale green shows from 0.3 to 0.5.
    preview.progressLevelAdd = ui::ProgressBar(numbers, "progressLevelAdd", ui::Top(104, {700, 60}));
    preview.progressLevelAdd->fill->sprite = &Resources::GetSprite("ui/kit/bar_fill_green");
    preview.progressLevelAdd->fill->color = Color::White.WithAlpha(0.55f);
    preview.progressLevel = ui::ProgressBar(preview.progressLevelAdd->node(), "progressLevel", Anchoring::Fill());
    preview.progressLevel->node().Get<Image>()->sprite = nullptr;  // It lies on the other bar's back.
    const StatLine damage = StatPlate(numbers, "txtDmg", "txtPlusDmg", "ui/icons/sword", {-180, -90});
    preview.txtDmg = damage.value;
    preview.txtPlusDmg = damage.plus;
    // StatLine has no reference to the holder, so it is reached through the plate's parent; that
    // shrinks icon and numbers along with the plate. At 0.85 a plate is 357 wide, which fits the
    // 360 between the two centres.
    damage.plate.node().parent()->SetLocalScale(0.85f);
    const StatLine health = StatPlate(numbers, "txtHp", "txtPlusHp", "ui/icons/heart", {180, -90});
    preview.txtHp = health.value;
    preview.txtPlusHp = health.plus;
    health.plate.node().parent()->SetLocalScale(0.85f);
    popup.newHero = preview;

    popup.btnEvolve = HighlightButton(body, "btnEvolve", ui::Gold, ui::Bottom(70, {480, 160}));
    ui::Icon(*popup.btnEvolve->visual, "Icon", "ui/icons/evolve", Center({-150, 8}, {100, 100}));
    ui::Text(*popup.btnEvolve->visual, "Label", "EVOLVE", 66, Center({46, 8}, {300, 86}));
    return popup.node();
}

Node& BuildPopupEvovleDone(Node& parent) {
    auto [popup, contents] = ui::Sheet<PopupEvovleDone>(parent);
    // Added before the panel, so that the rays shine out from behind it.
    ui::Rays(contents, Color::Hex(0xfff3a8).WithAlpha(0.7f), Center({0, 260}, {1500, 1500}));
    const ui::Panel panel = ui::TitledPanel(contents, "Congratulations!", {900, 1300});
    Node& body = panel.body;
    popup.txtDescription = ui::Text(body, "txtDescription", "", 60, ui::Top(160, {800, 90}));
    popup.txtDescription->color = GoldText;

    // The figure springs up in its old look and turns into the new one.
    Node& stage = body.AddChild("Stage", Center({0, 90}));
    popup.heroTf = stage.AddChild("heroTf", Center({0, -120}));
    // Dividing by FigureScale cancels the scale of a figure that carries it, which leaves 2.4 in
    // the end.
    popup.heroTf->SetLocalScale(2.4f / PopupEvovleDone::FigureScale);
    for (const std::string_view effect : {"sparkles", "fx_hoa_giay", "upgrade"}) {
        // The bursts belong to the stage and not to heroTf, so they are spared the figure's scale
        // but still grow with the stage.
        popup.particles.push_back(Burst(stage, effect));
    }
    // The stage starts at scale 0, reaches full size at 0.35 s and swells to 1.12 at 0.55 s. The
    // look is exchanged at that peak, where the movement hides the change, and the stage is back
    // at 1 by 0.75 s.
    ui::Play(stage, Clip("Reveal", 0.9f)
                        .Scale(stage, {{0, 0}, {0.35f, 1, Ease::OutBack}, {0.55f, 1.12f}, {0.75f, 1}})
                        .Call(0.55f, [&popup] { popup.ShowNewRank(); }));

    // Anchored low, so that its place on a 3:4 screen stays below the figure.
    Node& info = body.AddChild(
        "infoObj",
        {.anchorMin = {0.5f, 0.41f}, .anchorMax = {0.5f, 0.41f}, .position = {0, -150}, .sizeDelta = {800, 300}});
    // Lies in the body and not on the stage, so the reveal does not scale it.
    popup.infoObj = info;
    popup.iconRank = ui::Icon(info, "iconRank", "", Inside(anchor::TopLeft, {40, 0}, {110, 110}));
    popup.txtRank = ui::Text(info, "txtRank", "RANK", 44, Inside(anchor::TopLeft, {160, 22}, {160, 64}));
    popup.txtRank->style.align = anchor::Left;
    popup.txtLevel = ui::Text(info, "txtLevel", "", 52, Inside(anchor::TopRight, {40, 22}, {400, 64}));
    popup.txtLevel->style.align = anchor::Right;
    popup.txtDmg = ui::Stat(info, "txtDmg", "ui/icons/sword", Inside(anchor::BottomLeft, {40, 40}, {330, 96}));
    popup.txtHP = ui::Stat(info, "txtHP", "ui/icons/heart", Inside(anchor::BottomRight, {40, 40}, {330, 96}));

    Button& cool = ui::Button(body, "btnClose", "Cool!", ui::Gold, ui::Bottom(70, {460, 150}));
    popup.btnClose = cool;
    return popup.node();
}
