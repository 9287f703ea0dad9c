/*
 * Runs the screen of the merge mode: arranges the buttons for the kind of battle that GameManager
 * has built, opens the screens due at the present level, puts purchased fighters on the board and
 * starts the battle. Init needs the board to exist, because it reads isLevelBonus and looks for
 * free cells. Play leads through WaitOnStart and DisableUI to OnStart, with a camera approach in
 * between for a duel, while a bonus chain calls OnStart directly. The flags uiDisabled_ and
 * boardClosed_ make closing take effect once, whichever way it is reached.
 */
#include "battle/scene/GameScene.h"

#include "battle/fighter/MainCharacter.h"
#include "battle/scene/GameManager.h"
#include "battle/skills/OpeningSkills.h"
#include "content/AudioAssistant.h"
#include "content/Content.h"
#include "core/GameEvent.h"
#include "core/MenuScene.h"
#include "core/popup/PopupManager.h"
#include "core/util/ThisPlatform.h"
#include "core/widgets/TopBar.h"
#include "data/CharacterDataManager.h"
#include "data/CollectionManager.h"
#include "data/DailyRewardManager.h"
#include "data/GridCreator.h"
#include "data/ItemType.h"
#include "data/User.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "screens/duel/PopupSelectModePvp.h"
#include "screens/duel/PvpSilderManager.h"
#include "services/AnalyticsManager.h"
#include "services/FLeaderBoardManager.h"
#include "services/HomeBanner.h"

namespace {

// These levels are compared with PlayingLevel, which counts from zero: FirstModesLevel 2 is the
// level that the label calls 3.
constexpr int FirstModesLevel = 2;
constexpr int PlaneLevel = 4;
constexpr int SelectModeLevel = 5;
constexpr float WideView = 12;

int PlayingLevel() {
    return User::Instance()[ItemID::PlayingLevel];
}

bool IsBonus() {
    return GameManager::Instance()->isLevelBonus;
}

void Hide(std::initializer_list<Ref<Button>> buttons) {
    for (const Ref<Button> button : buttons) button->node().SetActive(false);
}

void TakePlace(Button& button, const Node& place) {
    button.node().SetAnchoring(place.anchoring());
}

/// Waits for a camera move, which stops short when the duel is given up.
Routine UnlessSurrendered(Tween move) {
    while (move.playing() && !GameManager::Instance()->HasEnded()) co_yield NextFrame;
    // After a surrender the tween is still running at this point, and killing it leaves the camera
    // where it has got to.
    move.Kill();
}

/// Until its lesson is done, the first fighter bought of a family lands where the tutorial's hand expects it.
struct Lesson {
    TutID step;
    int2 cell;

    static Lesson Of(ItemID id) {
        // An id that is not melee falls under the Level1 lesson and its cell {0, 0}.
        return ItemType::IsMeele(id) ? Lesson{TutID::Level2, {2, 0}} : Lesson{TutID::Level1, {0, 0}};
    }
    bool pending() const { return !User::Instance().IsCompletedTutID(step); }
};

}  // namespace

// Setting the screen up

void GameScene::OnBegin() {
    BattleScene::OnBegin();
    if (MenuScene::IsTablet()) TakePlace(*btnPlay, *btnPlayTranform);
}

void GameScene::Init() {
    const bool isDuel = GameManager::isPlayingPvP;
    levelBg->SetActive(!isDuel && !User::Instance().IsPlayChallengeMode());
    txtLevel->SetText(fmt::format("LEVEL {}", std::int64_t{PlayingLevel()} + 1));
    sceneOverlayCanvas->node().SetActive(false);
    btnPlay->onClick.SetListener(this, &GameScene::WaitOnStart);
    // Below this level Refresh keeps the offers hidden, and the two purchase buttons take other
    // places.
    if (PlayingLevel() < levelShowInApp) {
        TakePlace(*shop->btnBuyMeele, *btnMeleePos);
        TakePlace(*shop->btnBuyRange, *btnRangePos);
    }
    InitModeButtons();
    InitSideButtons();
    // Has to follow InitModeButtons: InitShared calls the virtual Refresh, which on a bonus board
    // hides the Play and challenge buttons, and InitModeButtons may just have shown the latter.
    InitShared();

    OpenLevelScreens();
    // Both calls that hide buttons come after the setup, since InitSideButtons, InitShared and
    // OpenLevelScreens can show some of these buttons again.
    if (IsBonus()) Hide({btnMayBay, btnStarterPack, btnSpinCard, btnDailyReward});
    if (isDuel) InitDuel();
    // The gift comes after a battle has ended in this run of the program. It stays away if a
    // screen is already open, which also prevents a second gift when the starter pack is showing,
    // as that one may send the gift when it closes.
    if (GameManager::isEndGame && PlayingLevel() != PlaneLevel && IsTutorialDone() && !isDuel &&
        !PopupManager::Instance()->hasPopup()) {
        gift->QuaBay();
    }
    StartTutorial();
}

void GameScene::InitModeButtons() {
    const User& user = User::Instance();
    // BuildBoard has already set the challenge mark if this board is a challenge, so the mark
    // describes the battle being set up and not the previous one.
    const bool modesOffered = PlayingLevel() >= FirstModesLevel && !user.IsPlayChallengeMode();
    btnPvp->node().SetActive(modesOffered && !IsBonus());
    btnPvp->onClick.SetListener(this, [] { OpenModes(false); });

    btnBoss->node().SetActive(modesOffered);
    BindScreen(*btnBoss, PopupID::PopupChallengeMode);
    // A challenge board has no challenge button either, and puts Play in the same place as the first levels.
    if (!modesOffered) TakePlace(*btnPlay, *btnStartTf);
    if (ThisPlatform::IsTablet()) {
        TakePlace(*btnBoss, *btnBossTabletTf);
        TakePlace(*btnPvp, *btnPvpTabletTf);
        TakePlace(*btnPlay, modesOffered ? *btnPlayTranform : *btnStartTf);
    }
    // Lit while some challenge has a level at or above the player's progress. If the last one has
    // level 9, progress 9 lights it and progress 10 does not; an empty list leaves it dark.
    noticeBossMode->SetActive(std::ranges::any_of(GridCreator::Instance().levelChallengeDatas, [&](const auto& record) {
        return record.level >= user[ItemID::playingLevelChallenge];
    }));

    btnSurrender->node().SetActive(GameManager::isPlayingPvP);
    BindScreen(*btnSurrender, PopupID::PopupSurrender);
}

void GameScene::InitDuel() {
    Hide({btnSetting, btnCard, btnBoss, btnPlay, btnPvp});
    // Neither the level's progress nor the menu mean anything here, and the bar takes the top once the duel starts.
    noteBG->SetActive(false);
    menuRow->SetActive(false);
    pvpSilderManager->Init();
    GameEvent::OnEndGame.AddListener(this, [this] { btnSurrender->node().SetActive(false); });
}

void GameScene::InitSideButtons() {
    btnHero->node().SetActive(IsTutorialDone());
    BindScreen(*btnHero, PopupID::PopupHero);

    BindScreen(*btnCollection, PopupID::PopupCollection);
    OnNoticeCollection();
    GameEvent::OnCollectionNotice.AddListener(this, &GameScene::OnNoticeCollection);

    BindScreen(*btnDailyReward, PopupID::PopupDailyReward);
    if (DailyRewardManager* daily = DailyRewardManager::Instance()) {
        daily->OnClaimReward.AddListener(this, &GameScene::RefreshDailyReward);
    }
    RefreshDailyReward();
}

void GameScene::OpenLevelScreens() {
    User& user = User::Instance();
    const int level = PlayingLevel();
    // With LevelToUnlock 5 the album is due at PlayingLevel 4. It must be due at exactly that
    // level, so a player who passes it without the album does not get it later.
    const bool firstSkillDue = user.GetSkill(ItemID::CAB)->LevelToUnlock() == level + 1 && !user.IsOpenPopupCard() &&
                               AnalyticsManager::Instance()->remote().GetShowSkill();
    const bool starterPackDue = (level == FirstModesLevel || level == SelectModeLevel) && !user.IsBuyStarterPack() &&
                                level >= user[ItemID::showedStarterPackLevel];
    // The album goes before the pack. When both are due the pack's level is not recorded, so the
    // pack can still appear on another load of the same level.
    if (firstSkillDue) {
        user.SetIsOpenPopupCard(true);
        PopupManager::Instance()->OpenPopup<Popup>(PopupID::PopupCard, [this](Popup& album) {
            album.onClose.AddListener(this, [this] { btnMayBay->node().SetActive(true); });
        });
    } else if (starterPackDue) {
        // Storing level + 1 keeps the pack from opening twice at one level: shown at 2 it stores
        // 3, so a reload at 2 skips it, while level 5 passes and stores 6.
        user.Set(ItemID::showedStarterPackLevel, level + 1);
        Popup* pack = OnOpenStaterPack();
        // The pack may be null if no new screen was opened, and then nothing follows. Otherwise
        // its closing leads on to the mode tutorial at SelectModeLevel or to the gift at
        // FirstModesLevel.
        if (pack && level == SelectModeLevel) {
            pack->onClose.AddListener(this, &GameScene::ShowTutSelectMode);
        } else if (pack) {
            pack->onClose.AddListener(gift.Get(), &FlyingGift::QuaBay);
        }
    } else if (level == PlaneLevel && !GameManager::isPlayingPvP) {
        btnMayBay->node().SetActive(true);
    }
}

void GameScene::OpenModes(bool isFirst, std::function<void(PopupSelectModePvp&)> then) {
    PopupManager::Instance()->OpenPopup<PopupSelectModePvp>(PopupID::PopupSelectPvpMode,
                                                            [isFirst, then](PopupSelectModePvp& modes) {
                                                                modes.FirstTimeOpen(isFirst);
                                                                if (then) then(modes);
                                                            });
}

// A hand under each mode's start, until one of them is started.
void GameScene::ShowTutSelectMode() {
    if (User::Instance().IsCompletedTutID(TutID::TutSelectMode)) return;
    OpenModes(true, [](PopupSelectModePvp& modes) {
        std::vector<Ref<Item>> hands;
        for (const Ref<Button> start : {modes._btnStart, modes.btnStartDefendMode}) {
            Item& hand = *ContentPoolable::Emit(ItemID::tutHand);
            hand.node().SetParent(start->node(), Node::Keep::Local);
            hand.node().SetLocalPosition({0, 20, 0});
            hand.node().SetLocalScale(1);
            hands.push_back(hand);
        }
        // The hands are captured by value because the local list is gone by the time a mode is
        // started. The popup may be captured by reference since it also owns the listener.
        modes.OnPlay.AddListener(&modes, [&modes, hands] {
            for (const Ref<Item> hand : hands) Kill(hand);
            modes.FirstTimeOpen(false);
        });
    });
}

void GameScene::OnNoticeCollection() {
    const CollectionManager* collection = CollectionManager::Instance();
    noticeCollection->SetActive(collection && collection->HasClaimable());
}

void GameScene::RefreshDailyReward() {
    const DailyRewardManager* daily = DailyRewardManager::Instance();
    const bool daysLeft = daily && daily->Day() < DailyRewardManager::LastDay;
    // uiDisabled_ is part of the test because a claim can trigger this refresh after DisableUI has
    // hidden the button, and it must not come back during the battle.
    btnDailyReward->node().SetActive(daysLeft && !uiDisabled_ && !IsBonus());
    RefreshDailyNotice();
}

// The timer may run out at any moment, midnight for one.
void GameScene::RefreshDailyNotice() {
    const DailyRewardManager* daily = DailyRewardManager::Instance();
    noticeDailyReward->SetActive(daily && daily->Day() < DailyRewardManager::LastDay && daily->IsFinished());
}

void GameScene::RefreshStarterPack() {
    const User& user = User::Instance();
    // The button stays until both packs have been bought; one of them alone does not remove it.
    const bool packLeft = user[ItemID::starter_pack_1] <= 0 || user[ItemID::special_pack] <= 0;
    btnStarterPack->node().SetActive(IsTutorialDone() && packLeft);
}

// Buying

void GameScene::Refresh() {
    // A bonus board sells nothing and is started by its chain, not by Play. Returning before the
    // base Refresh matters, since that would show the shop again whenever a cell is free.
    if (IsBonus()) {
        txtLevel->SetText("Level Bonus");
        noteBG->SetActive(false);
        shop->SetShown(false);
        offers->SetShown(false);
        return Hide({btnPlay, btnBoss});
    }
    BattleScene::Refresh();
    offers->SetShown(GetAvailableMeleeSlot() && PlayingLevel() >= levelShowInApp);
}

void GameScene::OnPurchase(ItemID family) {
    // The tutorial advances on a purchase of the family whose lesson is still pending.
    if (Lesson::Of(family).pending()) GameEvent::OnClickTut.Invoke();
}

void GameScene::Claim(ItemID id) {
    const Lesson lesson = Lesson::Of(id);
    // If the lesson's cell is taken, or the lesson is done and null is passed, Grant picks a cell
    // by the fighter's kind. The voice plays when the fighter lands on the board; one sent to the
    // waiting list arrives silently.
    if (Grant(id, lesson.pending() ? GameManager::Instance()->board->SlotAt(lesson.cell) : nullptr)) {
        AudioAssistant::PlaySound(CharacterDataManager::Instance().Get(id)->characterName);
    }
}

// Starting the battle

void GameScene::WaitOnStart() {
    // Stops a second tap, and also the countdown's own call when the start is already under way.
    if (uiDisabled_ || GameManager::Instance()->HasStarted()) return;
    AudioAssistant::PlaySound("BtnClick");
    DisableUI();
    if (GameManager::isPlayingPvP) {
        StartRoutine(ApproachDuel());
    } else {
        OnStart();
    }
}

void GameScene::DisableUI() {
    if (std::exchange(uiDisabled_, true)) return;
    HomeBanner::Instance()->HideBanner();
    btnGroup->interactable = false;
    Hide({btnCollection, btnDailyReward, btnRemoveAds});
    anim->Play("HideUI");
    CloseBoard();
}

// The bonus chain and the cheat screen come here without Play, and leave the buttons as they are.
void GameScene::CloseBoard() {
    // DisableUI and OnStart both come through here on the way from Play; the second call finds the
    // flag set and does nothing.
    if (std::exchange(boardClosed_, true)) return;
    sceneOverlayCanvas->node().SetActive(true);  // The damage numbers of the battle show on it.
    GameEvent::OnRemoveBtnAdsUnit.Invoke();
    GameManager::Instance()->CloseBoard();
}

void GameScene::OnStart() {
    GameManager& battle = *GameManager::Instance();
    if (battle.HasStarted()) return;
    CloseBoard();
    // An empty formation loses at once, without passing through Playing. Bonus levels are exempt
    // from this test of the saved formation.
    if (!battle.isLevelBonus && User::Instance().doiHinh().quanIDs.empty()) return battle.SetState(GameState::Lose);
    // With nobody to fight no one would ever fall, and the level could never be left.
    if (MainCharacter::Living(CharacterSide::Enemy).empty()) return battle.SetState(GameState::Win);

    isPlaying = true;
    AudioAssistant::main()->PlayMusic("Battle");
    battle.KillCanMergeFx();
    // The state changes before the skills and the OnStartGame listeners run, so they find a battle
    // that is already being played.
    battle.SetState(GameState::Playing);
    skills->PLaySkillOnStart();
    GameEvent::OnStartGame.Invoke();
}

Routine GameScene::AutoStartPvp() {
    _txtCountDown->node().SetActive(true);
    // Runs for about ten seconds, or until the battle has started by another way, in which case
    // WaitOnStart returns at its first check.
    for (float left = 10; left >= 0 && !GameManager::Instance()->HasStarted(); left -= Time::deltaTime()) {
        ShowTimeRemain(left);
        co_yield NextFrame;
    }
    _txtCountDown->node().SetActive(false);
    WaitOnStart();
}

void GameScene::ShowTimeRemain(float timeRemain) {
    // Rounding up keeps a started second on display: 9.2 reads 10s, 5.1 still reads a plain 6s,
    // and 5.0 is the first value in red.
    const int seconds = static_cast<int>(std::ceil(timeRemain));
    _txtCountDown->SetText(seconds > 5 ? fmt::format("{}s", seconds) : fmt::format("<color=red>{}</color>s", seconds));
}

Routine GameScene::ApproachDuel() {
    TopBar::Instance()->node().SetActive(false);
    // DisableUI has closed the board by now, so GameManager::OnFrame no longer fits the camera and
    // cannot undo these moves if the window changes shape.
    co_yield UnlessSurrendered(Tween::MoveY(GameCamera->node(), 10.2f, 2).SetEase(Ease::Linear));
    co_yield UnlessSurrendered(ZoomOut(1).SetEase(Ease::Linear));
    // Needed because UnlessSurrendered returns normally after a surrender; without the check
    // OnStartPvP would be raised for a duel that is over.
    if (GameManager::Instance()->HasEnded()) co_return;
    GameEvent::OnStartPvP.Invoke();
    OnStart();
}

Tween GameScene::ZoomOut(float seconds) {
    Camera* camera = GameCamera.Get();
    // The starting size is read when this is called, not when a delay added by the caller runs
    // out. After a completed ApproachDuel the camera is already at WideView, so the zoom at the
    // end of the duel changes nothing.
    const float from = camera->orthographicSize;
    return Tween::Value(*camera, from, WideView, seconds, [camera](float size) { camera->orthographicSize = size; });
}

std::vector<ItemID> GameScene::enemyQuanIDs() const {
    const Ref<LevelPrefab> map = GameManager::Instance()->map;
    // Bonus boards leave map unset and so report no enemies.
    return map ? map->enemyQuanIDs() : std::vector<ItemID>();
}

std::optional<PlayerInfo> GameScene::duelPlayer() const {
    const FLeaderBoardManager* leaderboard = FLeaderBoardManager::Instance();
    const int index = leaderboard ? leaderboard->IndexOfPlayer() : -1;
    // The leaderboard's own entry is preferred. Without a leaderboard, or when the player is not
    // listed in it, an entry is built from the user data, so the result holds a player on either
    // path.
    if (index >= 0) return leaderboard->flbTable.playerInfos[index];
    const User& user = User::Instance();
    PlayerInfo player(user.PlayerName(), user.CountryCode(), user[ItemID::pvpCup]);
    player.isPlayer = true;
    return player;
}

std::optional<PlayerInfo> GameScene::DrawDuelOpponent() const {
    const FLeaderBoardManager* leaderboard = FLeaderBoardManager::Instance();
    // Empty when there is no leaderboard, so the caller has to be ready for a duel without a drawn
    // rival.
    return leaderboard ? leaderboard->RandomRival() : std::nullopt;
}

// Screens

// Game time stands still exactly while a screen that pauses is open: a message box over the card spin leaves it
// stopped, and the spin that a surrender opens runs once the surrender has gone. The screen that shows is not yet
// among the open ones.
void GameScene::OnPopupShow(const Popup& popup) {
    // ProperTimeScale speaks for the screens already open, and the new one is judged by its own
    // isPause. A plain box over a pausing screen therefore gives 0, and the same box alone gives
    // 1.
    Time::SetTimeScale(popup.isPause || ProperTimeScale() == 0 ? 0 : 1);
}

void GameScene::OnPopupClosedUnderOthers() {
    Time::SetTimeScale(ProperTimeScale());
}

void GameScene::OnPopupClose() {
    GameManager::Instance()->SetState(GameState::Prepare);
}

void GameScene::OnLastPopupClosed() {
    // With no screen left there is nothing to pause for, so the scale is set without asking
    // ProperTimeScale.
    Time::SetTimeScale(1);
}
