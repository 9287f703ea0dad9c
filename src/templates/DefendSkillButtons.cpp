// The defend scene's skill buttons and their floating text.

#include "core/util/EnumUtil.h"
#include "data/Records.h"
#include "data/SkillTable.h"
#include "defend/ButtonSkill.h"
#include "defend/DefendModeScene.h"
#include "defend/DefendSkills.h"
#include "defend/TextItem.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

namespace {

using ui::Center, ui::Inside;

struct SkillButton {
    ItemID skill;
    std::string_view icon;
    float cooldown;  ///< Seconds of game time.
};
/// In the order that the player unlocks them, from the left.
constexpr SkillButton Buttons[]{
    {ItemID::CAB, "ui/icons/skill_cab", 8},
    {ItemID::ICE, "ui/icons/skill_ice", 12},
    {ItemID::BALL, "ui/icons/skill_ball", 15},
    {ItemID::GUN, "ui/icons/skill_gun", 10},
};

// The buttons stand in the row of the two small offers and the trash, below the board: two on either side of the
// trash, which takes the middle 200 pixels when the board is full.
constexpr float Side = 124;
constexpr float RowBottom = 330;
constexpr float ButtonXs[]{-298, -162, 162, 298};
// The floating text rises from above the row over the board's nearest row, where it reads over the cells.
constexpr float TextStart = RowBottom + Side + 40;
constexpr float TextEnd = TextStart + 130;
constexpr Vec2 TextSize{900, 76};

constexpr Color Shade = Label::Ink.WithAlpha(0.62f);
constexpr Color VideoGreen = Color::Hex(0x6fdc55);

/// The album's unlock is counted from the level being played, one above `PlayingLevel`.
int UnlockLevel(ItemID skill) {
    const SkillInfo* row = Records::Find(dictSkillsInfo, &SkillInfo::id, skill);
    return row ? row->levelToUnlock - 1 : 0;
}

/// The skill on a blue disc, which a dark sector covers for as much of the cooldown as is left.
void BuildFace(ButtonSkill& button, const SkillButton& skill) {
    Button& play = ui::BlankButton(button.node(), "btnPlaySkill", "ui/kit/round_blue", Anchoring::Fill());
    Node& face = *play.visual;
    ui::Icon(face, "Icon", skill.icon, Center({0, 4}, Vec2(Side * 0.72f)));
    Image& shade = ui::Picture(face, "imgSkill", "ui/kit/disc", Anchoring::Fill(Insets::All(4)));
    shade.color = Shade;
    shade.fill = Image::Fill::Radial;
    shade.fillAmount = 0;
    button.btnPlaySkill = play;
    button.imgSkill = shade;
}

/// A gold disc over the face with the skill, a padlock and the video mark; the button turns it grey while it cannot
/// be opened.
void BuildLock(ButtonSkill& button, const SkillButton& skill) {
    Button& lock = ui::BlankButton(button.node(), "btnLockSkill", "ui/kit/round_gold", Anchoring::Fill());
    lock.greyWhenDisabled = false;
    Node& face = *lock.visual;
    button.ingIconSkillLock = ui::Icon(face, "ingIconSkillLock", skill.icon, Center({0, 4}, Vec2(Side * 0.62f)));
    ui::Icon(face, "Lock", "ui/icons/lock", Inside(anchor::BottomLeft, {-8, -6}, {56, 56}));
    Image& video = ui::Picture(face, "imgAds", "ui/kit/disc", Inside(anchor::TopRight, {-8, -8}, {60, 60}));
    video.color = VideoGreen;
    ui::Icon(video.node(), "Icon", "ui/icons/video", Anchoring::Fill(Insets::All(10)));
    button.btnLockSkill = lock;
    button.imgAds = video;
}

Node& BuildButton(Node& group, const SkillButton& skill, float x) {
    // Named apart from the skill's actor, which takes the skill's own name.
    Node& node = group.AddChild(fmt::format("ButtonSkill{}", EnumUtil::Name(skill.skill)),
                                Inside(anchor::Bottom, {x, RowBottom}, Vec2(Side)));
    auto& button = node.Add<ButtonSkill>();
    button.skillID = skill.skill;
    button.cooldown = skill.cooldown;
    button.levelRequid = UnlockLevel(skill.skill);
    BuildFace(button, skill);
    BuildLock(button, skill);
    return node;
}

Node& BuildTextItem(Node& parent) {
    auto& item = parent.AddChild("TextItem", Center({0, 0}, TextSize)).Add<TextItem>();
    item.txt = ui::Text(item.node(), "txt", "", 52, Anchoring::Fill());
    item.txt->color = ui::GoldText;
    return item.node();
}

}  // namespace

void BuildSkillButtons(DefendModeScene& scene, Node& parent) {
    scene.skills = parent.AddChild("DefendSkills").Add<DefendSkills>();
    Node& group = parent.AddChild("skillGroup", Anchoring::Fill());
    scene.skillGroup = group;
    for (std::size_t i = 0; i < std::size(Buttons); ++i) BuildButton(group, Buttons[i], ButtonXs[i]);
    scene.startMoveITemPos = parent.AddChild("startMoveITemPos", Inside(anchor::Bottom, {0, TextStart}, {0, 0}));
    scene.endMoveITemPos = parent.AddChild("endMoveITemPos", Inside(anchor::Bottom, {0, TextEnd}, {0, 0}));
}

void AddSkillTextTemplates(std::vector<Template>& templates) {
    templates.push_back(Template::Of<TextItem>("textItem", BuildTextItem, {.id = ItemID::textItem, .reused = true}));
}
