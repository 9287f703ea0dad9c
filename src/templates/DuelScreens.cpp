#include <fmt/format.h>

#include "content/Item.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/VirtualList.h"
#include "screens/duel/FLBItem.h"
#include "screens/duel/PopupPvP.h"
#include "screens/duel/PopupSelectModePvp.h"
#include "screens/duel/PopupSetUserName.h"
#include "screens/duel/PopupSurrender.h"
#include "screens/duel/ScrollControll.h"
#include "screens/duel/UserPvpCell.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

namespace {

using ui::Center;
using ui::Inside;

constexpr Vec2 PanelSize{940, 1380};
constexpr Vec2 CardSize{840, 520};
constexpr Vec2 StartButton{400, 150};

struct ModeCard {
    Node& card;
    Button& start;
};

/// A mode's card: its picture, its name and a line of what it is, and the button that starts it.
ModeCard Mode(Node& parent, std::string name, std::string_view sprite, std::string_view icon, std::string_view title,
              std::string_view line, float y, ui::Tone tone, std::string startName) {
    Node& card = ui::Picture(parent, std::move(name), sprite, Center({0, y}, CardSize)).node();
    ui::Icon(card, "Picture", icon, Center({-220, 40}, {300, 300}));
    ui::Text(card, "Title", title, 88, Center({170, 120}, {440, 110}));
    ui::Text(card, "Line", line, 46, Center({170, 20}, {440, 110}));
    Button& start = ui::Button(card, std::move(startName), "PLAY", tone, Center({170, -150}, StartButton));
    return {card, start};
}

/// What covers a mode that is not open yet: why, and the button that opens it now.
Node& Lock(Node& card, std::string name, std::string_view reason, Button*& unlock, std::string unlockName,
           std::string_view unlockText, bool video) {
    Node& lock = ui::Plain(card, std::move(name), ui::Dim, Anchoring::Fill(Insets::All(12))).node();
    lock.Get<Image>()->raycastTarget = true;
    ui::Icon(lock, "Lock", "ui/icons/lock", Center({-220, 40}, {170, 170}));
    ui::Text(lock, "Reason", reason, 50, Center({170, 70}, {440, 140}));
    unlock = video ? &ui::VideoButton(lock, std::move(unlockName), unlockText, Center({170, -150}, StartButton))
                   : &ui::Button(lock, std::move(unlockName), unlockText, ui::Green, Center({170, -150}, StartButton));
    return lock;
}

/// The hand of the first-time guide, which points at a start button.
Node& BuildTutHand(Node& parent) {
    Node& node = parent.AddChild("tutHand", Anchoring::At(anchor::Center, {0, 20}, {0, 0}));
    node.Add<Item>();
    ui::Figure(node, "props/hand", "click", Center(), Vec2(1));
    return node;
}

// The lobby, on a page of its own: the player above the leaderboard, the player's own line below it, then the start.
constexpr Color LobbyWall = Color::Hex(0xb4414f);
constexpr float PageWidth = 960;
constexpr float ProfileTop = 180;
constexpr float ProfileHeight = 250;
constexpr float StartHeight = 150;
constexpr float StartGap = ui::BannerHeight + 30;
constexpr float OwnLineGap = StartGap + StartHeight + 24;
constexpr float ListTop = ProfileTop + ProfileHeight + 24;
constexpr float ListBottom = OwnLineGap + ScrollControll::CellHeight + 20;

// The columns of a leaderboard line, from its left edge: rank, flag, name, cups.
constexpr float RankX = 90;
constexpr float FlagX = 235;
constexpr Vec2 FlagSize{120, 80};
constexpr float NameLeft = 320;
constexpr float NameWidth = 380;
constexpr float CupsWidth = 180;
constexpr float NameSize = 52;

/// A name that is shown as typed, on the left of its place, shrinking to fit.
Label& NameText(Node& parent, std::string name, float size, const Anchoring& place) {
    Label& label = ui::Text(parent, std::move(name), "", size, place);
    label.style.align = anchor::Left;
    label.style.richText = false;
    return label;
}

/// The cup and the count on the right end of a line. Returns the count.
Label& Cups(Node& line, std::string name) {
    Node& cups = line.AddChild("Cups", Inside(anchor::Right, {28, 0}, {CupsWidth, 90}));
    ui::Icon(cups, "Cup", "ui/icons/cup", Inside(anchor::Left, {0, 0}, {70, 70}));
    Label& count = ui::Text(cups, std::move(name), "", 50, Anchoring::Fill({.left = 78}));
    count.style.align = anchor::Right;
    count.color = ui::GoldText;
    return count;
}

struct Line {
    Image& flag;
    Label& name;
    Label& cups;
};

/// What every line of the board has besides its rank.
Line LineColumns(Node& line, std::string_view flagName, std::string_view nameName, std::string_view cupsName) {
    Image& flag =
        ui::Icon(line, std::string(flagName), "", Inside(anchor::Left, {FlagX - FlagSize.x / 2, 0}, FlagSize));
    Label& name = NameText(line, std::string(nameName), NameSize, Inside(anchor::Left, {NameLeft, 0}, {NameWidth, 90}));
    return {flag, name, Cups(line, std::string(cupsName))};
}

Node& BuildFLBItem(Node& parent) {
    Node& row = parent.AddChild("FLBItem", Anchoring::Fill());
    auto& item = row.Add<FLBItem>();
    item.bgSprites = {&Resources::GetSprite("ui/kit/row_gold"), &Resources::GetSprite("ui/kit/row_silver"),
                      &Resources::GetSprite("ui/kit/row_plain")};
    item.sttBgs = {&Resources::GetSprite("ui/kit/medal_1"), &Resources::GetSprite("ui/kit/medal_2"),
                   &Resources::GetSprite("ui/kit/medal_3")};
    item.playerNameColor = ui::GoldText;
    Node& bg = ui::Picture(row, "bg", "ui/kit/row_plain", Anchoring::Fill({18, 8, 18, 8})).node();
    item.bg = bg.Get<Image>();

    Node& rank = bg.AddChild("Rank", Inside(anchor::Left, {RankX - 60, 0}, {120, 130}));
    // The medal's disc, where the number goes, is 8 pixels above the middle of its picture.
    item.sttBg = ui::Icon(rank, "sttBg", "ui/kit/medal_1", Center({0, -8}, {104, 120}));
    item.txtStt = ui::Text(rank, "txtStt", "", 50, Center({0, 0}, {110, 70}));
    const Line line = LineColumns(bg, "flag", "txtName", "txtScore");
    item.flag = line.flag;
    item.txtName = line.name;
    item.txtScore = line.cups;
    return row;
}

void BuildProfile(PopupPvP& popup, Node& contents) {
    Node& card = ui::Picture(contents, "Profile", "ui/kit/card",
                             Inside(anchor::Top, {0, ProfileTop}, {PageWidth, ProfileHeight}))
                     .node();
    Node& frame = ui::Picture(card, "FlagFrame", "ui/kit/card_red", Inside(anchor::Left, {36, 0}, {232, 176})).node();
    popup._userFlag = ui::Icon(frame, "_userFlag", "", Center({0, 4}, {180, 120}));

    popup._txtUserName = NameText(card, "_txtUserName", 68, Inside(anchor::TopLeft, {300, 36}, {470, 90}));
    popup._btnSetName =
        ui::IconButton(card, "_btnSetName", "ui/icons/edit", ui::Blue, Inside(anchor::TopRight, {36, 26}, {130, 120}));
    popup._txtUserScore =
        ui::Stat(card, "_txtUserScore", "ui/icons/cup", Inside(anchor::BottomLeft, {310, 34}, {360, 96}));
    popup._txtUserScore->color = ui::GoldText;
}

void BuildBoard(PopupPvP& popup, Node& contents) {
    Node& well = ui::Picture(contents, "List", "ui/kit/inset", Anchoring::Fill({0, ListTop, 0, ListBottom})).node();
    Node& window = well.AddChild("_scroller", Anchoring::Fill({0, 10, 0, 12}));
    auto& list = window.Add<engine::VirtualList>();
    list.content = window.AddChild("Content");
    auto& scroller = window.Add<ScrollControll>();
    scroller.scroller = list;
    scroller.makeRow = BuildFLBItem;
    popup._scroller = scroller;
}

void BuildOwnLine(PopupPvP& popup, Node& contents) {
    Node& row = contents.AddChild("UserPvpCell",
                                  Inside(anchor::Bottom, {0, OwnLineGap}, {PageWidth, ScrollControll::CellHeight}));
    auto& cell = row.Add<UserPvpCell>();
    Node& bg = ui::Picture(row, "bg", "ui/kit/card_blue", Anchoring::Fill({0, 4, 0, 4})).node();
    Node& rank = ui::Picture(bg, "Rank", "ui/kit/pill", Inside(anchor::Left, {22, 0}, {150, 84})).node();
    cell._stt = ui::Text(rank, "_stt", "", 50, Anchoring::Fill({14, 0, 14, 0}));
    const Line line = LineColumns(bg, "_userFlag", "_playerName", "_score");
    cell._userFlag = line.flag;
    cell._playerName = line.name;
    cell._score = line.cups;
    popup.userCell = cell;
}

}  // namespace

Node& BuildPopupPvP(Node& parent) {
    auto [popup, contents] = ui::Sheet<PopupPvP>(parent);
    ui::FullPage(popup, "DUEL", LobbyWall);
    // One column down the middle, however wide the screen.
    Node& column =
        contents.AddChild("Column", {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 1}, .sizeDelta = {PageWidth, 0}});
    BuildProfile(popup, column);
    BuildBoard(popup, column);
    BuildOwnLine(popup, column);
    popup._btnStart = ui::IconTextButton(column, "_btnStart", "ui/icons/duel", "FIGHT", ui::Gold,
                                         Inside(anchor::Bottom, {0, StartGap}, {540, StartHeight}));
    Node& start = popup._btnStart->node();
    ui::Loop(start, Clip("Pulse", 1.4f).Scale(start, {{0, 1}, {0.7f, 1.05f}, {1.4f, 1}}));
    return popup.node();
}

Node& BuildPopupSetUserName(Node& parent) {
    auto [popup, panel] = ui::Dialog<PopupSetUserName>(parent, "YOUR NAME", {880, 620});
    ui::Text(panel.body, "Hint", "The others see you by it", 48, ui::Top(150, {720, 70}));
    Image& box = ui::Picture(panel.body, "_inputField", "ui/kit/input", ui::Top(240, {720, 130}));
    box.raycastTarget = true;
    auto& field = box.node().Add<engine::InputField>();
    field.label = ui::Text(box.node(), "Text", "", 60, Anchoring::Fill({36, 0, 36, 6}));
    field.label->style.align = anchor::Left;
    field.label->outline.reset();
    field.label->color = Label::Ink;
    Label& placeholder = ui::Text(box.node(), "Placeholder", "Type a name", 56, Anchoring::Fill({36, 0, 36, 6}));
    placeholder.style.align = anchor::Left;
    placeholder.outline.reset();
    placeholder.color = Label::Ink.WithAlpha(0.4f);
    field.placeholder = placeholder.node();
    popup._inputField = field;
    popup._btnConfirm = ui::Button(panel.body, "_btnConfirm", "OK", ui::Gold, ui::Bottom(60, {340, 140}));
    return popup.node();
}

Node& BuildPopupSurrender(Node& parent) {
    auto [popup, panel] = ui::Dialog<PopupSurrender>(parent, "Surrender?", {860, 600});
    popup.isPause = true;
    ui::Icon(panel.body, "Flag", "ui/icons/surrender", ui::Top(140, {150, 150}));
    ui::Paragraph(panel.body, "You keep your fighters, but lose the duel.", 230)
        .node()
        .SetAnchoring(Anchoring::Fill({70, 300, 70, 220}));
    popup._btnYes = ui::Button(panel.body, "_btnYes", "YES", ui::Red, ui::Bottom(60, {340, 140}));
    return popup.node();
}

Node& BuildPopupSelectModePvp(Node& parent) {
    auto [popup, panel] = ui::Dialog<PopupSelectModePvp>(parent, "CHOOSE A MODE", PanelSize);
    Node& name = ui::Picture(panel.body, "NameBg", "ui/kit/pill", ui::Top(150, {600, 96})).node();
    ui::Icon(name, "Icon", "ui/icons/hero", Anchoring::At(anchor::Left, {20, 0}, {80, 80}));
    popup._txtUserName = ui::Text(name, "_txtUserName", "", 54, Anchoring::Fill({.left = 110, .right = 30}));

    Button* unlock = nullptr;
    // The counter behind the level shown counts from 0.
    const std::string opensAt = fmt::format("Opens at level {}", PopupSelectModePvp::OpenLevel + 1);
    const ModeCard duel = Mode(panel.body, "Duel", "ui/kit/card_red", "ui/icons/mode_duel", "DUEL",
                               "Win cups against other players", 160, ui::Red, "_btnStart");
    popup._btnStart = duel.start;
    popup._lockObj = Lock(duel.card, "_lockObj", opensAt, unlock, "_btnUnlockNow", "Open", true);
    popup._btnUnlockNow = *unlock;

    const ModeCard defend = Mode(panel.body, "Defend", "ui/kit/card_blue", "ui/icons/mode_defend", "DEFEND",
                                 "Hold back wave after wave", -400, ui::Blue, "btnStartDefendMode");
    popup.btnStartDefendMode = defend.start;
    popup.lockObjDenfendMode =
        Lock(defend.card, "lockObjDenfendMode", opensAt, unlock, "btnUnlockDefendMode", "Open", false);
    popup.btnUnlockDefendMode = *unlock;

    // The first time, both modes glow; the game scene adds a hand to each.
    for (Node* card : {&duel.card, &defend.card}) {
        Node& glow = ui::Picture(*card, "Glow", "ui/kit/card_highlight", Anchoring::Fill(Insets::All(-18))).node();
        glow.SetAsFirstSibling();
        glow.SetActive(false);
        popup.tutObj.push_back(glow);
    }
    return popup.node();
}

void AddDuelTemplates(std::vector<Template>& templates) {
    templates.push_back(Template::Of<Item>("tutHand", BuildTutHand, {.id = ItemID::tutHand}));
}
