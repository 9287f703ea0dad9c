#include "battle/fighter/CharacterAnim.h"
#include "core/popup/PopupManager.h"
#include "core/popup/PopupNotice.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/AdsManager.h"
#include "services/local/StandIn.h"
#include "support/DefendTest.h"

using enum ItemID;

namespace {

using DefendBattle = DefendTest;

/// The saved formation, column by column.
std::string Saved() {
    // Ids and cells are parallel lists: entry i of one belongs to entry i of the other.
    const DoiHinh& saved = User::Instance().doiHinh();
    std::vector<std::pair<int2, ItemID>> entries;
    for (std::size_t i = 0; i < saved.quanIDs.size(); ++i) entries.emplace_back(saved.quanSlots[i], saved.quanIDs[i]);
    // Sorting by column and then row makes the text independent of the order of saving: fighters
    // at 2,2 and 0,0 read "Danh_Xa_1@0,0 Danh_Gan_2@2,2 ". Each entry ends in a space, which the
    // expected strings must have too, and an empty formation gives "".
    std::ranges::sort(entries, {}, [](const auto& entry) { return std::pair(entry.first.x, entry.first.y); });
    std::string text;
    for (const auto& [cell, id] : entries) text += fmt::format("{}@{},{} ", id, cell.x, cell.y);
    return text;
}

// A snapshot: killing an enemy does not shorten the returned list, so callers can index it or loop
// over it while they kill.
std::vector<MainCharacter*> Enemies() {
    std::vector<MainCharacter*> enemies;
    std::ranges::copy(MainCharacter::Living(CharacterSide::Enemy), std::back_inserter(enemies));
    return enemies;
}

bool SpinIsOpen() {
    return PopupManager::Instance()->IsPopupActive(PopupID::PopupSpin);
}

TEST_F(DefendBattle, FightersMergeAndMoveWhileTheBattleGoesOn) {
    LoadDefend(Level({{2, 11}}), {{Danh_Gan_1, {1, 2}}, {Danh_Gan_1, {2, 2}}, {Danh_Xa_1, {0, 0}}});
    StartBattle();
    ASSERT_TRUE(battle().IsPlaying());

    // Both cells hold a Danh_Gan_1, so the drop merges them into one Danh_Gan_2 on the target cell
    // and empties the source. The result must be able to fight at once, as the battle is running.
    DragCell({1, 2}, int2{2, 2});
    EXPECT_EQ(Saved(), "Danh_Xa_1@0,0 Danh_Gan_2@2,2 ");
    EXPECT_TRUE(At({2, 2})->canHit);
    EXPECT_TRUE(At({2, 2})->IsLiving());

    // The reveal of the new fighter covers the board: nothing moves under it.
    ASSERT_TRUE(PopupManager::Instance()->hasPopup());
    DragCell({0, 0}, int2{4, 0});
    EXPECT_EQ(Saved(), "Danh_Xa_1@0,0 Danh_Gan_2@2,2 ");
    // Closing the reveal gives the board back. The same drag that was just refused now succeeds,
    // which shows that the popup was the only obstacle.
    PopupManager::Instance()->DisableAllPopup();
    Frames(2);
    DragCell({0, 0}, int2{4, 0});
    EXPECT_EQ(Saved(), "Danh_Gan_2@2,2 Danh_Xa_1@4,0 ");
}

TEST_F(DefendBattle, TheFallenLeaveTheirCellsAndComeBackOnce) {
    LoadDefend(Level({{2, 11}}), {{Danh_Gan_1, {1, 2}}, {Danh_Gan_2, {2, 2}}, {Danh_Xa_1, {0, 0}}});
    StartBattle();
    Kill(*At({1, 2}));
    Frames(2);
    EXPECT_EQ(At({1, 2}), nullptr);
    EXPECT_EQ(Saved(), "Danh_Xa_1@0,0 Danh_Gan_2@2,2 ");
    // The fallen fighter moves from the formation to the list of the dead, which remembers its
    // cell for the return.
    EXPECT_THAT(user().GetListDeadHeroID(), testing::ElementsAre(std::pair(Danh_Gan_1, int2{1, 2})));

    // A drag saves the board without the fallen one, and a drop on its cell finds it free.
    DragCell({0, 0}, int2{1, 2});
    EXPECT_EQ(Saved(), "Danh_Xa_1@1,2 Danh_Gan_2@2,2 ");

    // Its cell has been taken: it comes back once, on the first free cell of the melee row.
    Reload();
    // Danh_Gan_1 fell on 1,2, where Danh_Xa_1 now stands. The search in row 2 begins at column 0,
    // which is free, so it returns on 0,2. The list of the dead is emptied with that, or the next
    // load would bring it back again.
    EXPECT_EQ(Saved(), "Danh_Gan_1@0,2 Danh_Xa_1@1,2 Danh_Gan_2@2,2 ");
    EXPECT_THAT(user().GetListDeadHeroID(), testing::IsEmpty());
}

TEST_F(DefendBattle, LosingKeepsEveryFighterForTheNextBattle) {
    LoadDefend(Level({{2, 11}}), {{Danh_Gan_1, {1, 2}}, {Danh_Xa_1, {0, 0}}});
    StartBattle();
    Kill(*At({1, 2}));
    Kill(*At({0, 0}));
    Frames(2);
    EXPECT_EQ(battle().state(), GameState::Lose);
    EXPECT_EQ(user()[adsButtonBuyUnit], 1);
    // With both fighters dead the formation is empty, and the list of the dead is the only record
    // of them.
    EXPECT_EQ(Saved(), "");
    EXPECT_EQ(user().GetListDeadHeroID().size(), 2u);

    Until(SpinIsOpen);
    EXPECT_THAT(battle().reward, testing::AllOf(testing::Ge(1000), testing::Le(1400)));
    EXPECT_EQ(user()[PlayingLevelDefendMode], 0);

    // Both come back in the merge mode as well.
    Load(3, {});
    // The formation held nobody, so these two can only come from the list of the dead. Their cells
    // were still free, and each is back where it fell.
    EXPECT_EQ(Saved(), "Danh_Xa_1@0,0 Danh_Gan_1@1,2 ");
}

TEST_F(DefendBattle, EachKillPaysAndTheLastWins) {
    user().SetGoldBuyMeele(416);
    LoadDefend(Level({{2, 11}, {3, 11}}), {{Danh_Gan_6, {2, 2}}});
    StartBattle();
    const int before = Gold();
    const std::vector<MainCharacter*> enemies = Enemies();
    ASSERT_EQ(enemies.size(), 2u);
    Kill(*enemies[0]);
    Frames(1);
    // A twentieth of the purchase price in whole numbers: 416 / 20 is 20, the remainder being
    // dropped.
    EXPECT_EQ(Gold() - before, 416 / 20);
    EXPECT_EQ(battle().allEnemyDie, 1);
    // One of two enemies is dead, so the bar is half full and the battle must go on.
    EXPECT_FLOAT_EQ(scene().levelProgress->fillAmount, 0.5f);
    EXPECT_EQ(battle().state(), GameState::Playing);

    Kill(*enemies[1]);
    Frames(1);
    EXPECT_EQ(battle().state(), GameState::Win);
    Until(SpinIsOpen);
    EXPECT_EQ(user()[PlayingLevelDefendMode], 1);
    EXPECT_THAT(battle().reward, testing::AllOf(testing::Ge(1300), testing::Le(2200)));
}

TEST_F(DefendBattle, ALevelWithAnEmptyBandBetweenTwoIsStillWon) {
    LoadDefend(Level({{2, 11}, {2, 29}}), {{Danh_Gan_6, {2, 2}}});
    StartBattle();
    ASSERT_EQ(Enemies().size(), 1u);
    Kill(*Enemies()[0]);
    // Row 29 belongs to the third band and nothing stands in the second. The frames after the kill
    // must skip the empty band; waiting there for an enemy to die would leave the battle without
    // an end.
    Frames(2);
    ASSERT_EQ(Enemies().size(), 1u) << "the third band comes after the first";
    // The third band moves 13 rows towards the player as it enters, so row 29 becomes 16.
    EXPECT_EQ(Enemies()[0]->slot->position(), (int2{2, 16}));
    Kill(*Enemies()[0]);
    Frames(1);
    EXPECT_EQ(battle().state(), GameState::Win);
}

TEST_F(DefendBattle, ABattleWithNobodyOnOneSideEndsAsItStarts) {
    // nextLevel is the saved defend level after the result: a loss leaves it at 0, a win raises it
    // to 1. It is not compared for the case that stays in play.
    const struct {
        const char* what;
        LevelData level;
        Placed fighters;
        GameState state;
        int nextLevel;
    } cases[] = {
        {"no fighter of the player's", Level({{2, 11}}), {}, GameState::Lose, 0},
        {"an empty level", Level({}), {{Danh_Gan_1, {2, 2}}}, GameState::Win, 1},
        {"enemies in rows that no wave takes", Level({{2, 5}, {2, 14}}), {{Danh_Gan_1, {2, 2}}}, GameState::Win, 1},
        // The first band is empty, and the second comes in once the battle is on.
        {"an empty first wave", Level({{2, 19}}), {{Danh_Gan_6, {2, 2}}}, GameState::Playing, 0},
    };
    for (const auto& [what, level, fighters, state, nextLevel] : cases) {
        SCOPED_TRACE(what);
        LoadDefend(level, fighters);
        StartBattle();
        EXPECT_EQ(battle().state(), state);
        // A battle still in play opens no spin popup, so waiting for one would be in vain.
        if (state == GameState::Playing) continue;
        Until(SpinIsOpen);
        EXPECT_EQ(user()[PlayingLevelDefendMode], nextLevel);
        // A spin popup left open would satisfy the next case's wait at once, before its own result
        // was there.
        PopupManager::Instance()->DisableAllPopup();
    }
}

TEST_F(DefendBattle, WavesEnterOnlyDuringTheBattleAndPlayStartsItOnce) {
    LoadDefend(Level({{2, 19}}));
    // The first band is empty, and even so a second of waiting must not bring in the next one,
    // because the battle has not started.
    Seconds(1);
    EXPECT_EQ(battle().map->Wave, 0);
    EXPECT_TRUE(MainCharacter::Living(CharacterSide::Enemy).empty());

    StartBattle();
    // A second start while the battle is on. Were it obeyed, it could set up the battle or advance
    // the waves again.
    scene().OnStart();
    // Wave counts from 0 and the label from 1, so index 1 reads as wave 2. Row 19 enters on row
    // 15, a shift of 4.
    EXPECT_EQ(battle().map->Wave, 1);
    EXPECT_EQ(scene().txtLevel->text(), "LEVEL 1 - Wave 2/2");
    const std::vector<MainCharacter*> enemies = Enemies();
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0]->slot->position(), (int2{2, 15}));
}

TEST_F(DefendBattle, TheTrashRefundsUnderTheTiltedCamera) {
    LoadDefend(Level({{2, 11}}), Crowd(Danh_Gan_1, 15));
    ASSERT_TRUE(battle().trashTransform->activeInHierarchy());
    // No target cell means a drop on the trash. The cells and the trash are found through the
    // camera, so this also covers its tilt.
    DragCell({0, 0}, std::nullopt);
    ASSERT_TRUE(PopupManager::Instance()->IsPopupActive(PopupID::PopupX2Gold));
    // The fighter has left the formation while the gold popup is still open, so the sale does not
    // hang on the answer given there.
    EXPECT_EQ(user().doiHinh().quanIDs.size(), 14u);
    EXPECT_EQ(BattleManager::GoldReturn(Danh_Gan_1), 403);
}

}  // namespace

namespace {

class DefendOffers : public DefendTest {
protected:
    /// One enemy in each of the first three bands.
    void LoadThreeWaves() { LoadDefend(Level({{2, 9}, {2, 19}, {2, 29}}, 3)); }
    /// Kills whoever is there and waits for the next wave.
    void NextWave() {
        // Loops over a snapshot, since the kills change who is living. The two frames let the
        // deaths be counted and the following wave enter.
        for (MainCharacter* enemy : Enemies()) Kill(*enemy);
        Frames(2);
    }
};

TEST_F(DefendOffers, ThePlaneComesAtTheThirdWaveFromTheFourthLevel) {
    LoadThreeWaves();
    StartBattle();
    NextWave();
    // Index 1 is the second wave, still too early for the plane; it shows at index 2.
    EXPECT_EQ(battle().map->Wave, 1);
    EXPECT_FALSE(scene().btnMayBay->node().activeSelf());
    NextWave();
    EXPECT_EQ(battle().map->Wave, 2);
    EXPECT_TRUE(scene().btnMayBay->node().activeSelf());
    EXPECT_FALSE(MyGame::AdsManager::Instance()->beforeAds->activeSelf());
}

TEST_F(DefendOffers, AnInterstitialIsCountedDownAtTheWavesNamed) {
    // The value names waves by index: "1" is the wave that a single NextWave reaches.
    StandIn::answers().remote["wave_show_inter"] = "1";
    LoadThreeWaves();
    StartBattle();
    NextWave();
    const MyGame::AdsManager& ads = *MyGame::AdsManager::Instance();
    ASSERT_TRUE(ads.beforeAds->activeSelf());
    // The label shows whole seconds: with about 2.5 left it reads 2, and two seconds later, with
    // 0.5 left, it reads 0. The last second passes the end and hides the countdown.
    Seconds(ads.timeBeforeAds - 2.5);
    EXPECT_EQ(ads.timeRemainText->text(), "Ads in 2 seconds");
    Seconds(2);
    EXPECT_EQ(ads.timeRemainText->text(), "Ads in 0 seconds");
    Seconds(1);
    EXPECT_FALSE(ads.beforeAds->activeSelf());
}

}  // namespace

namespace {

TEST_F(DefendBattle, OfflineTheProbeKeepsTheBattleFromStarting) {
    StandIn::answers().remote["check_internet"] = "true";
    LoadDefend(Level({{2, 11}}));
    // The connection drops only after loading, so that the probe made on starting is the first to
    // notice.
    platform.online = false;
    scene().OnStart();
    // The buttons are locked while the probe is under way, which keeps a second tap from starting
    // another. They must come back after a failure too, or the player could not try again.
    EXPECT_FALSE(scene().btnGroup->interactable);
    Frames(3);
    EXPECT_EQ(battle().state(), GameState::Prepare);
    EXPECT_TRUE(PopupManager::Instance()->IsPopupActive(PopupID::PopupNotice));
    EXPECT_TRUE(scene().btnGroup->interactable);

    PopupManager::Instance()->DisableAllPopup();
    platform.online = true;
    scene().OnStart();
    Frames(3);
    EXPECT_EQ(battle().state(), GameState::Playing);
}

}  // namespace

namespace {

TEST_F(DefendBattle, AScreenStopsTheBattleWhileItShows) {
    LoadDefend(Level({{2, 11}}));
    // The scene keeps its chosen speed apart from the engine's. At 2 rather than the usual 1, the
    // last check can tell a restored speed from a mere reset.
    DefendModeScene::TimeScale = 2;
    Time::SetTimeScale(2);
    // Before the battle even a screen that pauses the merge mode leaves the time running.
    PopupManager::Instance()->OpenPopup<Popup>(PopupID::PopupSetting);
    Frames(1);
    ASSERT_TRUE(PopupManager::Instance()->GetPopup(PopupID::PopupSetting)->isPause);
    EXPECT_EQ(Time::timeScale(), 2);
    PopupManager::Instance()->TopPopup()->Close();
    Seconds(1);

    StartBattle();
    PopupNotice::Show("RETRY", "Video Ads not available");
    Frames(1);
    // Zero stops the battle, while the popup itself must still be able to close, as the next lines
    // require.
    EXPECT_EQ(Time::timeScale(), 0);
    PopupManager::Instance()->TopPopup()->Close();
    Seconds(1);
    EXPECT_FALSE(PopupManager::Instance()->hasPopup());
    EXPECT_EQ(Time::timeScale(), 2);
}

}  // namespace

namespace {

TEST_F(DefendBattle, AFighterInHandStaysUnderThePointer) {
    LoadDefend(Level({{2, 11}}), {{Danh_Gan_3, {4, 2}}});
    StartBattle();
    MainCharacter& fighter = *At({4, 2});
    const auto onScreen = [](Vec3 world) { return Vec2(Camera::MainView().WorldToScreen(world)); };
    // The pointer is put on the fighter before the button goes down, because the press picks
    // whatever lies under it.
    engine::Input::MovePointer(onScreen(fighter.node().position()));
    engine::Input::SetPointerDown(true);
    Frames(1);
    for (const Vec2 pointer : {Vec2(120, 600), Vec2(300, 420), Vec2(480, 700)}) {
        engine::Input::MovePointer(pointer);
        Frames(1);
        // Compared on the screen and not in the world: under a tilted camera a fixed offset on the
        // ground would drift away from the pointer.
        EXPECT_THAT(onScreen(fighter.node().position()), IsNear(pointer));
        EXPECT_FALSE(fighter.canHit);
        EXPECT_EQ(fighter.anim->skeleton->sorting.order, 2000);  // Over every fighter, wherever it is held.
    }
    // Letting go ends the hold: the fighter can be hit again and returns to the drawing order of
    // the board.
    engine::Input::SetPointerDown(false);
    Frames(2);
    EXPECT_TRUE(fighter.canHit);
    EXPECT_LT(fighter.anim->skeleton->sorting.order, 2000);
}

}  // namespace
