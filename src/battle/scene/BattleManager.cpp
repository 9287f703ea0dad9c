/*
 * Takes a battle from preparation through play to its end. BeginPreparing and FinishPreparing
 * bracket the building of the board; SetState then moves the battle on, and the started and ended
 * flags, not the state, keep a start or an end from happening twice. An end passes through
 * Conclude before OnBattleEnded is called. Content is built ahead in two steps: effects and skills
 * before the fight, and projectiles at its start, when the fighters are known.
 */
#include "battle/scene/BattleManager.h"

#include <array>
#include <map>

#include "battle/fighter/MainCharacter.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/InputManager.h"
#include "content/AudioAssistant.h"
#include "content/Content.h"
#include "core/GameEvent.h"
#include "core/popup/PopupManager.h"
#include "data/ShopManager.h"
#include "data/User.h"
#include "engine/Engine.h"
#include "engine/anim/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/rewards/PopupSpin.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

engine::Quat BattleManager::Tilt() {
    return engine::FromEuler(BaseScene::CurrentMode == GameMode::DefendMode ? rotateOffset : Vec3(0));
}

// The mode comes first, since Tilt goes by it from here on. The formation is cleaned before
// ShowCanMergeFx is made a listener, so the clean-up itself does not draw hints on a board that is
// not built yet.
void BattleManager::BeginPreparing(GameMode mode) {
    BaseScene::CurrentMode = mode;
    ILiveContentPoolable::InitAll();
    Slot::InitAll();
    CheckForNoneId();
    GameEvent::OnDoiHinhChanged.AddListener(this, &BattleManager::ShowCanMergeFx);
    InputManager::Instance()->Init();
    SetState(GameState::Prepare);
    AdsManager::Instance()->beforeAds->SetActive(false);
    AudioAssistant::main()->PlayMusic("Menu");
    CheckShowRecycle(false);
}

void BattleManager::CheckForNoneId() {
    User::Instance().doiHinh().Remove(ItemID::None);
}

// Needs the fighters on their cells, because the merge hints are placed by the living fighters and
// their slots.
void BattleManager::FinishPreparing(ItemID background) {
    PrepareEffects();
    ShowMap(background);
    ShowCanMergeFx();
    GameEvent::OnChangeMap.AddListener(this, &BattleManager::OnChangeMap);
    BaseScene::Instance()->Init();
}

namespace {

using Prepared = std::pair<ItemID, int>;

/// Enough for two full sides at the height of a fight.
constexpr std::array<Prepared, 5> PreparedEffects{{{ItemID::DmgItem, 20},
                                                   {ItemID::Attack_fx_1, 10},
                                                   {ItemID::Bullet_Destroy_fx_1, 10},
                                                   {ItemID::Bullet_Destroy_fx_2, 10},
                                                   {ItemID::Fx_Die, 6}}};
constexpr std::size_t TweensAtOnce = 256;

/// What each skill brings on when it is cast, at most at once: its actor and what that fires or leaves on a side full
/// of enemies.
constexpr int FullSide = 15;
constexpr std::array<std::pair<ItemID, Prepared>, 7> SkillContent{{
    {ItemID::CAB, {ItemID::CAB, 1}},
    {ItemID::GUN, {ItemID::GUN, 1}},
    {ItemID::GUN, {ItemID::GUN_Bullet, 1}},
    {ItemID::GUN, {ItemID::GUN_Spread_Bullet, 5}},  // The fan that the shell bursts into.
    {ItemID::BALL, {ItemID::BALL, 1}},
    {ItemID::ICE, {ItemID::Skill_ICE_Hit, 1}},
    {ItemID::ICE, {ItemID::ICE, FullSide}},  // The frost on each frozen enemy.
}};
/// Each hit of a skill shows one of the hit effects, the first of which is prepared for every fight.
constexpr std::array<Prepared, 2> SkillHitEffects{{{ItemID::Attack_fx_2, 10}, {ItemID::Attack_fx_3, 10}}};

/// The effects, and what the skills that the player has bring on.
std::vector<Prepared> PreparedContent() {
    std::vector<Prepared> prepared(PreparedEffects.begin(), PreparedEffects.end());
    bool anySkill = false;
    // A skill with several rows adds each of them: an unlocked GUN alone brings three rows, and
    // the hit effects two more.
    for (const auto& [skill, content] : SkillContent) {
        const UserSkill* record = User::Instance().GetSkill(skill);
        if (!record || !record->unlocked) continue;
        prepared.push_back(content);
        anySkill = true;
    }
    // Added once, however many skills are unlocked.
    if (anySkill) prepared.insert(prepared.end(), SkillHitEffects.begin(), SkillHitEffects.end());
    return prepared;
}

}  // namespace

void BattleManager::PrepareEffects() {
    for (const auto& [id, count] : PreparedContent()) ContentPoolable::Prepare(id, count);
    GameEvent::OnKillICE.Reserve(FullSide);  // Each frost listens for the death of the one it holds.
    Tween::Reserve(TweensAtOnce);
}

// A shot for each fighter that fires that kind, and room for all that is prepared where it will be shown.
void BattleManager::PrepareProjectiles() {
    // Three fighters with the same bulletID give one entry with a count of 3. Fighters without a
    // bullet are left out.
    std::map<ItemID, int> shooters;
    for (const CharacterSide side : {CharacterSide::Player, CharacterSide::Enemy}) {
        for (const MainCharacter* fighter : MainCharacter::Living(side)) {
            if (fighter->data->bulletID != ItemID::None) ++shooters[fighter->data->bulletID];
        }
    }
    int prepared = 0;
    for (const auto& [id, count] : shooters) {
        ContentPoolable::Prepare(id, count);
        prepared += count;
    }
    // PrepareEffects has built these already; here they are only counted, to size the root's list
    // of children.
    for (const auto& [id, count] : PreparedContent()) prepared += count;
    Scenes::root().ReserveChildren(static_cast<std::size_t>(prepared));
    if (const BattleScene* scene = BattleScene::Current(); scene && scene->sceneOverlayCanvas) {
        // Takes the first row of PreparedEffects by its position, so DmgItem with its 20 must stay
        // first.
        scene->sceneOverlayCanvas->node().ReserveChildren(static_cast<std::size_t>(PreparedEffects[0].second));
    }
}

ItemID BattleManager::UsualMap() {
    if (const ShopManager* shop = ShopManager::Instance(); shop->HasUnlockedMap()) return shop->UsingMap();
    return BaseScene::theme == Theme::Halloween ? ItemID::map_bg_halloween : ItemID::mapBG_1;
}

// The background is no live object, so that it stays behind the screens that follow the clean-up.
void BattleManager::ShowMap(ItemID id) {
    engine::Destroy(mapBG);
    const Template* original = Content::GetPrefab<Item>([id](const Template& map) { return map.traits.id == id; });
    if (original) mapBG = Content::GetItem(original->name, MapPosition);
    if (Node* backdrop = mapBG ? mapBG->Find("Backdrop") : nullptr) backdrop->SetActive(ShowsBackdrop());
}

void BattleManager::OnChangeMap() {
    ShowMap(ShopManager::Instance()->UsingMap());
}

void BattleManager::ShowButtons() {
    const BattleScene& scene = *BattleScene::Current();
    scene.btnGroup->node().SetActive(!hideUI);
    if (scene.btnCheat) scene.btnCheat->node().SetActive(hideUI);
}

void BattleManager::SetState(GameState state) {
    const bool isEnd = state == GameState::Win || state == GameState::Lose;
    // Returns before the state changes, so neither listeners nor analytics hear of it. Prepare is
    // never refused here, and Playing is refused after an end too, because Conclude sets started_.
    if ((state == GameState::Playing && started_) || (isEnd && ended_)) return;
    _state = state;

    AnalyticsManager& analytics = *AnalyticsManager::Instance();
    const engine::LocalTime now = Engine::Get().platform().Now();
    if (state == GameState::Prepare) {
        GameEvent::OnMouseDown.AddListener(this, &BattleManager::OnMouseDown);
        GameEvent::OnMouseUp.AddListener(this, &BattleManager::OnMouseUp);
    } else if (state == GameState::Playing) {
        started_ = true;
        startTime = now;
        analytics.level_start(ReportedLevel());
        // Drops everyone's pointer listeners, not only this object's. OnFrame still calls the
        // handlers directly.
        GameEvent::OnMouseDown.RemoveAllListeners();
        GameEvent::OnMouseMove.RemoveAllListeners();
        GameEvent::OnMouseUp.RemoveAllListeners();
        // Waits until now because the living fighters of both sides decide what is built, and
        // comes before OnBattleStarted so that the shots are ready by then.
        PrepareProjectiles();
        OnBattleStarted();
    } else {
        const bool isWin = state == GameState::Win;
        // A battle that ends without a start counts 0 seconds.
        const auto seconds = static_cast<int>(floor<std::chrono::seconds>(now - startTime.value_or(now)).count());
        isWin ? analytics.level_win(ReportedLevel(), seconds) : analytics.level_lose(ReportedLevel(), seconds);
        User& user = User::Instance();
        // A win resets the count and a loss adds one, widened to 64 bits so that the sum cannot
        // overflow.
        user.Set(ItemID::adsButtonBuyUnit, isWin ? 0 : std::int64_t{user[ItemID::adsButtonBuyUnit]} + 1);
        OnEndGame(isWin);
    }
    // Listeners hear of the state last, after the start or end above has been carried out.
    GameEvent::OnGameStateChanged.Invoke(state);
}

bool BattleManager::Conclude(bool isWin) {
    // The flag is set in the same step as it is read, so a listener below that tries to end the
    // battle again gets false.
    if (std::exchange(ended_, true)) return false;
    // Also shuts out a later start, for a battle that ends straight from preparation.
    started_ = true;
    AudioAssistant::main()->StopMusic();
    GameEvent::OnEndGame.Invoke(isWin);
    AudioAssistant::PlaySound(isWin ? "Win" : "Lose");
    return true;
}

void BattleManager::OnEndGame(bool isWin) {
    if (Conclude(isWin)) OnBattleEnded(isWin);
}

int BattleManager::BaseReward(bool isWin, int level) {
    // Losing level 4 pays 1800; winning it passes 5 and pays 3300. The sum is made in 64 bits and
    // then clamped.
    return NumberUtils::Saturate(isWin ? std::int64_t{level} * 500 + 800 : std::int64_t{level} * 200 + 1000);
}

void BattleManager::Owe(ItemValue owed) {
    debt_.Credit(owed);
}

void BattleManager::OnDeactivate() {
    Singleton::OnDeactivate();
    debt_.Release();  // The scene has gone before the spin could show the reward.
}

void BattleManager::OpenSpin(bool isWin) {
    PopupManager::Instance()->OpenPopup<PopupSpin>(PopupID::PopupSpin, [&](PopupSpin& spin) {
        spin.SetData(isWin, reward);
        if (const auto owed = debt_.HandOver()) spin.TakeOver(*owed);
    });
    BattleScene::Current()->btnShop->node().SetActive(false);
}
