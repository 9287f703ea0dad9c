#include "content/Item.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/duel/PopupSelectModePvp.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

namespace {

using ui::Center;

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

}  // namespace

Node& BuildPopupSelectModePvp(Node& parent) {
    auto [popup, panel] = ui::Dialog<PopupSelectModePvp>(parent, "CHOOSE A MODE", PanelSize);
    Node& name = ui::Picture(panel.body, "NameBg", "ui/kit/pill", ui::Top(150, {600, 96})).node();
    ui::Icon(name, "Icon", "ui/icons/hero", Anchoring::At(anchor::Left, {20, 0}, {80, 80}));
    popup._txtUserName = ui::Text(name, "_txtUserName", "", 54, Anchoring::Fill({.left = 110, .right = 30}));

    Button* unlock = nullptr;
    const ModeCard duel = Mode(panel.body, "Duel", "ui/kit/card_red", "ui/icons/mode_duel", "DUEL",
                               "Win cups against other players", 160, ui::Red, "_btnStart");
    popup._btnStart = duel.start;
    popup._lockObj = Lock(duel.card, "_lockObj", "Opens at level 5", unlock, "_btnUnlockNow", "Open", true);
    popup._btnUnlockNow = *unlock;

    const ModeCard defend = Mode(panel.body, "Defend", "ui/kit/card_blue", "ui/icons/mode_defend", "DEFEND",
                                 "Hold back wave after wave", -400, ui::Blue, "btnStartDefendMode");
    popup.btnStartDefendMode = defend.start;
    popup.lockObjDenfendMode =
        Lock(defend.card, "lockObjDenfendMode", "Opens at level 5", unlock, "btnUnlockDefendMode", "Open", false);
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
