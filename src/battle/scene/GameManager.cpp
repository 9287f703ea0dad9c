/*
 * Takes one battle from building its board to paying for its end. Static flags, or a bonus level
 * accepted earlier, tell BuildBoard what to play; it uses up the bonus and challenge flags, while
 * the duel flag lasts until OnPVPEnd. When a side has nobody left alive the state changes,
 * OnBattleEnded books the reward at once, and the DelayShowPopup routine then shows what has been
 * booked. On a bonus level, presses and drags feed the merge chain, and its merge starts the
 * battle without Play.
 */
#include "battle/scene/GameManager.h"

#include "battle/board/MapManager.h"
#include "battle/extras/BtnUnitAds.h"
#include "battle/fighter/MainCharacter.h"
#include "battle/scene/GameScene.h"
#include "core/GameEvent.h"
#include "core/loader/Loader.h"
#include "core/popup/PopupManager.h"
#include "core/util/Layers.h"
#include "core/util/ThisPlatform.h"
#include "core/util/Waits.h"
#include "data/CharacterDataManager.h"
#include "data/GridCreator.h"
#include "data/SceneValues.h"
#include "data/ShopManager.h"
#include "data/User.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "services/AdsManager.h"
#include "services/FLeaderBoardManager.h"

namespace {

constexpr Vec3 LevelPosition{-0.2f, -0.5f, 0};
constexpr Vec3 BonusPosition{-0.2f, -0.85f, 0};
constexpr Vec3 DuelPosition{-0.2f, 3, 0};
/// The board with a narrow margin, in world units.
constexpr float NarrowestView = 9.7f;
/// On a 3:4 screen the camera stands this much higher, so that the board sits just above Play's row and a boss in the
/// enemy's farthest row stays below the title and the dots.
constexpr float TabletLift = 0.4f;

int PlayingLevel() {
    return User::Instance()[ItemID::PlayingLevel];
}

/// So many steps, up to but not including `maxValue` of them.
int RandomSteps(int step, int maxValue) {
    // RandomSteps(100, 5) yields 0, 100, 200, 300 or 400.
    return step * Random::Game().Range(0, maxValue);
}

int MaxValueAt(int level) {
    return level <= 10 ? 5 : 10;
}

void UnlockMapsByLevel() {
    ShopManager& shop = *ShopManager::Instance();
    for (const MapInfo& row : listMapItems) {
        UserMapItem& record = *shop.GetMap(row.id);
        // Maps with a non-zero shopColumn are not unlocked by level. The OneTimeUnlock mark keeps
        // a map from being unlocked again on later starts. A row with levelToUnlock 10 passes from
        // PlayingLevel 9, since levels count from zero.
        if (row.shopColumn != 0 || PlayingLevel() < row.levelToUnlock - 1 || record.OneTimeUnlock()) continue;
        shop.SetUnlockMap(row.id);
        record.SetOneTimeUnlock(true);
    }
}

}  // namespace

bool GameManager::PlaysLevelBonus() {
    return isPlayLevelBonus || GridCreator::GetLevelBonusAccepted();
}

void GameManager::OnBegin() {
    minY = SceneValues::Instance().minY;
    FitCamera();
    GameScene::main()->dots->Show(PlayingLevel());
    BeginPreparing(GameMode::NormalMode);
    // Must come before BuildBoard. The challenge and duel marks read here were left by the
    // previous battle, and BuildBoard sets the same marks for the new one; in the other order, the
    // lobby screens would open over a battle that has just begun.
    OpenPendingScreens();
    BuildBoard();
    UnlockMapsByLevel();
    FinishPreparing(isPlayingPvP ? ItemID::mapPvp_1 : UsualMap());
}

// A window can change shape, so this is asked every frame until the battle takes the camera over.
void GameManager::FitCamera() {
    const float aspect = Screen::width() / Screen::height();
    // fittedAspect_ starts at 0, so the first call does the work, and later ones return until the
    // aspect changes.
    if (std::exchange(fittedAspect_, aspect) == aspect) return;
    const float size = ThisPlatform::IsLongScene() ? 12
                       : ThisPlatform::IsTablet()  ? 9
                                                   : SceneValues::Instance().cameraSize;
    // The orthographic size is half the visible height, so the visible width is twice the size
    // times the aspect. Dividing half of NarrowestView by the aspect gives the smallest size that
    // still shows the whole board: at aspect 0.4 that is 12.125, which overrides 12, while at 0.75
    // it is about 6.5 and a tablet's 9 stands.
    mainCamera->orthographicSize = std::max(size, NarrowestView / 2 / aspect);
    Vec3 place = mainCamera->node().position();
    place.y = MapPosition.y + (ThisPlatform::IsTablet() ? TabletLift : 0);
    mainCamera->node().SetPosition(place);
}

void GameManager::OpenPendingScreens() {
    User& user = User::Instance();
    PopupManager& popups = *PopupManager::Instance();
    // Each mark is cleared as it is acted upon, so its screen opens once and not on every later
    // load.
    if (user[ItemID::isPlayingDefendMode] > 0) {
        user.Set(ItemID::isPlayingDefendMode, 0);
        GameScene::OpenModes(false);
    }
    if (user.IsPlayChallengeMode()) {
        AdsManager::Instance()->TryToShowInterstitial("boss_mode");
        popups.OpenPopup(PopupID::PopupChallengeMode);
        user.SetIsPlayChallengeMode(false);
    }
    // Back from a duel, to the lobby.
    if (FLeaderBoardManager* leaderboard = FLeaderBoardManager::Instance();
        leaderboard && std::exchange(leaderboard->isPlayPvp, false)) {
        popups.OpenPopup(PopupID::PopupPvP);
    }
}

void GameManager::BuildBoard() {
    User& user = User::Instance();
    const auto unlessCheated = [](int cheat, int level) { return cheat == -1 ? level : cheat; };
    Vec3 position = LevelPosition;
    const std::optional<int> accepted = GridCreator::GetLevelBonusAccepted();
    // The first case that applies wins: bonus, challenge, duel, then the normal level. An accepted
    // bonus level is played even when isPlayLevelBonus is off.
    if (std::exchange(isPlayLevelBonus, false) || accepted) {
        isLevelBonus = true;
        // The accepted level comes before the cheat: accepted 7 with cheat 3 plays 7, no accepted
        // level plays 3, and with the cheat at -1 PlayingLevel is used. The map field stays unset
        // for a bonus board.
        board = MapManager::SpawnLevelBonus(accepted.value_or(unlessCheated(cheatLevelBonus, PlayingLevel())));
        position = BonusPosition;
    } else if (std::exchange(isPlayingChallenge, false)) {
        user.SetIsPlayChallengeMode(true);
        board = map =
            MapManager::SpawnLevelChallenge(unlessCheated(cheatLevelChallenge, user[ItemID::playingLevelChallenge]));
    } else if (isPlayingPvP) {
        board = map = MapManager::SpawnDoiHinhPvP();
        position = DuelPosition;
        if (FLeaderBoardManager* leaderboard = FLeaderBoardManager::Instance()) leaderboard->isPlayPvp = true;
    } else {
        board = map = MapManager::Spawn(PlayingLevel());
    }
    board->MoveTo(position);
    // Read after MoveTo because the slot's world position moves with the board.
    if (isPlayingPvP) maxY = board->allSlots.back()->node().position().y;
}

void GameManager::OnFrame() {
    if (IsBoardOpen()) FitCamera();
    if (!PopupManager::Instance()->hasPopup()) ShowButtons();
    BattleManager::OnFrame();
}

// The board

void GameManager::Press(Slot* slot) {
    BattleManager::Press(slot);
    if (!isLevelBonus) return;
    GameEvent::OnClickMergeline.Invoke();
    if (slot) chain->Link(*slot);
}

void GameManager::Drag(Vec3 point) {
    isLevelBonus ? chain->Pull(point) : BattleManager::Drag(point);
}

void GameManager::Release() {
    if (!isLevelBonus) return BattleManager::Release();
    const std::vector<Ref<Slot>> linked = chain->Finish();
    CancelDrag();
    const int length = static_cast<int>(linked.size());
    // A chain of fewer than two slots merges nothing and leaves its fighters where they are.
    if (length < 2) return;

    // The result is worked out before the loop below, which consumes the content that is read
    // here.
    const ItemID result = MergeChain::ResultOf(linked.front()->content()->id, length);
    for (const Ref<Slot> slot : linked) Consume(*slot);
    // The merged fighter stands on the last slot linked. The final argument grows by 0.1 for each
    // link after the first, so a chain of four passes 1.3.
    SpawnMerged(result, *linked.back(), 1 + 0.1f * static_cast<float>(length - 1));
    // Closing the board at once keeps a second chain from being merged during the half second
    // before OnStart runs.
    CloseBoard();
    KillCanMergeFx();
    StartRoutine(OnStart());
}

void GameManager::CancelDrag() {
    chain->Finish();
    BattleManager::CancelDrag();
}

Routine GameManager::OnStart() {
    co_yield WaitCache::Get(0.5f);
    GameScene::main()->OnStart();
}

// A bonus chain is dropped before OnMouseUp, so a release that follows from it finds no chain to
// merge. closed_ is set before CheckShowRecycle, which asks IsBoardOpen.
void GameManager::CloseBoard() {
    if (isLevelBonus) CancelDrag();
    OnMouseUp();
    closed_ = true;
    CheckShowRecycle(false);
}

void GameManager::CheckShowRecycle(bool isShow) {
    // A request to show is refused on a bonus level or a closed board, while a request to hide
    // goes through regardless.
    BattleManager::CheckShowRecycle(isShow && !isLevelBonus && IsBoardOpen());
}

bool GameManager::ShowsMergeHints() const {
    return !HasStarted() && (PlayingLevel() > 0 || GameScene::main()->IsTutorialDone());
}

std::string_view GameManager::VoiceOf(ItemID id) const {
    return CharacterDataManager::Instance().Get(id)->characterName;
}

void GameManager::OnSpawnUnitAds(ItemID itemID, Slot* slot) {
    BtnUnitAds::Spawn(itemID, slot);
}

// The battle

int GameManager::ReportedLevel() const {
    return PlayingLevel();
}

void GameManager::OnBattleStarted() {
    GameEvent::OnCharacterDie.AddListener(this, &GameManager::OnCharacterDie);
}

void GameManager::OnCharacterDie(CharacterSide side) {
    // Relies on the fallen fighter being out of Living by the time the event is raised; otherwise
    // the last death on a side would not end the battle.
    if (MainCharacter::Living(side).empty()) SetState(side == CharacterSide::Player ? GameState::Lose : GameState::Win);
}

void GameManager::OnBattleEnded(bool isWin) {
    isEndGame = true;
    BookTheEnd(isWin);
    StartRoutine(DelayShowPopup(isWin));
}

void GameManager::OnSurrenderPvP(bool isWin) {
    // Conclude is asked for duels alone, and a false answer stops here, so a duel that is already
    // over does not pay cups a second time. The spin opens directly, without the celebration of
    // DelayShowPopup.
    if (!isPlayingPvP || !Conclude(isWin)) return;
    isEndGame = true;
    GameEvent::OnStartGame.RemoveAllListeners();
    OweCups(isWin);
    OnPVPEnd(isWin);
}

// The battle is the player's from the moment it is won or lost: what it pays is credited in the frame that ends it,
// and the celebration and the spin that follow only show it.
void GameManager::BookTheEnd(bool isWin) {
    if (isPlayingPvP) return OweCups(isWin);
    User& user = User::Instance();
    // A challenge pays no gold here: a win moves the challenge level on, and a loss changes
    // nothing.
    if (!isLevelBonus && user.IsPlayChallengeMode()) {
        if (isWin) user.Add(ItemID::playingLevelChallenge, 1);
        return;
    }
    if (isLevelBonus) {
        OnLevelBonusEnd(isWin);
        // Cleared after a loss as well as a win, so one accepted bonus level gives one battle.
        GridCreator::SetLevelBonusAccepted(std::nullopt);
    } else {
        OnLevelEnd(isWin);
    }
    Owe({ItemID::Gold, reward});
}

void GameManager::OweCups(bool isWin) {
    // The upper bound is excluded: a win brings 25 to 34 cups, a loss 5 to 9.
    reward = isWin ? Random::Game().Range(25, 35) : Random::Game().Range(5, 10);
    Owe({ItemID::pvpCup, reward});
    FLeaderBoardManager::PostUserCups();
}

Routine GameManager::DelayShowPopup(bool isWin) {
    GameScene::main()->ZoomOut(2).SetDelay(1).SetEase(Ease::OutCirc);
    // The zoom starts after one second and takes two, so it has been still for half a second when
    // the routine goes on.
    co_yield WaitCache::Get(3.5f);
    if (isPlayingPvP) co_return OnPVPEnd(isWin);
    if (!isLevelBonus && User::Instance().IsPlayChallengeMode()) co_return OnLevelChallengeEnd();

    if (isWin && !isLevelBonus) {
        // The level moved on when the battle was won; the screen shows it now.
        GameScene::main()->dots->Show(PlayingLevel());
        GameScene::main()->ShowLevel(PlayingLevel());
    }
    OpenSpin(isWin);
    co_yield WaitCache::Get(0.5f);
    GameScene::main()->CleanUp();
}

void GameManager::OnLevelEnd(bool isWin) {
    // Taken before the level moves on, whereas the reward below uses the new level. Winning at
    // PlayingLevel 10 draws from five steps although BaseReward is then asked for level 11.
    // Winning at 4 already earns the random part, because the level has become 5 by then.
    const int maxValue = isWin ? MaxValueAt(PlayingLevel()) : 5;
    if (isWin) {
        User& user = User::Instance();
        // The page turns in the same save as the level.
        if ((PlayingLevel() + 1) % GameScene::main()->dots->soLevelsInMap() == 0) ++user.userData._spriteBossIndex;
        // The page test above adds one to the level just won, so it has to stay ahead of this
        // increase. With ten levels to a map, winning at PlayingLevel 9 turns the page.
        user.Add(ItemID::PlayingLevel, 1);
    }
    const int extra = PlayingLevel() >= levelStartRandomReward ? RandomSteps(100, maxValue) : 0;
    reward = NumberUtils::Saturate(std::int64_t{BaseReward(isWin, PlayingLevel())} + extra);
}

void GameManager::OnLevelBonusEnd(bool isWin) {
    const std::int64_t level = PlayingLevel();
    // A win at PlayingLevel 12 pays 12000 + 1600 plus 0 to 1800, so 13600 to 15400. The sum is
    // kept in 64 bits until it is clamped. Unlike OnLevelEnd, this leaves PlayingLevel unchanged.
    reward = NumberUtils::Saturate(isWin ? level * 1000 + 1600 + RandomSteps(200, MaxValueAt(PlayingLevel()))
                                         : std::int64_t{BaseReward(false, PlayingLevel())} + RandomSteps(100, 5));
}

void GameManager::OnLevelChallengeEnd() {
    GameScene::main()->CleanUp();
    // The challenge mark is still set in the user data, so after the reload OpenPendingScreens
    // brings up the challenge screen.
    Loader::Instance()->LoadScene(SceneName::GameScene);
}

void GameManager::OnPVPEnd(bool isWin) {
    OpenSpin(isWin);
    // Cleared this late because BookTheEnd and DelayShowPopup tell a duel from a level by it. The
    // next load then builds a level's board again.
    isPlayingPvP = false;
    GameScene::main()->CleanUp();
}
