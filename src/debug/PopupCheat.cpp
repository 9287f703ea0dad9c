/*
 * Turns the tester's button presses into changes of the battle, the saved profile and the camera.
 * OnActivate binds the buttons first and then fills the labels. The Change methods move a number
 * or index of the popup, or the camera's size, and call ShowLabels again, while the Spawn methods
 * and UnlockSkill act on whatever the indexes point at. The fighter indexes are clamped to their
 * order and the skill index falls back to 0, so the lookups that follow can use them directly.
 */
#include "debug/PopupCheat.h"

#include <cmath>

#include "battle/fighter/MainCharacter.h"
#include "battle/scene/BattleManager.h"
#include "battle/scene/BattleScene.h"
#include "core/GameEvent.h"
#include "data/CharacterDataManager.h"
#include "data/SkillTable.h"
#include "data/User.h"
#include "debug/DebugOptions.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {

const std::vector<CharacterData>& MeleeOrder() {
    return CharacterDataManager::Instance().meelesMergerOrder;
}

const std::vector<CharacterData>& RangedOrder() {
    return CharacterDataManager::Instance().rangesMergerOrder;
}

/// `index` moved by `step`, kept within the order.
int Step(int index, int step, const std::vector<CharacterData>& order) {
    // With five fighters, 4 moved by 1 stays 4 and 0 moved by -1 stays 0. The size is made signed
    // before 1 is taken off, and the outer max keeps the upper bound at 0 for an empty order,
    // since std::clamp needs its bounds in order.
    return std::clamp(index + step, 0, std::max(static_cast<int>(order.size()) - 1, 0));
}

// An empty order gives an empty text, because index 0 would already be out of range there.
std::string NameAt(const std::vector<CharacterData>& order, int index) {
    return order.empty() ? std::string() : std::string(EnumUtil::Name(order[index].id));
}

/// Takes the living fighters of a side off the board, telling whoever shows them as a merge would. False when there
/// were none.
bool Clear(CharacterSide side) {
    std::vector<MainCharacter*> fighters;
    // The fighters are copied to a list first, so the loop does not walk the living ones while it
    // destroys them.
    std::ranges::copy(MainCharacter::Living(side), std::back_inserter(fighters));
    for (MainCharacter* fighter : fighters) {
        fighter->DestroyObj();
        GameEvent::OnMerge.Invoke(fighter);
    }
    return !fighters.empty();
}

}  // namespace

float PopupCheat::RoundToTenth(float size) {
    // The default rounding mode takes halves to the even neighbour.
    return std::nearbyint(size * 10) / 10;
}

void PopupCheat::SetSkillIndex(int value) {
    // The signed std::ssize lets a negative value be compared correctly; with an unsigned size, -1
    // would turn into a huge number.
    skillIndex = value >= 0 && value < std::ssize(dictSkillsInfo) ? value : 0;
}

void PopupCheat::OnActivate() {
    BindButtons();
    ShowLabels();
}

void PopupCheat::BindButtons() {
    btnFight->onClick.SetListener(this, &PopupCheat::Fight);
    btnSelectTheme->onClick.SetListener(this, &PopupCheat::SelectTheme);
    btnGiamTheme->onClick.SetListener(this, [this] { ChangeTheme(-1); });
    btnTangTheme->onClick.SetListener(this, [this] { ChangeTheme(1); });
    btnHideUI->onClick.SetListener(this, &PopupCheat::ToggleHideUI);
    btnPreIdMelee->onClick.SetListener(this, [this] { ChangeMelee(-1); });
    btnNextIdMelee->onClick.SetListener(this, [this] { ChangeMelee(1); });
    btnSpawnMelee->onClick.SetListener(this, &PopupCheat::SpawnMelee);
    btnClearEnemy->onClick.SetListener(this, &PopupCheat::ClearEnemy);
    btnClearQuanMinh->onClick.SetListener(this, &PopupCheat::ClearQuanMinh);
    btnPreIdRanger->onClick.SetListener(this, [this] { ChangeRanger(-1); });
    btnNextIdRanger->onClick.SetListener(this, [this] { ChangeRanger(1); });
    btnSpawnRanger->onClick.SetListener(this, &PopupCheat::SpawnRanger);
    btnTangSizeCam->onClick.SetListener(this, [this] { ChangeCameraSize(CameraStep); });
    btnGiamSizeCam->onClick.SetListener(this, [this] { ChangeCameraSize(-CameraStep); });
    btnSkillLeft->onClick.SetListener(this, [this] { ChangeSkill(-1); });
    btnSkillRight->onClick.SetListener(this, [this] { ChangeSkill(1); });
    unlockSkill->onClick.SetListener(this, &PopupCheat::UnlockSkill);
}

// Refills all five labels whichever value has changed, so a method that changes one has to call
// this afterwards. The skill's name is read without a check, so the skill table must have at least
// one row.
void PopupCheat::ShowLabels() {
    txtThemeIndex->SetText(fmt::to_string(themeNumber));
    txtMeleeID->SetText(NameAt(MeleeOrder(), meleeIdx));
    txtRangerID->SetText(NameAt(RangedOrder(), rangerIdx));
    txtSizeCam->SetText(fmt::to_string(BattleManager::Instance()->mainCamera->orthographicSize));
    txtUnlockSkill->SetText(EnumUtil::Name(dictSkillsInfo[skillIndex].id));
}

void PopupCheat::Fight() {
    BattleScene::Current()->OnStart();
    Close();
}

void PopupCheat::SelectTheme() {
    Scenes::Load("GameScene");
}

void PopupCheat::ChangeTheme(int step) {
    // Stops at both ends: from 2, one more press leaves 2.
    themeNumber = std::clamp(themeNumber + step, 0, LastTheme);
    ShowLabels();
}

void PopupCheat::ToggleHideUI() {
    BattleManager::hideUI = !BattleManager::hideUI;
}

void PopupCheat::ChangeMelee(int step) {
    meleeIdx = Step(meleeIdx, step, MeleeOrder());
    ShowLabels();
}

void PopupCheat::ChangeRanger(int step) {
    rangerIdx = Step(rangerIdx, step, RangedOrder());
    ShowLabels();
}

void PopupCheat::SpawnMelee() const {
    // The order is checked for being empty because index 0 is kept even then. The text names the
    // action in the log when there is no merge board.
    if (!MeleeOrder().empty()) DebugOptions::Spawn(MeleeOrder()[meleeIdx].id, "Spawning a melee fighter");
}

void PopupCheat::SpawnRanger() const {
    if (!RangedOrder().empty()) DebugOptions::Spawn(RangedOrder()[rangerIdx].id, "Spawning a ranged fighter");
}

// A battle that has ended already ignores the win, so clearing after a win ends nothing twice.
void PopupCheat::ClearEnemy() {
    // The win depends on a fighter having been removed, so a press on a board without enemies does
    // not end the battle.
    if (Clear(CharacterSide::Enemy)) BattleManager::Instance()->SetState(GameState::Win);
}

void PopupCheat::ClearQuanMinh() {
    BattleManager& battle = *BattleManager::Instance();
    Clear(CharacterSide::Player);
    battle.KillCanMergeFx();
    // Left for the next save to write. A bonus level's toys are no part of it.
    if (battle.board->ShowsFormation()) User::Instance().doiHinh() = {};
}

void PopupCheat::ChangeCameraSize(float step) {
    Camera& camera = *BattleManager::Instance()->mainCamera;
    // Leaves before the size is touched, as an orthographic size means nothing to a perspective
    // view.
    if (!camera.orthographic) {
        Log::Info("The camera's size is the merge board's; this board's camera has a perspective");
        return;
    }
    camera.orthographicSize = RoundToTenth(camera.orthographicSize + step);
    ShowLabels();
}

void PopupCheat::ChangeSkill(int step) {
    // In a table of five rows, 4 plus 1 is outside and gives 0, the first row. Stepping left from
    // 0 gives -1, which also becomes 0, so the left button does not wrap round to the last row.
    SetSkillIndex(skillIndex + step);
    ShowLabels();
}

void PopupCheat::UnlockSkill() const {
    // Unlocks the skill in the profile directly, with no video or level asked for.
    User::Instance().UnlockSkill(dictSkillsInfo[skillIndex].id);
}
