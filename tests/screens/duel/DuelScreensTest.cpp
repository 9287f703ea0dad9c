/*
 * Covers the duel, from how a name is cut and a rank worked out to the lobby, the balance bar and
 * whole battles. The first tests need no scene: they call static functions or set the bar's
 * numbers directly. DuelScreens works in the game scene, where LoadDuel raises
 * GameManager::isPlayingPvP before it loads. Leaderboard entries, the user record and open popups
 * are shared through singletons, so a test that alters an entry by hand also has to reload the
 * rows. Waits advance simulated time and give lists and animations room to settle.
 */
#include "core/GameEvent.h"
#include "core/loader/Loader.h"
#include "core/util/CollectionUtil.h"
#include "data/CharacterDataManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/VirtualList.h"
#include "screens/duel/FLBItem.h"
#include "screens/duel/NameBg.h"
#include "screens/duel/PlayerNames.h"
#include "screens/duel/PopupPvP.h"
#include "screens/duel/PopupSelectModePvp.h"
#include "screens/duel/PopupSetUserName.h"
#include "screens/duel/PopupSurrender.h"
#include "screens/duel/PvpSilderManager.h"
#include "screens/duel/ScrollControll.h"
#include "screens/duel/UserPvpCell.h"
#include "services/FLeaderBoardManager.h"
#include "services/FlagManager.h"
#include "services/local/LocalAnalytics.h"
#include "support/MergeTest.h"

using namespace testing;
using enum ItemID;

namespace {

// Six characters is the limit. Fenzo2 has exactly six and stays whole; PuddleHopper has twelve and
// becomes its first six plus three dots. The seven octopuses take 28 bytes but count as seven, so
// six remain. Characters of a tag count like any others.
TEST(PlayerNames, AreCutShortByCharactersNotBytes) {
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"", ""},
        {"Fenzo2", "Fenzo2"},
        {"PuddleHopper", "Puddle..."},
        {"Zoë Ångström", "Zoë Ån..."},
        {"Ирина Петрова", "Ирина ..."},
        {"東京都の人たち", "東京都の人た..."},
        {"🐙🐙🐙🐙🐙🐙🐙", "🐙🐙🐙🐙🐙🐙..."},
        {"<b>Bob</b>", "<b>Bob..."},
    };
    for (const auto& [name, shown] : cases) EXPECT_EQ(PlayerNames::Shorten(name), shown) << name;
}

TEST(UserPvpCellRank, FallsBelowTheLowestRivalByTheCupsMissing) {
    // Fifty rivals from 1000 cups down to 300, and the player at `index`.
    const auto table = [](int index, int cups) {
        FLBTable table;
        // Each rival has 14 cups fewer than the one before, so the last stands at 1000 - 50 * 14 =
        // 300, the figure the ranks below are measured from.
        for (int i = 0; i < 51; ++i) table.playerInfos.emplace_back("rival", 1000 - i * 14);
        // insert returns an iterator to the new entry, which is how the mark reaches the player
        // and not a rival. An index of 51 puts the player behind all rivals.
        table.playerInfos.insert(table.playerInfos.begin() + index, PlayerInfo("me", cups))->isPlayer = true;
        return table;
    };
    // Below the lowest rival the cups missing are added to the place in the table: place 52, plus
    // 300 - 100 = 200, gives 252. With 400 cups the player is above 300, so the place alone
    // counts, index 20 plus one. At exactly 300 nothing is missing, and at 299 one cup makes it
    // 53.
    EXPECT_EQ(UserPvpCell::Rank(table(51, 100), 100), 252);
    EXPECT_EQ(UserPvpCell::Rank(table(20, 400), 400), 21);
    EXPECT_EQ(UserPvpCell::Rank(table(51, 300), 300), 52);
    // The player's entry does not count as the lowest rival, wherever it stands.
    EXPECT_EQ(UserPvpCell::Rank(table(51, 299), 299), 53);
    // With the player's entry taken out there is no place to add to, and the 300 - 250 = 50 cups
    // missing are the whole rank.
    FLBTable rivalsOnly = table(0, 0);
    rivalsOnly.playerInfos.erase(rivalsOnly.playerInfos.begin());
    EXPECT_EQ(UserPvpCell::Rank(rivalsOnly, 250), 50);
}

class BalanceBar : public EngineTest {
protected:
    PvpSilderManager& bar = NewNode().Add<PvpSilderManager>();

    void Count(int player, int enemy) {
        bar._currentPlayerHp = player;
        bar._currentEnemyHp = enemy;
        bar._currentplayerPercentage = bar._currentEnemyPercentage = 50;
    }
    void ExpectShares(float player) const {
        EXPECT_NEAR(bar._currentplayerPercentage, player, 1e-3f);
        EXPECT_NEAR(bar._currentEnemyPercentage, 100 - player, 1e-3f);
    }
};

TEST_F(BalanceBar, ADeathHandsThatPartOfItsSidesShareToTheOther) {
    Count(200, 200);
    // false names the enemy side. It has 200 left and loses 100, half, so half of its 50 passes
    // over: 75 to 25. The next 100 is all it has left and hands over the rest. The third comes
    // with nothing left and must neither divide by zero nor push a share past 100.
    bar.TakeFrom(false, 100);
    ExpectShares(75);
    bar.TakeFrom(false, 100);
    ExpectShares(100);
    bar.TakeFrom(false, 100);
    ExpectShares(100);
    EXPECT_EQ(bar._currentEnemyHp, 0);

    Count(300, 100);
    // 200 of 300 is two thirds, so the player keeps a third of 50, about 16.67.
    bar.TakeFrom(true, 200);
    ExpectShares(50.f / 3);
    // A fighter that was never counted takes no more than its side has left.
    bar.TakeFrom(true, 500);
    ExpectShares(0);
    EXPECT_EQ(bar._currentPlayerHp, 0);
}

/// The game scene in a duel, or before one.
class DuelScreens : public MergeTest {
protected:
    DuelScreens() { user().Set(PlayingLevel, 6); }

    void LoadDuel(const Placed& fighters) {
        GameManager::isPlayingPvP = true;
        Load(6, fighters);
    }
    PopupPvP& OpenLobby() {
        PopupManager::Instance()->OpenPopup(PopupID::PopupPvP);
        Seconds(0.5);
        return dynamic_cast<PopupPvP&>(*PopupManager::Instance()->GetPopup(PopupID::PopupPvP));
    }
    /// What the player reads on each label that shows the player's name, and the label.
    std::vector<Label*> PlayerNameLabels(PopupPvP& lobby) {
        std::vector<Label*> labels{lobby._txtUserName.Get(), lobby.userCell->_playerName.Get()};
        for (FLBItem* row : Rows(lobby)) {
            // stt counts from 1 and IndexOfPlayer from 0. The row is found only while it is in
            // view, so a test wanting all three labels has to bring the player into the first
            // rows.
            if (row->stt() == board().IndexOfPlayer() + 1) labels.push_back(row->txtName.Get());
        }
        return labels;
    }
    static std::vector<FLBItem*> Rows(PopupPvP& lobby) {
        std::vector<FLBItem*> rows;
        // Inactive children are rows the list keeps but does not show. The active ones are taken
        // in child order, which the tests read as top to bottom.
        for (Node& row : lobby._scroller->scroller->content->children()) {
            if (row.activeSelf()) rows.push_back(row.Get<FLBItem>());
        }
        return rows;
    }
    static auto Reported(const char* event) {
        return std::ranges::count(Scenes::Find<LocalAnalytics>()->eventNames(), event);
    }
    static FLeaderBoardManager& board() { return *FLeaderBoardManager::Instance(); }
    static std::vector<PlayerInfo>& entries() { return board().flbTable.playerInfos; }
};

TEST_F(DuelScreens, TheLeaderboardHasRowsOnlyForTheEntriesInView) {
    PopupPvP& lobby = OpenLobby();
    ASSERT_EQ(entries().size(), 52u) << "the player's entry is added";
    std::vector<FLBItem*> rows = Rows(lobby);
    const std::size_t made = rows.size();
    // A handful of rows for 52 entries shows that rows are made for the view and not per entry.
    EXPECT_THAT(made, AllOf(Ge(5u), Le(10u)));
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->stt(), static_cast<int>(i) + 1);
    EXPECT_TRUE(rows[0]->sttBg->node().activeSelf());
    EXPECT_EQ(rows[0]->bg->sprite, rows[0]->bgSprites[0]);
    EXPECT_EQ(rows[2]->bg->sprite, rows[2]->bgSprites[1]);
    EXPECT_FALSE(rows[3]->sttBg->node().activeSelf());
    EXPECT_EQ(rows[3]->bg->sprite, rows[3]->bgSprites[2]);
    EXPECT_EQ(rows[1]->txtName->text(), entries()[1].name);
    EXPECT_EQ(rows[1]->txtScore->text(), std::to_string(entries()[1].score));

    // At the bottom the same rows show the last entries; the very last stays blank, for the rank line below stands
    // for it.
    engine::VirtualList& list = *lobby._scroller->scroller;
    list.SetOffset(list.maxOffset());
    Frames(2);
    rows = Rows(lobby);
    // Counts inactive children too. If scrolling made new rows in place of reusing old ones, the
    // children would outgrow the rows in view.
    EXPECT_LE(std::ranges::distance(lobby._scroller->scroller->content->children()), std::ssize(rows) + 1);
    EXPECT_LE(rows.size(), made + 1);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back()->stt(), 52);
    EXPECT_FALSE(rows.back()->txtName->node().activeInHierarchy());
    EXPECT_TRUE(rows.front()->txtName->node().activeInHierarchy());
    EXPECT_FALSE(rows.front()->sttBg->node().activeSelf());

    // Shown again, it starts from the top.
    lobby.Close();
    Seconds(0.5);
    OpenLobby();
    EXPECT_EQ(Rows(lobby).front()->stt(), 1);
}

TEST_F(DuelScreens, ARenameReachesTheLobbyTheRowAndTheRankLineAtOnce) {
    // 5000 cups put the player first, so the player's row is in view as soon as the lobby opens
    // and all three labels can be compared.
    user().Set(pvpCup, 5000);
    PopupPvP& lobby = OpenLobby();
    ASSERT_EQ(board().IndexOfPlayer(), 0);
    lobby._btnSetName->onClick.Invoke();
    Seconds(0.5);
    auto& entry = dynamic_cast<PopupSetUserName&>(*PopupManager::Instance()->GetPopup(PopupID::PopupSetUserName));
    EXPECT_EQ(engine::InputField::focused(), entry._inputField.Get());
    // Quotes, a tag, Cyrillic and Japanese in one name, eleven characters long and so under the
    // twelve that the entry takes.
    entry._inputField->SetText("Ян \"<b>\" 東京");
    entry._btnConfirm->onClick.Invoke();

    EXPECT_EQ(user().PlayerName(), "Ян \"<b>\" 東京");
    EXPECT_EQ(entries()[0].name, user().PlayerName());
    for (const Label* label : PlayerNameLabels(lobby)) EXPECT_EQ(label->shownText(), user().PlayerName());
    EXPECT_EQ(PlayerNameLabels(lobby).size(), 3u);
}

TEST_F(DuelScreens, NamesAreShownAsTypedAndTheLongestFitsWhereverItIsShown) {
    user().Set(pvpCup, 5000);
    user().SetPlayerName("<color=red>Me</color>");
    PopupPvP& lobby = OpenLobby();
    entries()[1].name = "<color=#ff0000>Bob</color>";
    // The entry was changed directly in the table, so Load is called to make the rows read it
    // again.
    lobby._scroller->Load();
    Frames(2);
    for (const Label* label : PlayerNameLabels(lobby)) EXPECT_EQ(label->shownText(), user().PlayerName());
    EXPECT_EQ(Rows(lobby)[1]->txtName->shownText(), entries()[1].name);

    NameBg& plate = dynamic_cast<NameBg&>(*Loader::Instance()->_bgVS->_enemyNameBG);
    plate.SetData(entries()[1]);
    EXPECT_EQ(plate._txtUser->shownText(), "<color...");
    plate.SetData(entries()[0]);
    EXPECT_EQ(plate._txtUser->shownText(), user().PlayerName()) << "the player's own name is not cut short";

    // The widest names that the entry takes.
    lobby.Close();
    Seconds(0.5);
    for (const char* longest :
         {"WWWWWWWWWWWW", "ЖЖЖЖЖЖЖЖЖЖЖЖ", "ШЩЮШЩЮШЩЮШЩЮ", "東京東京東京東京東京東京", "ＷＷＷＷＷＷＷＷＷＷＷＷ"}) {
        SCOPED_TRACE(longest);
        PopupManager::Instance()->OpenPopup(PopupID::PopupSetUserName);
        Seconds(0.5);
        auto& entry = dynamic_cast<PopupSetUserName&>(*PopupManager::Instance()->GetPopup(PopupID::PopupSetUserName));
        // Each name is twelve characters long, so everything typed after it must be refused.
        entry._inputField->SetText(std::string(longest) + "and more");
        EXPECT_EQ(entry._inputField->text(), longest);
        entry._btnConfirm->onClick.Invoke();
        Seconds(0.5);
        OpenLobby();
        PopupManager::Instance()->OpenPopup(PopupID::PopupSelectPvpMode);
        Seconds(0.5);
        auto& modes =
            dynamic_cast<PopupSelectModePvp&>(*PopupManager::Instance()->GetPopup(PopupID::PopupSelectPvpMode));
        NameBg& own = dynamic_cast<NameBg&>(*Loader::Instance()->_bgVS->_playerNameBG);
        own.SetData(entries()[0]);
        PvpSilderManager& bar = *scene().pvpSilderManager;
        bar.Init();
        std::vector<Label*> labels = PlayerNameLabels(lobby);
        labels.insert(labels.end(), {modes._txtUserName.Get(), own._txtUser.Get(), bar._playerName.Get(),
                                     entry._inputField->label.Get()});
        for (const Label* label : labels) {
            EXPECT_EQ(label->shownText(), longest) << label->node().name;
            EXPECT_LE(label->layout().size().x, label->node().rect().size().x) << label->node().name;
        }
        // Several popups can be open by now; all go at once so that the next name starts with
        // none.
        PopupManager::Instance()->DisableAllPopup();
    }

    // The rivals' names, which the rows show whole.
    Label& row = *Rows(OpenLobby()).at(3)->txtName;
    for (const PlayerInfo& rival : FlagManager::Instance()->cachedFakeUsers) {
        PlayerNames::Show(row, rival.name);
        EXPECT_LE(row.layout().size().x, row.node().rect().size().x) << rival.name;
    }
}

TEST_F(DuelScreens, TheLobbyStartsADuelOnlyWithFightersOnTheBoard) {
    // An empty formation: the start button must answer with a notice, and neither mark a duel nor
    // begin a load.
    user().doiHinh() = {};
    PopupPvP& lobby = OpenLobby();
    lobby._btnStart->onClick.Invoke();
    Seconds(0.5);
    EXPECT_FALSE(GameManager::isPlayingPvP);
    EXPECT_FALSE(Loader::Instance()->busy());
    EXPECT_EQ(PopupManager::Instance()->showingPopup(), PopupID::PopupNotice);
}

TEST_F(DuelScreens, TheBarCountsBothSidesAndFollowsTheirDeaths) {
    LoadDuel(Crowd(Danh_Gan_3, 2));
    PvpSilderManager& bar = *scene().pvpSilderManager;
    const int each = CharacterDataManager::Instance().Get(Danh_Gan_3)->baseHP;
    EXPECT_EQ(bar._currentPlayerHp, 2 * each);
    EXPECT_GT(bar._currentEnemyHp, 0);
    EXPECT_FALSE(bar.node().activeInHierarchy());
    GameEvent::OnGetEnemyInfo.Invoke(PlayerInfo("<i>Octavian</i>", "fr", 40));
    EXPECT_EQ(bar._enemyName->shownText(), "<i>Oct...");
    EXPECT_EQ(bar._enemyFlag->sprite, FlagManager::Instance()->GetCountryFlag("fr"));

    scene().WaitOnStart();
    Until([] { return battle().HasStarted(); });
    EXPECT_TRUE(bar.node().activeInHierarchy());
    // ToList copies the fighters first, because a death takes a fighter out of the living ones
    // being walked.
    for (MainCharacter* enemy : CollectionUtil::ToList(MainCharacter::Living(CharacterSide::Enemy))) enemy->SetHp(0);
    // The share changes with the deaths themselves; the drawn bar follows over time, hence the
    // wait before its fill is compared.
    EXPECT_NEAR(bar._currentplayerPercentage, 100, 1e-3f);
    Seconds(2);
    EXPECT_NEAR(bar._playerSilder->fillAmount, 1, 0.01f);
    EXPECT_FALSE(scene().btnSurrender->node().activeInHierarchy()) << "nothing is left to give up";
}

TEST_F(DuelScreens, ASurrenderInTheCountdownStopsItAndTheCameraStaysPut) {
    LoadDuel(Crowd(Danh_Gan_3, 2));
    scene().OnVersusDone();
    Seconds(2);
    ASSERT_TRUE(scene()._txtCountDown->node().activeInHierarchy());
    const float height = scene().GameCamera->node().position().y;
    PopupManager::Instance()->OpenPopup(PopupID::PopupSurrender);
    Seconds(0.5);
    EXPECT_EQ(Time::timeScale(), 0);
    dynamic_cast<PopupSurrender&>(*PopupManager::Instance()->GetPopup(PopupID::PopupSurrender))
        ._btnYes->onClick.Invoke();
    // Long enough for the countdown to have finished had it gone on, so a late start would show as
    // a level_start event or a moved camera.
    Seconds(12);
    EXPECT_FALSE(scene()._txtCountDown->node().activeInHierarchy());
    EXPECT_NEAR(scene().GameCamera->node().position().y, height, 1e-3f);
    EXPECT_FALSE(scene().pvpSilderManager->node().activeInHierarchy());
    EXPECT_EQ(Reported("level_start"), 0);
    EXPECT_LT(battle().reward, 10);
    EXPECT_TRUE(PopupManager::Instance()->IsPopupActive(PopupID::PopupSpin));
}

TEST_F(DuelScreens, ASurrenderOnceTheBattleIsOverDoesNothing) {
    // After a duel won, while its reward is on the way.
    LoadDuel(Crowd(Danh_Gan_3, 2));
    scene().OnStart();
    battle().SetState(GameState::Win);
    // The win is set but its reward popup is not up yet, so this surrender falls in the gap; the
    // second comes after the popup. Neither may shrink the reward or report a loss.
    battle().OnSurrenderPvP(false);
    Until([] { return PopupManager::Instance()->IsPopupActive(PopupID::PopupSpin); });
    EXPECT_GE(battle().reward, 25);
    battle().OnSurrenderPvP(false);
    Seconds(1);
    EXPECT_GE(battle().reward, 25);
    EXPECT_EQ(Reported("level_win"), 1);
    EXPECT_EQ(Reported("level_lose"), 0);

    // In a normal level, which has no duel to give up.
    Load(6, Crowd(Danh_Gan_3, 2));
    // The level was loaded without LoadDuel, so the duel mark is not raised again, and the
    // surrender must leave the battle running and the level at 6.
    scene().OnStart();
    battle().OnSurrenderPvP(false);
    EXPECT_FALSE(battle().HasEnded());
    Seconds(0.5);
    EXPECT_EQ(user()[PlayingLevel], 6);
    EXPECT_FALSE(PopupManager::Instance()->IsPopupActive(PopupID::PopupSpin));
}

TEST_F(DuelScreens, DuelsOfOneAndOfFifteenMeleeOrRangedFightersComeToAnEnd) {
    for (const ItemID fighter : {Danh_Gan_5, Danh_Xa_5}) {
        for (const int count : {1, 15}) {
            SCOPED_TRACE(fmt::format("{} x {}", fighter, count));
            LoadDuel(Crowd(fighter, count));
            const auto enemies = std::ranges::distance(MainCharacter::Living(CharacterSide::Enemy));
            // The enemy side matches the player's number loosely: one fighter may meet two, and
            // fifteen may meet as few as thirteen.
            EXPECT_THAT(enemies, count == 1 ? AllOf(Ge(1), Le(2)) : AllOf(Ge(13), Le(15)));
            scene().OnStart();
            // The cap of 180 simulated seconds turns a duel that never ends into a failed check
            // instead of a hang.
            for (int second = 0; second < 180 && !battle().HasEnded(); ++second) Seconds(1);
            EXPECT_TRUE(battle().HasEnded());
        }
    }
}

}  // namespace
