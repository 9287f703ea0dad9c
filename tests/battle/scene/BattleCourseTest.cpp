/*
 * Plays whole battles through the scene and checks what they leave behind: state, reward, saved
 * level, analytics events and open popups. Load sets up a level with a formation, a start call or
 * a forced state moves it on, and Until or Seconds lets the flow run. Bonus levels and duels are
 * chosen by static flags on GameManager, which the tests set before the Load they are meant for.
 */
#include "data/GridCreator.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "services/local/LocalAnalytics.h"
#include "support/MergeTest.h"

using enum ItemID;

namespace {

class BattleCourse : public MergeTest {
protected:
    // Counts how often an event was reported, so that a double start or end shows up as 2.
    static auto Reported(const char* event) {
        return std::ranges::count(Scenes::Find<LocalAnalytics>()->eventNames(), event);
    }
    static bool SpinIsOpen() { return PopupManager::Instance()->IsPopupActive(PopupID::PopupSpin); }
};

TEST_F(BattleCourse, EachKindOfLevelPaysItsReward) {
    // A null kind stands for a normal level. The reward may lie anywhere from least to most, and
    // only a normal win moves the saved level on, as from 4 to 5.
    const struct {
        bool* kind;
        int level;
        bool won;
        int least, most, nextLevel;
    } cases[] = {
        {nullptr, 0, true, 1300, 1300, 1},
        {nullptr, 4, true, 3300, 3700, 5},
        {nullptr, 11, true, 6800, 7700, 12},
        {nullptr, 0, false, 1000, 1000, 0},
        {nullptr, 5, false, 2000, 2400, 5},
        {&GameManager::isPlayLevelBonus, 3, true, 4600, 5400, 3},
        {&GameManager::isPlayLevelBonus, 3, false, 1600, 2000, 3},
        {&GameManager::isPlayingPvP, 8, true, 25, 34, 8},
        {&GameManager::isPlayingPvP, 8, false, 5, 9, 8},
    };
    for (const auto& [kind, level, won, least, most, nextLevel] : cases) {
        // The lowest reward differs in every row, so it tells which row failed.
        SCOPED_TRACE(least);
        // The normal rows come first, so none of them runs after this loop has set a flag.
        if (kind) *kind = true;
        Load(level);
        battle().SetState(won ? GameState::Win : GameState::Lose);
        Until(SpinIsOpen);
        EXPECT_THAT(battle().reward, testing::AllOf(testing::Ge(least), testing::Le(most)));
        EXPECT_EQ(user()[PlayingLevel], nextLevel);
    }
}

TEST_F(BattleCourse, ABattleStartsOnceAndEndsOnce) {
    Load(6, Crowd(Danh_Gan_6, 3));
    scene().WaitOnStart();
    // Closing a popup while the start is still being prepared must not begin the battle early.
    scene().OnPopupClose();
    EXPECT_EQ(battle().state(), GameState::Prepare);
    // Two more start requests by different routes; the single level_start below shows that they
    // are ignored.
    scene().WaitOnStart();
    scene().OnStart();

    Until([] { return battle().HasEnded(); });
    // One repeated win and one contradicting loss arrive after the end. Had either counted, the
    // saved level would not be 7 or a level_lose would be reported.
    battle().OnEndGame(true);
    battle().SetState(GameState::Lose);
    Seconds(10);
    EXPECT_EQ(Reported("level_start"), 1);
    EXPECT_EQ(Reported("level_win"), 1);
    EXPECT_EQ(Reported("level_lose"), 0);
    EXPECT_EQ(user()[PlayingLevel], 7);
    EXPECT_EQ(user().SpriteBossIndex(), 1);
}

TEST_F(BattleCourse, ASurrenderStopsTheDuelsStartAndPaysOnce) {
    GameManager::isPlayingPvP = true;
    Load(8);
    scene().WaitOnStart();
    Seconds(1);
    // The duel is given up one second into its start, before level_start has been reported.
    battle().OnSurrenderPvP(false);
    const float height = scene().GameCamera->node().position().y;
    // The second answer contradicts the first and must change nothing: a reward below 10 fits the
    // range of a lost duel, while a won one pays at least 25.
    battle().OnSurrenderPvP(true);
    Seconds(8);
    EXPECT_LT(battle().reward, 10);
    // The camera is where it was at the surrender, so the start sequence did not carry on moving
    // it.
    EXPECT_NEAR(scene().GameCamera->node().position().y, height, 0.1f);
    EXPECT_EQ(Reported("level_start"), 0);
    EXPECT_EQ(user()[PlayingLevel], 8);
}

TEST_F(BattleCourse, AnEmptyFormationLosesAtOnceButNotABonusLevel) {
    Load(3, {});
    scene().WaitOnStart();
    EXPECT_EQ(battle().state(), GameState::Lose);

    GameManager::isPlayLevelBonus = true;
    Load(3, {});
    // With the same empty formation, a bonus level goes on to Playing instead of ending.
    scene().OnStart();
    EXPECT_EQ(battle().state(), GameState::Playing);
}

TEST_F(BattleCourse, ALevelWithNoEnemyIsWonAtOnce) {
    GridCreator& levels = GridCreator::Instance();
    // The level list belongs to a singleton, so the designed levels are kept aside and put back at
    // the end. The replacement sets nothing but its number.
    const std::vector<LevelData> designed = std::exchange(levels.levelDatas, {LevelData{.level = 3}});
    Load(3);
    scene().WaitOnStart();
    EXPECT_EQ(battle().state(), GameState::Win);
    Until(SpinIsOpen);
    EXPECT_EQ(user()[PlayingLevel], 4);
    levels.levelDatas = designed;
}

TEST_F(BattleCourse, OnlyPlayClearsTheButtonsAwayButEveryStartClosesTheBoard) {
    for (const bool play : {true, false}) {
        Load(3);
        play ? scene().WaitOnStart() : scene().OnStart();  // The bonus chain and the cheat screen call the latter.
        // Gives the board and the buttons time to go before their state is read.
        Frames(30);
        EXPECT_EQ(battle().state(), GameState::Playing);
        EXPECT_FALSE(battle().IsBoardOpen());
        EXPECT_EQ(scene().btnGroup->interactable, !play);
        EXPECT_EQ(scene().btnGroup->alpha() > 0, !play);
        EXPECT_EQ(scene().btnCollection->node().activeSelf(), !play);
        EXPECT_TRUE(scene().sceneOverlayCanvas->node().activeSelf());
    }
}

TEST_F(BattleCourse, AGrantedFighterWaitsWhenTheBoardCannotTakeIt) {
    Load(3, Crowd(Danh_Gan_1, 14));
    // Fourteen fighters leave room for this one; the next finds the board full.
    EXPECT_TRUE(BattleScene::Grant(Danh_Xa_2));
    EXPECT_FALSE(BattleScene::Grant(Danh_Xa_3));

    Load(3);
    scene().OnStart();
    // Here there is room, but the battle is already running.
    EXPECT_FALSE(BattleScene::Grant(Danh_Xa_4));

    GameManager::isPlayLevelBonus = true;
    Load(3);
    EXPECT_FALSE(BattleScene::Grant(Danh_Xa_5));
    // The three refused fighters are kept in the order in which they were granted, and Danh_Xa_2,
    // which found a place, is not among them.
    EXPECT_THAT(user().GetListSlotBuyStarterPack(), testing::ElementsAre(Danh_Xa_3, Danh_Xa_4, Danh_Xa_5));
    EXPECT_EQ(Formation().size(), 1u);
}

TEST_F(BattleCourse, ABonusBoardOpensTheScreensOfItsLevelButHidesTheirButtons) {
    const auto shows = [](PopupID id) { return PopupManager::Instance()->IsPopupActive(id); };
    // Marks the card screen as not yet shown; opening it sets the mark again, as checked below.
    user().SetIsOpenPopupCard(false);
    GameManager::isPlayLevelBonus = true;
    Load(4);
    EXPECT_TRUE(shows(PopupID::PopupCard)) << "the first skill is due";
    EXPECT_FALSE(scene().btnMayBay->node().activeSelf());
    EXPECT_TRUE(user().IsOpenPopupCard());

    user().Set(showedStarterPackLevel, 2);
    // Set again for the second Load, which is to be a bonus level as well.
    GameManager::isPlayLevelBonus = true;
    Load(2);
    EXPECT_TRUE(shows(PopupID::PopupStarterPack));
    EXPECT_FALSE(scene().btnStarterPack->node().activeSelf());
    EXPECT_EQ(user()[showedStarterPackLevel], 3);
}

TEST_F(BattleCourse, RefundsOffersAndChainsFollowTheMergeOrder) {
    EXPECT_EQ(BattleManager::GoldReturn(Danh_Gan_1), 403);
    EXPECT_EQ(BattleManager::GoldReturn(Danh_Xa_2), 694);
    EXPECT_EQ(BattleManager::GoldReturn(Danh_Gan_3), 1545);

    Load(8, {{Danh_Gan_9, {0, 0}}, {Danh_Gan_2, {1, 0}}});
    // The melee offer is one step above the best melee fighter on the board, 9 to 10. A ranged one
    // is offered although none stands there.
    EXPECT_EQ(scene().inAppOffer().meleeID, Danh_Gan_10);
    EXPECT_EQ(scene().inAppOffer().rangeID, Danh_Xa_3);

    // The number decides, not the rank of the fighter given: 2 leads from Danh_Xa_7 down to
    // Danh_Xa_2, while 15 ends at Danh_Gan_10.
    EXPECT_EQ(MergeChain::ResultOf(Danh_Xa_7, 2), Danh_Xa_2);
    EXPECT_EQ(MergeChain::ResultOf(Danh_Gan_1, 15), Danh_Gan_10);
}

}  // namespace
