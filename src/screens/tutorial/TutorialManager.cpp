/*
 * Picks the lessons that a scene owes the player and runs each as a coroutine, which shows a step
 * and then waits for a flag set by an event handler. `Init` queues the lessons and `OnSceneReady`
 * starts them. `ShowStep` broadcasts a step so that the matching TutItem can lift itself and place
 * the hand, and the press comes back through `OnClickTutUI`. Purchases and moves on the board
 * report through events of their own. All lessons share one hand, one blocker and the same flags,
 * so a flag has to be cleared before the action it waits for becomes possible.
 */
#include "screens/tutorial/TutorialManager.h"

#include <algorithm>
#include <map>

#include "battle/board/Slot.h"
#include "battle/fighter/CharacterHpBar.h"
#include "battle/fighter/MainCharacter.h"
#include "battle/scene/GameManager.h"
#include "battle/scene/GameScene.h"
#include "core/GameEvent.h"
#include "core/popup/PopupManager.h"
#include "core/util/SceneObjectUtil.h"
#include "core/util/Waits.h"
#include "core/widgets/Overlay.h"
#include "data/GridCreator.h"
#include "data/ShopManager.h"
#include "data/User.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/shop/PopupShop.h"
#include "services/AnalyticsManager.h"

namespace {

/// In real time: a screen that pauses the game may be open meanwhile, and must not hold a lesson up under its blocker.
constexpr float PauseBetweenSteps = 0.5f;
/// How far the hand's drag reaches, in design pixels, before it is scaled to the board.
constexpr float HandDragLength = 320;
// Cells are {column, row}: the hand drags from row 0 to row 2 within column 2.
constexpr int2 FighterToMove{2, 0};
constexpr int2 CellToMoveTo{2, 2};
/// Where the map lesson scrolls the shop's list, so that its map cells show.
constexpr Vec2 ShopMapsInView{0, 1400};

bool IsDone(TutID id) {
    return User::Instance().IsCompletedTutID(id);
}

GameScene& Scene() {
    return *GameScene::main();
}

UnitShop& Shop() {
    return *Scene().shop;
}

Slot* CellAt(int2 cell) {
    // Null without a battle or a board, or when the board has no such slot, so callers check
    // before use.
    const GameManager* battle = GameManager::Instance();
    return battle && battle->board ? battle->board->SlotAt(cell) : nullptr;
}

/// Where a board cell shows on the canvas, in the canvas's own design pixels.
std::optional<Vec3> OnCanvas(const Slot& cell, const Canvas& canvas, Node& marker) {
    const GameScene& scene = Scene();
    // Leaves `marker` standing over the cell; callers rely on that as well as on the returned
    // point.
    SceneObjectUtil::SetCanvasPos(cell.node(), {0, 0, 0}, *scene.GameCamera, canvas, marker);
    return canvas.node().ToLocal(marker.position());
}

}  // namespace

void TutorialManager::SetSkipTut(bool skip) {
    skipTut_ = skip;
    if (!skip) return;
    if (TutorialManager* tutorial = Instance()) {
        // The lesson is stopped first, so it cannot resume and show another step after the state
        // is cleared.
        tutorial->StopAllRoutines();
        tutorial->SetIsShowning(false);
    }
}

void TutorialManager::OnCreate() {
    TutorialHost::OnCreate();
    blockRaycast->node().SetActive(false);
    hand->SetActive(false);
}

void TutorialManager::OnLateFrame() {
    // The board is not part of the interface, and the two move apart when the window is resized.
    if (!hand->activeSelf() || !shownStep_) return;
    // Only these two steps point at board cells. Aiming moves the marker, and the hand is then
    // placed on it again.
    if (*shownStep_ == TutUI::ChangeMeelePositon) {
        AimAtFormation();
        hand->SetPosition(formationPoint->position());
    } else if (*shownStep_ == TutUI::MergeLineUI) {
        AimAtChain();
        hand->SetPosition(chainPoint->position());
    }
}

void TutorialManager::OnSetupCamera(Ref<Camera> camera) {
    Overlay::Bind(*canvas, camera, static_cast<Overlay::Order>(SortingOrder));
}

// Choosing

void TutorialManager::Init() {
    // Starts from nothing: a lesson still running, its blocker and any queued lessons are dropped
    // before new ones are chosen, even when lessons are skipped.
    StopAllRoutines();
    SetIsShowning(false);
    pending_.clear();
    CharacterHpBar::ShowAll(true);
    if (skipTut_) return;

    User& user = User::Instance();
    const int level = user[ItemID::PlayingLevel];
    const bool firstLaunch = user.SessionCount() == 0;
    switch (BaseScene::currentSceneName) {
        case SceneName::MenuScene: {
            const UserHero* hero = user.GetHero(user.UsingHero());
            // `menuTut` can ask for a particular menu lesson, and None leaves the choice open. It
            // is cleared below, so a request holds for one visit.
            if ((menuTut == TutID::UpgradeLevel || menuTut == TutID::None) && !IsDone(TutID::UpgradeLevel) && hero &&
                hero->CanUpLevel()) {
                pending_.push_back(TutID::UpgradeLevel);
            }
            menuTut = TutID::None;
            break;
        }
        case SceneName::GameScene: {
            // The stored level counts from 0, so 0 leads to the first lesson and 1 to the second.
            // Both are given only while the session count is still 0.
            if (level == 1) {
                if (!IsDone(TutID::Level2) && firstLaunch) pending_.push_back(TutID::Level2);
            } else if (level == 0 && !IsDone(TutID::Level1) && firstLaunch) {
                pending_.push_back(TutID::Level1);
            }
            const GridCreator& levels = GridCreator::Instance();
            if (!levels.levelBonusDatas.empty() && level == levels.levelBonusDatas.front().level &&
                !IsDone(TutID::MergeLine) && GameManager::PlaysLevelBonus()) {
                pending_.push_back(TutID::MergeLine);
            }
            // The map lesson is marked as given when it starts; one that the end of the game cut short is done.
            if (user.IsInTutMap() && !IsDone(TutID::PopupMap)) user.SetCompletedTutID(TutID::PopupMap);
            // A lesson that was cut short keeps its `IsInTutMap` mark, so it is not queued a
            // second time here.
            if (!levels.levelChallengeDatas.empty() &&
                user[ItemID::playingLevelChallenge] > levels.levelChallengeDatas.front().level &&
                !IsDone(TutID::PopupMap) && !user.IsInTutMap()) {
                user.SetIsInTutMap(true);
                pending_.push_back(TutID::PopupMap);
            }
            break;
        }
        default: break;
    }
    // The second level's board must be built from the formation that the lesson expects.
    if (std::ranges::find(pending_, TutID::Level2) != pending_.end()) ResetFormation();
}

void TutorialManager::OnSceneReady() {
    // The queue is emptied before the lessons start, so a second call does not start them again.
    for (const TutID id : std::exchange(pending_, {})) ShowTut(id);
}

void TutorialManager::ResetFormation() {
    DoiHinh& formation = User::Instance().doiHinh();
    const bool hasRanged = std::ranges::find(formation.quanIDs, ItemID::Danh_Xa_1) != formation.quanIDs.end();
    const auto other = std::ranges::find_if(formation.quanIDs, [](ItemID id) { return id != ItemID::Danh_Gan_1; });
    // Copied out as a value, because the next line clears the formation that `other` points into.
    const std::optional<ItemID> second = other == formation.quanIDs.end() ? std::nullopt : std::optional(*other);
    formation = {};
    // Every branch leaves {2, 0} empty, the cell that the hand will drag from. An old formation
    // with a Danh_Xa_1 becomes three fighters, at {2, 2}, {0, 0} and {4, 0}; otherwise the first
    // other kind found, if any, goes to {0, 0}.
    formation.Add(ItemID::Danh_Gan_1, CellToMoveTo);
    if (hasRanged) {
        formation.Add(ItemID::Danh_Xa_1, {0, 0});
        formation.Add(ItemID::Danh_Xa_1, {4, 0});
    } else if (second) {
        formation.Add(*second, {0, 0});
    }
}

// Steps

void TutorialManager::ShowTut(TutID id) {
    GameEvent::OnClickTutUI.AddListener(this, &TutorialManager::OnClickTutUI);
    StartRoutine(IE_ShowTut(id));
}

void TutorialManager::SetIsShowning(bool showing) {
    isShowing = showing;
    blockRaycast->node().SetActive(showing);
    // Forgetting the step keeps elements that appear later from lifting themselves, and stops the
    // late frame from aiming the hand.
    if (!showing) {
        showingTutID = TutID::None;
        shownStep_.reset();
    }
}

void TutorialManager::ShowStep(TutUI tutUI, bool showHand, Color color) {
    // Cleared before the step goes out, so the press that ended the previous step cannot end this
    // one too.
    stepDone = false;
    if (!showHand) hand->SetActive(false);
    SetBlockColor(color);
    // Recorded before the broadcast, so an element created after it can still find the step and
    // join.
    shownStep_ = tutUI;
    shownStepHand_ = showHand;
    // When the hand is wanted, it is the answering element that shows it, through `ShowHand`.
    GameEvent::OnShowTutUI.Invoke(tutUI, showHand);
}

void TutorialManager::ShowHand(bool isShow, Vec3 worldPosition) {
    hand->SetPosition(worldPosition);
    hand->SetActive(isShow);
    hand->SetAsLastSibling();
}

void TutorialManager::PlayAnimTut(std::string_view animName) {
    handSke->ClearTracks();
    handSke->SetAnimation(animName, true);
}

void TutorialManager::SetBlockColor(Color color) {
    blockRaycast->color = color;
}

void TutorialManager::Finish(TutID id) {
    SetIsShowning(false);
    // Level2 is marked in `OnStart` instead, once the battle begins, so leaving before Play does
    // not count as having completed it.
    if (id != TutID::Level2) User::Instance().SetCompletedTutID(id);
}

Routine TutorialManager::BetweenSteps() {
    // The blocker stays active but clear, so it still covers the screen during the pause, and with
    // no step recorded nothing can lift itself above it.
    shownStep_.reset();
    hand->SetActive(false);
    SetBlockColor(transparent);
    co_yield WaitCache::GetRealTime(PauseBetweenSteps);
}

// Takes a pointer so that each frame reads the flag afresh. The flag must outlive the wait, which
// has no time limit.
Routine TutorialManager::WaitUntil(const bool* done) {
    while (!*done) co_yield NextFrame;
}

Routine TutorialManager::AskForMove() {
    HighlightTarget(true);
    AimAtFormation();
    ShowStep(TutUI::ChangeMeelePositon, true, white);
    PlayAnimTut("meger");
    // `isChanged` is deliberately not cleared here: a move made since `ListenForMoves` ends this
    // wait at once.
    co_yield WaitUntil(&isChanged);
    HighlightTarget(false);
}

Routine TutorialManager::IE_ShowTut(TutID id) {
    showingTutID = id;
    switch (id) {
        case TutID::Level1: co_yield Level1(); break;
        case TutID::Level2: co_yield Level2(); break;
        case TutID::MergeLine: co_yield MergeLine(); break;
        case TutID::PopupMap: co_yield PopupMap(); break;
        default: Finish(id); break;
    }
}

Routine TutorialManager::Level1() {
    // Three stages: buy a ranged fighter, move a fighter, then press Play. The purchase ends
    // through `OnClickTut` and the move through `OnChangeDoiHinh`; Play is only pointed at, not
    // waited for.
    GameScene& scene = Scene();
    SetIsShowning(true);
    isChanged = stepDone = false;
    GameEvent::OnPopupChanged.AddListener(this, &TutorialManager::OnPopupChanged);
    GameEvent::OnClickTut.AddListener(this, &TutorialManager::OnClickTut);
    GameEvent::OnStartGame.AddListener(this, &TutorialManager::OnStart);
    AnalyticsManager::Instance()->tutorial_begin();

    scene.btnPlay->node().SetActive(false);
    PointAtPurchase(*Shop().btnBuyRange);
    // `SetIsShowning` has just raised the blocker, but the buy button is not lifted above it in
    // this stage. It is lowered again, and the scene's `blockTut` stands in until the purchase.
    blockRaycast->node().SetActive(false);
    if (!AnalyticsManager::Instance()->remote().GetTestIAP()) {
        Shop().btnBuyRange->node().SetAnchoring(scene.btnRangePos->anchoring());
    }
    scene.blockTut->SetActive(true);
    PlayAnimTut("click");
    Shop().btnBuyMeele->node().SetActive(false);
    CharacterHpBar::ShowAll(false);
    co_yield WaitUntil(&stepDone);
    ListenForMoves();

    Shop().SetShown(false);
    // Back up for the pause and the move, now that the purchase is over.
    blockRaycast->node().SetActive(true);
    co_yield WaitCache::GetRealTime(PauseBetweenSteps);

    co_yield AskForMove();
    SetIsShowning(false);
    co_yield WaitCache::GetRealTime(PauseBetweenSteps);

    PointAtPlay();
    // Lowers the blocker but leaves the hand at Play, where it stays until `OnStart` hides it.
    Finish(TutID::Level1);
}

Routine TutorialManager::Level2() {
    GameScene& scene = Scene();
    SetIsShowning(true);
    isChanged = stepDone = false;
    // Tells `OnStart` that the coming battle completes this lesson.
    level2Running_ = true;
    GameEvent::OnStartGame.AddListener(this, &TutorialManager::OnStart);
    GameEvent::OnPopupChanged.AddListener(this, &TutorialManager::OnPopupChanged);
    GameEvent::OnClickTut.AddListener(this, &TutorialManager::OnClickTut);

    if (!AnalyticsManager::Instance()->remote().GetTestIAP()) {
        Shop().btnBuyMeele->node().SetAnchoring(scene.btnMeleePos->anchoring());
    }
    blockRaycast->node().SetActive(false);
    PointAtPurchase(*Shop().btnBuyMeele);
    PlayAnimTut("click");
    scene.blockTut->SetActive(true);
    Shop().btnBuyMeele->node().SetActive(true);
    Shop().btnBuyRange->node().SetActive(false);
    scene.btnPlay->node().SetActive(false);
    co_yield WaitUntil(&stepDone);
    ListenForMoves();

    blockRaycast->node().SetActive(true);
    Shop().btnBuyMeele->node().SetActive(false);
    scene.sceneOverlayCanvas->node().SetActive(true);
    Log::Info("++++++++++++++++++++++++++ {}", CharacterHpBar::CountShown());
    CharacterHpBar::ShowAll(false);
    co_yield WaitCache::GetRealTime(PauseBetweenSteps);

    co_yield AskForMove();
    CharacterHpBar::ShowAll(false);
    SetIsShowning(false);
    Shop().SetShown(false);
    co_yield WaitCache::GetRealTime(PauseBetweenSteps);

    SetIsShowning(true);
    // `AimAtFormation` scaled the hand to the length of the drag, which must not carry over to the
    // click on Play.
    hand->SetLocalScale(1);
    PointAtPlay();
    AnalyticsManager::Instance()->tutorial_complete();
    Finish(TutID::Level2);
}

Routine TutorialManager::MergeLine() {
    SetIsShowning(true);
    isClick = false;
    AimAtChain();
    ShowStep(TutUI::MergeLineUI, true, white);
    GameEvent::OnClickMergeline.AddListener(this, &TutorialManager::OnClickMergeLine);
    PlayAnimTut("meger2");
    // Waits on `isClick`, so a press that only sets `stepDone` does not end the lesson.
    co_yield WaitUntil(&isClick);
    Finish(TutID::MergeLine);
}

Routine TutorialManager::PopupMap() {
    SetIsShowning(true);
    stepDone = false;
    PopupManager::Instance()->OpenPopup(PopupID::PopupChallengeMode);
    ShowStep(TutUI::ReceiveMapReward, true, dark);
    PlayAnimTut("click");
    co_yield WaitUntil(&stepDone);

    // The lesson leads from the reward out of the popup, on to the shop button and then to a map.
    // Each press must be seen before the next step shows.
    const TutUI nextSteps[] = {TutUI::ClosePopupMap, TutUI::ClickBtnShop};
    for (const TutUI step : nextSteps) {
        co_yield BetweenSteps();
        ShowStep(step, true, dark);
        PlayAnimTut("click");
        // Off for this step only, so the shop button's canvas takes its order from its parents; it
        // is turned back on after the press.
        if (step == TutUI::ClickBtnShop) Scene().btnShopCanvas->overrideSorting = false;
        co_yield WaitUntil(&stepDone);
    }

    co_yield BetweenSteps();
    Scene().btnShopCanvas->overrideSorting = true;
    // The cast gives null when the shop is not open, and the scroll is then skipped. It comes
    // before the step shows, so the hand is placed where the button ends up.
    if (auto* shop = dynamic_cast<PopupShop*>(PopupManager::Instance()->GetPopup(PopupID::PopupShop))) {
        shop->cellParent->SetAnchoredPosition(ShopMapsInView);
    }
    ShowStep(TutUI::SelectMap, true, dark);
    PlayAnimTut("click");
    co_yield WaitUntil(&stepDone);

    ShopManager::Instance()->SetIsUserSelect(true);
    Finish(TutID::PopupMap);
}

// Where the hand goes

void TutorialManager::PointAtPlay() {
    Button& play = *Scene().btnPlay;
    // Taken out from under the blocker, which is inactive once the lesson finishes and would hide
    // the hand with it.
    hand->SetParent(node());
    PlayAnimTut("click");
    play.node().SetActive(true);
    hand->SetPosition(play.node().position());
    hand->SetActive(true);
}

void TutorialManager::PointAtPurchase(Button& button) {
    // As a child of the button the hand follows it, even when the button is anchored elsewhere
    // right afterwards, as in `Level1`.
    hand->SetParent(button.node(), Node::Keep::Local);
    hand->SetLocalPosition({0, 0, 0});
    hand->SetActive(true);
}

void TutorialManager::AimAtFormation() {
    const Slot* from = CellAt(FighterToMove);
    const Slot* to = CellAt(CellToMoveTo);
    if (!from || !to) return;
    const std::optional<Vec3> start = OnCanvas(*from, *canvas, *formationPoint);
    const std::optional<Vec3> end = OnCanvas(*to, *canvas, *formationPoint);
    // A drag of 480 design pixels scales the hand to 480 / 320 = 1.5; one of 100 would give about
    // 0.31 and is held at 0.5.
    if (start && end) hand->SetLocalScale(std::max(0.5f, glm::distance(*start, *end) / HandDragLength));
    // Measuring the end left the marker on the target cell, so it is brought back to the start,
    // where the hand belongs.
    OnCanvas(*from, *canvas, *formationPoint);
}

void TutorialManager::AimAtChain() {
    const GameManager* battle = GameManager::Instance();
    if (!battle || !battle->board) return;
    // The row that holds the most of the player's fighters, which is the one to draw through.
    std::map<int, int> perRow;
    for (const MainCharacter* fighter : MainCharacter::Living(CharacterSide::Player)) {
        // Fighters without a slot are left out, since they stand in no row.
        if (fighter->slot) ++perRow[fighter->slot->position().y];
    }
    // With two fighters in row 0 and three in row 1, row 1 wins. A tie goes to the lowest row,
    // because the map is ordered and the first maximum is kept. With no fighters, row 0 is used.
    const auto busiest = std::ranges::max_element(perRow, {}, [](const auto& row) { return row.second; });
    const int row = busiest == perRow.end() ? 0 : busiest->first;
    if (const Slot* middle = CellAt({2, row})) OnCanvas(*middle, *canvas, *chainPoint);
    hand->SetLocalScale(1);
}

void TutorialManager::HighlightTarget(bool on) {
    if (Slot* cell = CellAt(CellToMoveTo)) cell->SetHighlight(on);
}

// What the lessons hear

void TutorialManager::OnClickTutUI(TutUI /*tutUI*/) {
    stepDone = true;
    hand->SetActive(false);
    // The step is over at the press, before the lesson's routine wakes, so a screen opened by that
    // press cannot join it.
    shownStep_.reset();
}

void TutorialManager::OnClickTut() {
    GameScene::main()->blockTut->SetActive(false);
    // The hand was a child of the buy button, which the lesson is about to hide, so it moves back
    // under the blocker.
    hand->SetParent(blockRaycast->node());
    hand->SetActive(false);
    stepDone = true;
}

void TutorialManager::ListenForMoves() {
    // From the frame after the purchase, which changes the formation itself, so that a fighter moved during the pause
    // before the step shows still counts.
    isChanged = false;
    GameEvent::OnDoiHinhChanged.AddListener(this, &TutorialManager::OnChangeDoiHinh);
}

void TutorialManager::OnPopupChanged(int openScreens) {
    hand->SetActive(openScreens == 0);
}

void TutorialManager::OnStart() {
    // The exchange clears the flag as it reads it, so a later battle does not mark the lesson
    // again, and a start without that lesson marks nothing.
    if (std::exchange(level2Running_, false)) User::Instance().SetCompletedTutID(TutID::Level2);
    // The hand has pointed at Play, and with the battle on it has nothing more to show.
    CharacterHpBar::ShowAll(true);
    hand->SetParent(blockRaycast->node());
    hand->SetActive(false);
    hand->SetLocalPosition({0, 0, 0});
}
