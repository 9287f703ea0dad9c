/*
 * Builds the daily reward dialog with its seven day cards, and the popup that shows a single
 * reward. DayCard makes a card's frame and its cell component; Reward, Strength and Actions then
 * add their nodes to the card and record them in that cell. BuildDay and BuildLastDay run these
 * same steps with different places and sizes, and finish by adding the cell to the popup's list.
 */
#include "screens/daily/PopupClaimItem.h"
#include "screens/daily/PopupDailyReward.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

namespace {

using ui::Center;
using ui::GoldText, ui::Sunlight;
using ui::Inside;

// Six days stand in two rows of three, and the seventh, the grandest, across the bottom.
constexpr Vec2 PanelSize{1040, 1500};
constexpr float PanelY = -50;
constexpr Vec2 DayCell{300, 460};
constexpr Vec2 LastDayCell{940, 270};
// Cards 300 wide stand 20 apart, so three of them span 940, the width of the last day's card.
constexpr float Pitch = 320;
constexpr float FirstRow = 390;
constexpr float SecondRow = -88;
// The second row's cards end at -88 - 230 = -318 and this card begins at -471 + 135 = -336. The
// gap of 18 matches the one between the first two rows, so a new cell height means new row values.
constexpr float LastRow = -471;
constexpr Vec2 DayButton{260, 116};

// Holds references, so the names unpacked from a returned DayParts still reach the real cell and
// node.
struct DayParts {
    DailyRewardCellView& cell;
    Node& card;
};

// Days count from zero, and only the node's name counts from one: day 0 becomes "Day1".
DayParts DayCard(Node& parent, int day, std::string_view sprite, Vec2 at, Vec2 size) {
    Image& frame = ui::Picture(parent, fmt::format("Day{}", day + 1), sprite, Center(at, size));
    auto& cell = frame.node().Add<DailyRewardCellView>();
    cell.graphics.push_back(frame);
    return {cell, frame.node()};
}

/// The reward's picture, with its amount below.
ItemValueCell& Reward(DailyRewardCellView& cell, Node& card, const Anchoring& place, float textSize) {
    Node& holder = card.AddChild("ItemValueCell", place);
    auto& reward = holder.Add<ItemValueCell>();
    // The size is read from the place itself, so the place must carry a fixed size and not stretch
    // with its parent.
    const Vec2 size = place.sizeDelta;
    // The picture is a square in the height left above the text: 180 - 50 = 130 for an ordinary
    // day, 250 - 56 = 194 for the last.
    const float side = size.y - textSize;
    const Anchoring picture = ui::Top(0, Vec2(side));
    // Rays 1.3 times the picture's size, raised by 0.15 of it, share the picture's centre.
    ui::Rays(holder, Color::White.WithAlpha(0.35f), ui::Top(-side * 0.15f, Vec2(side * 1.3f)));
    reward.icon = ui::Icon(holder, "icon", "", picture);
    reward.txtValue = ui::Text(holder, "txtValue", "", textSize, ui::Bottom(0, {size.x, textSize}));
    reward.txtValue->color = GoldText;
    cell.itemValueCells.push_back(reward);
    cell.graphics.push_back(reward.icon);
    return reward;
}

/// A fighter's attack and health, `step` apart.
void Strength(DailyRewardCellView& cell, Node& card, Vec2 at, Vec2 step, Vec2 pill) {
    // The step's direction sets the arrangement. {136, 0} puts attack at x -68 and health at 68,
    // side by side; {0, -76} puts attack above health.
    cell.txtDmg = ui::Stat(card, "txtDmg", "ui/icons/sword", Center(at - step / 2.f, pill));
    cell.txtHP = ui::Stat(card, "txtHP", "ui/icons/heart", Center(at + step / 2.f, pill));
}

/// Claim and claim-by-video share one place; once claimed, a tick stands there.
void Actions(DailyRewardCellView& cell, Node& card, const Anchoring& place) {
    cell.btnClaim = ui::Button(card, "btnClaim", "CLAIM", ui::Gold, place);
    cell.btnClaimAds = ui::VideoButton(card, "btnClaimAds", "CLAIM", place);
    Node& tick = card.AddChild("objTick", place);
    ui::Icon(tick, "Check", "ui/icons/check", Center({0, 0}, {120, 120}));
    cell.objTick = tick;
}

void BuildDay(PopupDailyReward& popup, Node& parent, int day) {
    const int column = day % 3;
    // Takes days 0 to 5. Day 4 gives column 1, so x is 0, in the second row.
    const Vec2 at{Pitch * static_cast<float>(column - 1), day < 3 ? FirstRow : SecondRow};
    auto [cell, card] = DayCard(parent, day, "ui/kit/card_blue", at, DayCell);
    cell.txtDay = ui::Text(card, "txtDay", "", 48, ui::Top(14, {260, 56}));
    Reward(cell, card, ui::Top(74, {260, 180}), 50);
    // The pills span -84 to -32, between the reward, which ends at -24, and the buttons, whose top
    // edge is at -100.
    Strength(cell, card, {0, -58}, {136, 0}, {128, 52});
    Actions(cell, card, ui::Bottom(14, DayButton));
    popup.dailyRewardCells.push_back(cell);
}

void BuildLastDay(PopupDailyReward& popup, Node& parent) {
    auto [cell, card] = DayCard(parent, 6, "ui/kit/card_gold", {0, LastRow}, LastDayCell);
    cell.txtDay = ui::Text(card, "txtDay", "", 60, Inside(anchor::TopLeft, {40, 26}, {260, 72}));
    Reward(cell, card, Center({-10, 0}, {300, 250}), 56);
    Strength(cell, card, {-320, -48}, {0, -76}, {220, 62});
    Actions(cell, card, Inside(anchor::Right, {40, 0}, {280, 130}));
    popup.dailyRewardCells.push_back(cell);
}

}  // namespace

Node& BuildPopupDailyReward(Node& parent) {
    auto [popup, panel] = ui::Dialog<PopupDailyReward>(parent, "DAILY REWARD", PanelSize);
    panel.body.SetAnchoredPosition({0, PanelY});
    Node& days = panel.body.AddChild("Days", Center());
    // The cells join the list in day order with the last day after them, so index 0 is the first
    // day and index 6 the seventh.
    for (int day = 0; day < 6; ++day) BuildDay(popup, days, day);
    BuildLastDay(popup, days);
    popup.txtRemainTime = ui::Text(panel.body, "txtRemainTime", "", 48, ui::Bottom(40, {900, 64}));
    popup.txtRemainTime->color = GoldText;
    return popup.node();
}

Node& BuildPopupClaimItem(Node& parent) {
    auto [popup, contents] = ui::Sheet<PopupClaimItem>(parent);
    ui::Rays(contents, Sunlight.WithAlpha(0.6f), Center({0, 120}, {1500, 1500}));
    const ui::Panel panel = ui::TitledPanel(contents, "REWARD", {860, 980});
    popup.btnClose = ui::CloseButton(panel.body, Anchoring::At(anchor::TopRight, {-30, -24}));

    Node& holder = panel.body.AddChild("cell", ui::Top(170, {400, 420}));
    auto& cell = holder.Add<ItemValueCell>();
    cell.icon = ui::Icon(holder, "icon", "", ui::Top(0, {330, 330}));
    // Hangs on the icon, so the sparkles follow it if it moves or is hidden.
    ui::Effect(cell.icon->node(), "sparkles", Center());
    cell.txtValue = ui::Text(holder, "txtValue", "", 84, ui::Bottom(0, {520, 100}));
    cell.txtValue->color = GoldText;
    popup.cell = cell;
    popup.txtName = ui::Text(panel.body, "txtName", "", 56, ui::Top(610, {700, 70}));

    popup.btnAds = ui::VideoButton(panel.body, "btnAds", "CLAIM x2", ui::Bottom(80, {520, 150}));
    return popup.node();
}
