// Built only with the debug tools.

#include "debug/PopupCheat.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

namespace {

using ui::Center;

constexpr Vec2 PanelSize{960, 1320};
constexpr Vec2 RowSize{880, 128};
constexpr float FirstRow = 410;
// Rows are 128 high, so this pitch leaves 17 between them.
constexpr float RowPitch = 145;
constexpr Vec2 StepSize{104, 104};
constexpr Vec2 ActionSize{200, 104};
constexpr Vec2 WideButton{400, 130};

// Row 0 is the top one and y falls as the number grows: row 4 lies at 410 - 580 = -170.
float RowY(int row) {
    return FirstRow - RowPitch * static_cast<float>(row);
}

/// A line of the panel with its caption on the left; the rest goes on the returned node.
Node& Row(Node& panel, std::string_view caption, int row) {
    Node& line = ui::Picture(panel, "Row", "ui/kit/row_plain", Center({0, RowY(row)}, RowSize)).node();
    // The caption spans -425 to -235, which leaves 18 before the stepper's first button. A longer
    // caption needs the whole row shifted.
    Label& label = ui::Text(line, "Caption", caption, 46, Center({-330, 0}, {190, 80}));
    label.style.align = anchor::Left;
    return line;
}

/// The controls of one row: a value between a button that takes one off and one that adds one, with arrows for a
/// list and signs for a number.
struct Stepper {
    // The members are references, so a Stepper can be returned by value and dropped once the popup
    // has taken them.
    Button& less;
    Label& value;
    Button& more;
};

// The three strings are node names, not visible text. They differ from row to row, while the
// places are the same in each.
Stepper AddStepper(Node& row, const char* less, const char* value, const char* more, bool isList) {
    // The return type is spelled out because a lambda would otherwise deduce a plain Button and
    // return a copy instead of the button in the row.
    const auto step = [&row, isList](const char* name, float x, bool up) -> Button& {
        if (isList) {
            return ui::IconButton(row, name, up ? "ui/icons/arrow_right" : "ui/icons/arrow_left", ui::Blue,
                                  Center({x, 4}, StepSize));
        }
        Button& button = ui::Button(row, name, up ? "+" : "-", ui::Blue, Center({x, 4}, StepSize));
        // A lone sign gets a larger size of its own. This relies on the button's visual having a
        // label below it, which holds for the text button but is not asked of the arrow button.
        button.visual->GetInChildren<Label>()->style.size = 76;
        return button;
    };
    Button& down = step(less, -165, false);
    // The value's pill spans -105 to 95. The buttons end at -113 and begin at 103, so there are 8
    // units on either side.
    Node& well = ui::Picture(row, "Value", "ui/kit/pill", Center({-5, 0}, {200, 84})).node();
    Label& label = ui::Text(well, value, "", 40, Anchoring::Fill({14, 0, 14, 0}));
    Button& up = step(more, 155, true);
    return {down, label, up};
}

Button& RowAction(Node& row, const char* name, std::string_view text, ui::Tone tone) {
    // Spans 225 to 425, 18 clear of the stepper's right button and inside the row's edge at 440.
    return ui::Button(row, name, text, tone, Center({325, 4}, ActionSize));
}

void BuildChoiceRows(PopupCheat& popup, Node& panel) {
    Node& theme = Row(panel, "Theme", 0);
    // The theme is stepped as a number, with minus and plus; the fighter and skill rows pass true
    // and get arrows.
    const Stepper themes = AddStepper(theme, "btnGiamTheme", "txtThemeIndex", "btnTangTheme", false);
    popup.btnGiamTheme = themes.less;
    popup.txtThemeIndex = themes.value;
    popup.btnTangTheme = themes.more;
    popup.btnSelectTheme = RowAction(theme, "btnSelectTheme", "Reload", ui::Blue);

    Node& melee = Row(panel, "Melee", 1);
    const Stepper melees = AddStepper(melee, "btnPreIdMelee", "txtMeleeID", "btnNextIdMelee", true);
    popup.btnPreIdMelee = melees.less;
    popup.txtMeleeID = melees.value;
    popup.btnNextIdMelee = melees.more;
    popup.btnSpawnMelee = RowAction(melee, "btnSpawnMelee", "Spawn", ui::Green);

    Node& ranged = Row(panel, "Ranged", 2);
    const Stepper rangers = AddStepper(ranged, "btnPreIdRanger", "txtRangerID", "btnNextIdRanger", true);
    popup.btnPreIdRanger = rangers.less;
    popup.txtRangerID = rangers.value;
    popup.btnNextIdRanger = rangers.more;
    popup.btnSpawnRanger = RowAction(ranged, "btnSpawnRanger", "Spawn", ui::Green);

    // This row has no action button, so its node goes straight to the stepper and is not kept.
    const Stepper camera = AddStepper(Row(panel, "Camera", 3), "btnGiamSizeCam", "txtSizeCam", "btnTangSizeCam", false);
    popup.btnGiamSizeCam = camera.less;
    popup.txtSizeCam = camera.value;
    popup.btnTangSizeCam = camera.more;

    Node& skill = Row(panel, "Skill", 4);
    const Stepper skills = AddStepper(skill, "btnSkillLeft", "txtUnlockSkill", "btnSkillRight", true);
    popup.btnSkillLeft = skills.less;
    popup.txtUnlockSkill = skills.value;
    popup.btnSkillRight = skills.more;
    popup.unlockSkill = RowAction(skill, "unlockSkill", "Unlock", ui::Gold);
}

void BuildBattleButtons(PopupCheat& popup, Node& panel) {
    // Continues from the row grid: row 5 would lie at -315, and the extra 40 sets the buttons
    // apart from the rows. The clear buttons are centred at -355 and the battle buttons at -515,
    // with 30 between the two lines.
    const float clearRow = RowY(5) - 40;
    const float battleRow = clearRow - 160;
    popup.btnClearEnemy = ui::IconTextButton(panel, "btnClearEnemy", "ui/icons/trash", "Clear foes", ui::Red,
                                             Center({-210, clearRow}, WideButton));
    popup.btnClearQuanMinh = ui::IconTextButton(panel, "btnClearQuanMinh", "ui/icons/trash", "Clear own", ui::Red,
                                                Center({210, clearRow}, WideButton));
    // Offsets of -210 and 210 with a width of 400 leave 20 between the two columns.
    popup.btnHideUI = ui::Button(panel, "btnHideUI", "Toggle UI", ui::Blue, Center({-210, battleRow}, WideButton));
    popup.btnFight = ui::IconTextButton(panel, "btnFight", "ui/icons/sword", "Fight", ui::Gold,
                                        Center({210, battleRow}, WideButton));
}

}  // namespace

Node& BuildPopupCheat(Node& parent) {
    auto [popup, panel] = ui::Dialog<PopupCheat>(parent, "Cheats", PanelSize);
    // Both helpers place their nodes from the middle of the panel's body, so a change to PanelSize
    // does not move them. The lowest buttons reach -580, and half the panel's height is 660.
    BuildChoiceRows(popup, panel.body);
    BuildBattleButtons(popup, panel.body);
    return popup.node();
}
