/*
 * Runs the defend battle's screen: it starts the battle, switches the interface over to it and
 * shows the wave and progress read from the battle manager. Play leads through OnStart, an
 * optional connectivity probe and StartBattle to a state change, which comes back through
 * OnGameStateChanged. While a battle is on, an open popup holds time at zero, and TimeScale is the
 * pace it returns to.
 */
#include "defend/DefendModeScene.h"

#include "battle/fighter/MainCharacter.h"
#include "battle/scene/InAppOffers.h"
#include "content/AudioAssistant.h"
#include "core/GameEvent.h"
#include "core/popup/PopupManager.h"
#include "core/popup/PopupNotice.h"
#include "data/ItemType.h"
#include "data/User.h"
#include "defend/DefendModeManager.h"
#include "engine/anim/Animator.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/settings/PopupSetting.h"
#include "services/AnalyticsManager.h"
#include "services/Connectivity.h"
#include "services/HomeBanner.h"

namespace {

/// Until the first lesson is done, the first melee fighter lands where the hand points.
constexpr int2 LessonCell{2, 0};

// The manager is null outside the defend scene, so nothing may call this before it exists or after
// it is gone.
DefendModeManager& Battle() {
    return *DefendModeManager::Instance();
}

/// The dead that the board could not take back wait for a free cell.
void AddListDeadHero() {
    // The dead list is emptied in the same save that fills the waiting list, so entering the scene
    // again does not queue the same fighters twice.
    User& user = User::Instance();
    std::vector<DeadHero>& dead = user.GetListDeadHeroID();
    if (dead.empty()) return;
    for (const DeadHero& hero : dead) user.GetListSlotBuyStarterPack().push_back(hero.first);
    dead.clear();
    user.Save();
}

}  // namespace

void DefendModeScene::OnBegin() {
    BattleScene::OnBegin();
    ShowProgress();
}

void DefendModeScene::Init() {
    AddListDeadHero();
    Time::SetTimeScale(1);
    btnPlay->onClick.SetListener(this, &DefendModeScene::OnStart);
    btnPause->onClick.SetListener(this, &DefendModeScene::OnPause);
    btnPause->node().SetActive(false);
    InitShared();
    GameEvent::OnGameStateChanged.AddListener(this, &DefendModeScene::OnGameStateChanged);
    // Reads the label from the battle's map, so the manager must have its level by now.
    ShowWave();
    StartTutorial();
}

void DefendModeScene::OnFrame() {
    CheckBtnRecycle();
}

void DefendModeScene::RefreshStarterPack() {
    btnStarterPack->node().SetActive(IsTutorialDone() && !User::Instance().IsBuyStarterPack());
}

namespace {

void OpenSettings(std::string_view title) {
    // The callback keeps a view of the title, not a copy; both callers pass literals, which
    // outlive it.
    AudioAssistant::PlaySound("BtnClick");
    PopupManager::Instance()->OpenPopup<PopupSetting>(PopupID::PopupSetting,
                                                      [title](PopupSetting& settings) { settings.SetData(title); });
}

}  // namespace

void DefendModeScene::OnSetting() {
    OpenSettings("Setting");
}

void DefendModeScene::OnPause() {
    OpenSettings("Pause");
}

void DefendModeScene::OnSpinCard() {
    PopupManager::Instance()->OpenPopup<Popup>(PopupID::PopupSpinCard, [this](Popup& spin) {
        // The gold overlay is hidden under the spin, and the popup's own close event brings it
        // back.
        overlayGoldCanvas->node().SetActive(false);
        spin.onClose.AddListener(this, [this] { overlayGoldCanvas->node().SetActive(true); });
    });
}

void DefendModeScene::ShowWave() {
    txtLevel->SetText(Battle().map->WaveLabel());
}

void DefendModeScene::ShowProgress() {
    const DefendModeManager& battle = Battle();
    // With 3 of 12 enemies killed the bar stands at 0.25; a level without enemies shows an empty
    // bar instead of dividing by zero.
    levelProgress->fillAmount = battle.allEnemyCount > 0
                                    ? static_cast<float>(battle.allEnemyDie) / static_cast<float>(battle.allEnemyCount)
                                    : 0;
}

void DefendModeScene::ActiveSkillGroup(bool isActive) {
    skillGroup->SetActive(isActive);
}

// Buying

void DefendModeScene::Refresh() {
    BattleScene::Refresh();
    offers->SetShown(true);
}

void DefendModeScene::Claim(ItemID id) {
    ItemType::IsMeele(id) ? ClaimMeele(id) : ClaimRange(id);
}

void DefendModeScene::ClaimMeele(ItemID id) {
    // Once the formation uses the lesson cell, or the lessons are done, a null slot leaves the
    // choice of cell to Grant.
    const bool inLesson = !IsTutorialDone() && !User::Instance().doiHinh().Uses(LessonCell);
    if (Grant(id, inLesson ? Battle().map->SlotAt(LessonCell) : nullptr)) AudioAssistant::PlaySound("Spawn");
}

void DefendModeScene::ClaimRange(ItemID id) {
    if (Grant(id)) AudioAssistant::PlaySound("Spawn");
}

// Starting the battle

void DefendModeScene::OnStart() {
    // The probe answers in a later frame, so a second press in between must not start another one.
    if (starting_ || Battle().HasStarted()) return;
    AudioAssistant::PlaySound("BtnClick");
    HomeBanner::Instance()->HideBanner();
    if (!AnalyticsManager::Instance()->remote().GetCheckInternet()) return StartBattle();

    starting_ = true;
    btnGroup->interactable = false;
    StartRoutine(checkInternetConnection([this](bool online) {
        // Cleared on either answer, so that Play works again after a failed probe.
        starting_ = false;
        if (online) return StartBattle();
        PopupNotice::Show("Connection Error", "Plase check your internet connection to continue playing");
        btnGroup->interactable = true;
    }));
}

Routine DefendModeScene::checkInternetConnection(std::function<void(bool)> action) {
    return Connectivity::Probe(std::move(action));
}

void DefendModeScene::StartBattle() {
    DefendModeManager& battle = Battle();
    // With nobody on one side, now or in a wave to come, no one would ever fall: the battle ends before it begins.
    if (User::Instance().doiHinh().quanIDs.empty()) return battle.SetState(GameState::Lose);
    // An empty first band is no win while a later one holds enemies: the manager brings that wave
    // in once the battle is on.
    if (MainCharacter::Living(CharacterSide::Enemy).empty() && !battle.map->HasWavesToCome()) {
        return battle.SetState(GameState::Win);
    }
    AudioAssistant::main()->PlayMusic("Battle");
    battle.SetState(GameState::Playing);
    GameEvent::OnStartGame.Invoke();
}

void DefendModeScene::OnGameStateChanged(GameState state) {
    // The other states leave the interface as it is. On Playing, the faded-out group must also
    // stop blocking raycasts, or it would still catch touches meant for what lies beneath.
    if (state != GameState::Playing) return;
    btnSetting->node().SetActive(false);
    btnPause->node().SetActive(true);
    anim->Play("HideUIDefendMode");
    prepareGroup->interactable = false;
    prepareGroup->blocksRaycasts = false;
}

// Screens stop the battle while they show.

float DefendModeScene::ProperTimeScale() const {
    const PopupManager* popups = PopupManager::Instance();
    const bool covered = popups && !popups->GetOpeningPopups().empty() && Battle().IsPlaying();
    return covered || BaseScene::ProperTimeScale() == 0 ? 0 : TimeScale;
}

// Here a screen's own pause flag counts for nothing: any screen stops the battle, and none stops the preparation.
void DefendModeScene::OnPopupShow(const Popup& /*popup*/) {
    if (Battle().IsPlaying()) Time::SetTimeScale(0);
}

void DefendModeScene::OnLastPopupClosed() {
    // TimeScale is static and outlives the scene; the manager sets it back to 1 when a battle
    // begins and when it ends.
    Time::SetTimeScale(TimeScale);
}

bool DefendModeScene::ShowsRemoveAds() const {
    const User& user = User::Instance();
    // With ads removed but a purchase count of 0, the offer still shows.
    return user[ItemID::RemoveAds] <= 0 || user[ItemID::IAP_Count] <= 0;
}
