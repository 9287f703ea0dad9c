#include "defend/DefendModeManager.h"

#include "battle/fighter/BaseCharacterController.h"
#include "battle/fighter/CharacterAnim.h"
#include "battle/fighter/FxItem.h"
#include "battle/fighter/MainCharacter.h"
#include "core/GameEvent.h"
#include "core/popup/PopupManager.h"
#include "core/util/Layers.h"
#include "core/util/Waits.h"
#include "data/ItemType.h"
#include "data/ScheduleTask.h"
#include "data/TimeSchedule.h"
#include "data/User.h"
#include "defend/BtnUnitAds3D.h"
#include "defend/DefendMapManager.h"
#include "defend/DefendModeScene.h"
#include "engine/base/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace {

constexpr Vec3 LevelPosition{-0.2f, -0.5f, 0};
/// Of the fighter in hand, above the order that any fighter takes by its height.
constexpr int InHandOrder = 2000;

/// The random part of the end reward: so many hundreds, below `maxValue` of them.
constexpr int WinSteps = 10;
constexpr int LossSteps = 5;

// How the camera frames the board, in world units: the near edge of its frame, the widest part of what the player must
// see, fills the width of the screen less a margin, and shows this many interface units above the bottom of the screen,
// clear of the buttons.
constexpr float NearEdgeY = -1.5f;
constexpr float NearEdgeHalfWidth = 4.8f;
constexpr float NearEdgeAboveBottom = 500;
/// Of the screen's height: on a tall screen the board rises a little higher.
constexpr float LeastNearEdgeShare = 0.27f;
constexpr float CellSide = 1.75f;
// The far end of the lane where the waves come in, which the player must see as well: the top of the health bar of the
// tallest fighter of a wave, on the farthest row that a wave comes in on, leaning towards the camera as the fighters
// do. It stays this many interface units below the top of the screen, clear of the level label and the progress bar.
constexpr float FigureTop = 2.3f;  ///< From the feet, in units.
constexpr float LaneEndBelowTop = 320;

int DefendLevel() {
    return User::Instance()[ItemID::PlayingLevelDefendMode];
}

void RunTask(MainCharacter& fighter, Ref<CharacterTask> BaseCharacterController::*task) {
    BaseCharacterController* controller = fighter.GetModule<BaseCharacterController>();
    if (controller && controller->*task) controller->AddTriggerTask(*(controller->*task));
}

}  // namespace

void DefendModeManager::ClearExpiredBoosts() {
    User& user = User::Instance();
    TimeSchedule* schedules = TimeSchedule::Instance();
    for (const auto& [flag, schedule] : Boosts) {
        const ScheduleTask* task = schedules ? schedules->GetScheduleTask(schedule) : nullptr;
        if (user[flag] > 0 && (!task || task->IsFinished())) user.Set(flag, 0);
    }
}

void DefendModeManager::OnBegin() {
    ClearExpiredBoosts();
    GoldDropPerKill = User::Instance()[ItemID::ToggleX2Gold] > 0 ? DoubledGoldDrop : UsualGoldDrop;
    BeginPreparing(GameMode::DefendMode);
    Time::SetTimeScale(1);
    DefendModeScene::TimeScale = 1;
    FitCamera();
    CheckShowRecycle(std::ssize(User::Instance().doiHinh().quanIDs) >= Board::maxCount);

    DefendModeLevelPrefab& level = MapManager::SpawnLevelPrefabDefendMode(DefendLevel());
    board = map = level;
    level.MoveTo(LevelPosition);
    level.ShowPlayerRows();
    allEnemyDie = 0;
    allEnemyCount = level.allEnemy;
    FinishPreparing(UsualMap());
}

// The camera keeps its place, and turns and widens its view so that the near edge of the board fills the width of the
// screen and sits just above the purchase buttons. How far away that edge is depends on the turn, which depends on the
// view's height: a few rounds settle both. Where the far end of the lane would then rise into the interface at the top,
// the view widens further and turns so that both ends keep their places: the board is narrower than the screen, with
// margins at its sides, as on a 3:4 screen. A taller screen widens the view too, and shows more beyond the lane.
void DefendModeManager::FitCamera() {
    const float aspect = Screen::width() / Screen::height();
    if (std::exchange(fittedAspect_, aspect) == aspect) return;
    Camera& camera = *mainCamera;
    const Vec3 eye = camera.node().position();
    // Directions from the eye in the plane x = 0, as (along y, along z), and their angles from the z axis.
    const Vec2 toEdge{NearEdgeY - eye.y, -eye.z};
    int entryRow = 0;
    for (int wave = 0; wave < DefendModeLevelPrefab::LastWave; ++wave) {
        const DefendModeLevelPrefab::Band band = DefendModeLevelPrefab::BandOf(wave);
        entryRow = std::max(entryRow, band.maxY - band.offSetY);
    }
    const float farRow = LevelPosition.y + static_cast<float>(entryRow) * CellSide + Slot::Foothold.y;
    const Vec3 laneEnd = Vec3(0, farRow, 0) + engine::FromEuler(rotateOffset) * Vec3(0, FigureTop, 0);
    const Vec2 toLaneEnd{laneEnd.y - eye.y, laneEnd.z - eye.z};
    const float edgeAngle = std::atan2(toEdge.x, toEdge.y);
    const float laneAngle = std::atan2(toLaneEnd.x, toLaneEnd.y);
    // Heights on the screen from -1 at the bottom to 1 at the top.
    const float pixel = Canvas::scaleFactor() / Screen::height();
    const float edgeOnScreen = 2 * std::max(NearEdgeAboveBottom * pixel, LeastNearEdgeShare) - 1;
    const float laneOnScreen = 1 - 2 * LaneEndBelowTop * pixel;

    float halfHeight = std::tan(glm::radians(camera.fieldOfView) / 2);
    float pitch = 0;
    for (int round = 0; round < 6; ++round) {
        pitch = edgeAngle - std::atan(edgeOnScreen * halfHeight);
        const float depth = toEdge.x * std::sin(pitch) + toEdge.y * std::cos(pitch);
        halfHeight = NearEdgeHalfWidth / depth / aspect;
    }
    if (std::tan(laneAngle - pitch) > laneOnScreen * halfHeight) {
        // Between the two angles the ratio of the heights of the two ends on the screen rises with the turn, from
        // minus infinity to 0.
        const float wanted = laneOnScreen / edgeOnScreen;
        float low = edgeAngle;
        float high = laneAngle;
        for (int round = 0; round < 32; ++round) {
            pitch = (low + high) / 2;
            (std::tan(laneAngle - pitch) / std::tan(edgeAngle - pitch) < wanted ? low : high) = pitch;
        }
        halfHeight = std::tan(edgeAngle - pitch) / edgeOnScreen;
    }
    camera.fieldOfView = glm::degrees(2 * std::atan(halfHeight));
    camera.node().SetRotation(engine::FromEuler({-glm::degrees(pitch), 0, 0}));
}

void DefendModeManager::OnFrame() {
    FitCamera();
    if (!PopupManager::Instance()->hasPopup()) {
        ShowButtons();
        if (IsPlaying()) SpawnWaves();
    }
    BattleManager::OnFrame();
}

void DefendModeManager::SpawnWaves() {
    if (map->Wave > DefendModeLevelPrefab::LastWave) return;
    float highest = -std::numeric_limits<float>::infinity();
    bool anyone = false;
    for (const MainCharacter* enemy : MainCharacter::Living(CharacterSide::Enemy)) {
        highest = std::max(highest, enemy->node().position().y);
        anyone = true;
    }
    const int waveBefore = map->Wave;
    if ((anyone && highest < NextWaveHeight) || (!anyone && map->EnemyInWave <= 0)) map->SpawnNextWave();
    if (map->Wave != waveBefore) DefendModeScene::Main()->ShowWave();
}

// Dragging, which goes on during the battle

void DefendModeManager::Press(Slot* slot) {
    GameEvent::OnClickMergeline.Invoke();
    BattleManager::Press(slot);
    MainCharacter* fighter = dragged();
    if (!fighter) return;
    lifted_ = fighter;
    if (IsPlaying()) RunTask(*fighter, &BaseCharacterController::pickUpTask);
    fighter->canHit = false;
    fighter->canTarget = false;
}

void DefendModeManager::Drag(Vec3 point) {
    BattleManager::Drag(point);
    MySortingLayer::SetSortingLayer(*dragged()->anim->skeleton, SortingLayerID::Character, InHandOrder);
}

void DefendModeManager::Release() {
    PutDown();
    if (IsPlaying()) {
        for (MainCharacter* enemy : MainCharacter::Living(CharacterSide::Enemy)) {
            RunTask(*enemy, &BaseCharacterController::moveRandomTask);
        }
    }
    BattleManager::Release();
}

void DefendModeManager::CancelDrag() {
    PutDown();
    BattleManager::CancelDrag();
}

void DefendModeManager::PutDown() {
    const Ref<MainCharacter> fighter = std::exchange(lifted_, nullptr);
    if (!fighter || !fighter->alive()) return;
    if (IsPlaying()) RunTask(*fighter, &BaseCharacterController::continueTask);
    fighter->canHit = true;
    fighter->canTarget = true;
}

std::string_view DefendModeManager::VoiceOf(ItemID id) const {
    return EnumUtil::Name(id);
}

void DefendModeManager::OnSpawnUnitAds(ItemID itemID, Slot* slot) {
    BtnUnitAds3D::Spawn(itemID, slot);
}

// The battle

int DefendModeManager::ReportedLevel() const {
    return DefendLevel();
}

void DefendModeManager::OnBattleStarted() {
    GameEvent::OnCharacterDieDefendMode.AddListener(this, &DefendModeManager::OnCharacterDie);
}

void DefendModeManager::OnCharacterDie(CharacterSide side, ItemID id, Slot* slot) {
    User& user = User::Instance();
    if (side == CharacterSide::Player && MainCharacter::Living(CharacterSide::Player).empty()) {
        SetState(GameState::Lose);
    }
    if (user.IsPlayChallengeMode()) ShowCanMergeFx();

    const bool melee = ItemType::IsMeele(id);
    if (side == CharacterSide::Enemy && (melee || ItemType::IsRange(id))) {
        user.Add(ItemID::Gold, (melee ? user.GoldBuyMeele() : user.GoldBuyRange()) / GoldDropPerKill);
        --map->allEnemy;
        --map->EnemyInWave;
        ++allEnemyDie;
    }
    DefendModeScene::Main()->ShowProgress();

    if (side == CharacterSide::Player && slot) {
        // The fallen leave their cells, so that nothing saves them back into the formation.
        if (slot == dragSlot) CancelDrag();
        if (slot->content() && slot->content()->id == id && !slot->content()->IsLiving()) slot->SetContent(nullptr);
        // Announced as a change of the formation: the merge hints and the purchase buttons follow the freed cell.
        user.MoveToDead(id, slot->position());
    }
    if (map->allEnemy <= 0) SetState(GameState::Win);
}

void DefendModeManager::OnBattleEnded(bool isWin) {
    GameEvent::OnCharacterDieDefendMode.RemoveListeners(this);
    for (const Ref<FxItem> mark : x2_Atk_list) Kill(mark);
    x2_Atk_list.clear();
    Time::SetTimeScale(1);
    DefendModeScene::TimeScale = 1;
    DefendModeScene& scene = *DefendModeScene::Main();
    scene.btnGroup->interactable = false;
    scene.levelProgressObject->SetActive(false);

    // The level and its reward are the player's from this frame on; the spin only shows them.
    if (isWin) User::Instance().Add(ItemID::PlayingLevelDefendMode, 1);
    const int steps = Random::Game().Range(0, isWin ? WinSteps : LossSteps);
    reward = NumberUtils::Saturate(std::int64_t{BaseReward(isWin, DefendLevel())} + 100 * steps);
    Owe({ItemID::Gold, reward});
    StartRoutine(DelayShowPopup(isWin));
}

Routine DefendModeManager::DelayShowPopup(bool isWin) {
    co_yield WaitCache::Get(3.5f);
    OpenSpin(isWin);
    co_yield WaitCache::Get(0.5f);
    DefendModeScene::Main()->CleanUp();
}
