/*
 * Checks the leaderboard table, its daily refresh and the country lookup that gives the player a
 * flag. Start builds the managers, and InitialFLBManager then reads the stored table, refreshes it
 * when its schedule has run out, or builds a new one from the pool of the FlagManager. The table
 * and its first-launch mark are kept in the preferences, while cups, name and country are in the
 * profile, so either can be lost without the other. Many tests copy the entries before a relaunch
 * and compare them with the new table. The lookup tests wait for answers that come frames later,
 * from the platform or from a server on this machine.
 */
#include <set>

#include "engine/Resources.h"
#include "engine/storage/Preferences.h"
#include "services/FLeaderBoardManager.h"
#include "services/FlagManager.h"
#include "support/DataTest.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

using namespace testing;

namespace {

class LeaderBoardTest : public DataTest {
protected:
    // Stops short of InitialFLBManager, so that a test can still set cups, a schedule or a stored
    // table before the board looks at them.
    LeaderBoardTest() { Start(); }

    /// What the start-up has made by the time it reaches the leaderboard.
    void Start() {
        Launch();
        NewNode().Add<FlagManager>();
        // Comes after the FlagManager, because the board draws its rivals from that manager's
        // pool.
        NewNode().Add<FLeaderBoardManager>().LoadValues();
    }
    void NextLaunch() {
        Restart();
        Start();
        board().InitialFLBManager();
    }

    static FLeaderBoardManager& board() { return *FLeaderBoardManager::Instance(); }
    static FlagManager& flags() { return *FlagManager::Instance(); }
    // Refers to the live table. A relaunch replaces the board that holds it, so tests copy the
    // entries they want to compare later.
    static std::vector<PlayerInfo>& entries() { return board().flbTable.playerInfos; }
    static engine::Preferences& preferences() { return engine::Engine::Get().preferences(); }
    static int Cups() { return user()[ItemID::pvpCup]; }
    // Null if the player has no entry. The pointer leads into the table and holds only until
    // entries are added, removed or sorted.
    static const PlayerInfo* Player() {
        const int index = board().IndexOfPlayer();
        return index < 0 ? nullptr : &entries()[index];
    }
    // Equal neighbours are in order too, since std::greater only finds fault with a score that is
    // higher than the one before it.
    static bool HighestFirst() { return std::ranges::is_sorted(entries(), std::greater(), &PlayerInfo::score); }
    // Being a set, it drops repeated names. A size equal to the number of entries therefore proves
    // that no name occurs twice.
    static std::set<std::string> Names(const std::vector<PlayerInfo>& infos) {
        std::set<std::string> names;
        for (const PlayerInfo& info : infos) names.insert(info.name);
        return names;
    }
    /// Rivals of the pool with these scores, in order.
    static std::vector<PlayerInfo> Rivals(const std::vector<int>& scores) {
        std::vector<PlayerInfo> rivals;
        for (std::size_t i = 0; i < scores.size(); ++i) {
            // The pool must be loaded and at least as long as the scores, or at() throws.
            rivals.push_back(flags().cachedFakeUsers.at(i));
            rivals.back().score = scores[i];
        }
        return rivals;
    }
};

TEST_F(LeaderBoardTest, TheFirstLaunchBuildsFiftyRivalsAndTheFixedEntryAndTakesTheCups) {
    user().Set(ItemID::pvpCup, 25);
    board().InitialFLBManager();

    // Fifty rivals and the fixed entry. The player is not among them until AddUserInfo is called.
    ASSERT_EQ(entries().size(), 51u);
    EXPECT_TRUE(HighestFirst());
    EXPECT_THAT(entries(), Contains(PlayerInfo(board().fixedEntryName, "vn", 1169)));
    EXPECT_EQ(Names(entries()).size(), 51u);
    const std::set<std::string> pool = Names(flags().cachedFakeUsers);
    for (const PlayerInfo& rival : entries()) {
        // The fixed entry does not come from the pool, so the rules for drawn rivals do not apply
        // to it.
        if (rival.name == board().fixedEntryName) continue;
        EXPECT_TRUE(pool.contains(rival.name)) << rival.name;
        EXPECT_THAT(rival.score, AllOf(Ge(300), Lt(1200))) << rival.name;
        EXPECT_THAT(rival.code, MatchesRegex("[a-z][a-z]")) << rival.name;
        EXPECT_FALSE(rival.isPlayer);
    }
    // The first launch sets the 25 cups back to 0 and leaves a mark in the preferences, which
    // keeps later launches from doing so again.
    EXPECT_EQ(Cups(), 0);
    EXPECT_EQ(preferences().GetInt(FLeaderBoardManager::strFLBFirst), 1);
    EXPECT_FALSE(board().leaderBoardRefresh->IsFinished());

    // The next launch of the same day reads the same table, and takes no more cups.
    const std::vector<PlayerInfo> first = entries();
    user().Set(ItemID::pvpCup, 25);
    NextLaunch();
    EXPECT_EQ(entries(), first);
    EXPECT_EQ(Cups(), 25);
}

TEST_F(LeaderBoardTest, TheTableIsStoredAsOneObjectWithItsEntriesFieldsInOrder) {
    // Covers quotes, letters of several bytes and a byte that is not valid UTF-8. That last one is
    // written as the replacement character, since JSON text must be valid.
    FLBTable table{{PlayerInfo("Zoë \"Z\" 龍", "us", 5), PlayerInfo("A\xff", -3)}};
    table.playerInfos[1].isPlayer = true;
    EXPECT_EQ(table.ToJson(), R"({"playerInfos":[{"name":"Zoë \"Z\" 龍","code":"us","score":5,"isPlayer":false},)"
                              R"({"name":"A)"
                              "\xEF\xBF\xBD"
                              R"(","code":"","score":-3,"isPlayer":true}]})");
    // The broken byte does not survive the writing, so the table has to hold the replacement
    // before the round trip can give an equal one.
    table.playerInfos[1].name = "A\uFFFD";
    EXPECT_EQ(FLBTable::FromJson(table.ToJson(), "table"), table);
    // A score given as text is refused and not converted.
    EXPECT_THROW(FLBTable::FromJson(R"({"playerInfos":[{"name":"x","code":"us","score":"5","isPlayer":false}]})", ""),
                 engine::AssetError);
}

TEST_F(LeaderBoardTest, ARefreshKeepsTheBestFiftyAndTheEntriesBelowTheTenThatLeave) {
    flags().LoadFakeUser();
    // Four entries of 1000, then 46 of 500 up to the fiftieth, one of 100, and the player with 100
    // make 52. Ten join for 62, and ten leave for 52 again.
    std::vector<int> scores{1000, 1000, 1000, 1000};
    scores.resize(50, 500);
    scores.push_back(100);
    entries() = Rivals(scores);
    // Added behind a rival with the same score, so the test also sees that equal entries keep
    // their order.
    entries().emplace_back("me", "fr", 100).isPlayer = true;
    const std::vector<PlayerInfo> before = entries();

    board().NewSomeFakeUser(10);

    ASSERT_EQ(entries().size(), 52u);
    EXPECT_TRUE(HighestFirst());
    EXPECT_EQ(Names(entries()).size(), 52u) << "nobody joins twice";
    // The lowest two stay, since a newcomer scores at least as much and ranks above an equal score.
    EXPECT_EQ(entries()[50], before[50]);
    EXPECT_EQ(entries()[51], before[51]);
    EXPECT_EQ(board().IndexOfPlayer(), 51);
    // The newcomers score from the lowest score to below the fourth-highest, so the best four stay too.
    EXPECT_THAT(std::vector(entries().begin(), entries().begin() + 4), Each(Field(&PlayerInfo::score, 1000)));
    const std::set<std::string> old = Names(before);
    int newcomers = 0;
    for (const PlayerInfo& entry : entries()) {
        if (old.contains(entry.name)) continue;
        ++newcomers;
        EXPECT_THAT(entry.score, AllOf(Ge(100), Lt(1000))) << entry.name;
    }
    // Ten of the 56 between the best four and the lowest two have left, the lowest of them.
    const int fiveHundreds = static_cast<int>(std::ranges::count(entries(), 500, &PlayerInfo::score));
    EXPECT_EQ(newcomers + fiveHundreds, 46);
    // The refresh stores its result itself, so nothing is lost if the game ends right afterwards.
    EXPECT_EQ(Engine::Get().preferences().GetString(FLeaderBoardManager::strFLBTable), board().flbTable.ToJson());
}

TEST_F(LeaderBoardTest, ALaunchAfterTheScheduleHasRunOutRefreshesOnceAndNeverRaisesThePlayer) {
    board().InitialFLBManager();
    // Out of reach for the rivals, who start below 1200 and gain less than 300, so the player must
    // be first after the refresh.
    user().Set(ItemID::pvpCup, 5000);
    board().AddUserInfo();
    const std::vector<PlayerInfo> before = entries();
    ASSERT_EQ(before.size(), 52u);

    // Three days pass between the runs, yet only one refresh may follow. Each rival gains less
    // than 300, not that much for each day missed.
    platform.Advance(3 * 24 * 3600);
    NextLaunch();
    ASSERT_EQ(entries().size(), 52u);
    ASSERT_TRUE(Player());
    EXPECT_EQ(Player()->score, 5000);
    EXPECT_EQ(board().IndexOfPlayer(), 0);
    for (const PlayerInfo& old : before) {
        const auto now = std::ranges::find(entries(), old.name, &PlayerInfo::name);
        // Rivals who left the table have no new score to compare, and the player's own score is
        // checked above because it must not gain at all.
        if (now != entries().end() && !old.isPlayer) {
            EXPECT_THAT(now->score - old.score, AllOf(Ge(0), Lt(300))) << old.name;
        }
    }
    EXPECT_NE(entries(), before);
    // The refresh has started a new schedule. Otherwise the launch that follows would refresh the
    // table once more.
    EXPECT_FALSE(board().leaderBoardRefresh->IsFinished());

    const std::vector<PlayerInfo> refreshed = entries();
    NextLaunch();
    EXPECT_EQ(entries(), refreshed);
}

TEST_F(LeaderBoardTest, ThePlayersEntryTakesTheProfileAndFollowsRenamesAndCups) {
    board().InitialFLBManager();
    // Without an entry of the player, a new name or score has nothing to change and must not
    // create one.
    board().ChangeUserName("nobody");
    board().ChangeUserScore(99);
    EXPECT_FALSE(Player());

    user().SetPlayerName("Ngọc ✨");
    user().SetCountryCode("vn");
    user().Set(ItemID::pvpCup, 40);
    board().AddUserInfo();
    // The second call has to update the entry that is there instead of adding another.
    board().AddUserInfo();
    EXPECT_EQ(std::ranges::count(entries(), true, &PlayerInfo::isPlayer), 1);
    // Rivals score at least 300, so 40 cups give the last of 52 places.
    EXPECT_EQ(board().IndexOfPlayer(), 51);
    EXPECT_EQ(*Player(), [] {
        PlayerInfo player("Ngọc ✨", "vn", 40);
        player.isPlayer = true;
        return player;
    }());

    board().ChangeUserName("Zoë the Brave");
    // A new score also moves the entry: 2000 is more than any rival has, so the index goes from 51
    // to 0.
    board().ChangeUserScore(2000);
    EXPECT_EQ(board().IndexOfPlayer(), 0);
    // Neither change is followed by a call to save, so each has to store the table on its own.
    NextLaunch();
    ASSERT_TRUE(Player());
    EXPECT_EQ(Player()->name, "Zoë the Brave");
    EXPECT_EQ(Player()->score, 2000);
}

TEST_F(LeaderBoardTest, AStoredTableThatCannotBeRefreshedIsBuiltAnewKeepingTheCups) {
    // A table that reads well but has only two entries. It is built anew too, but its entry of the
    // player is carried over, which makes 52 entries instead of 51.
    const std::string tooSmall = R"({"playerInfos":[{"name":"a","code":"fr","score":900,"isPlayer":false},)"
                                 R"({"name":"me","code":"us","score":40,"isPlayer":true}]})";
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {"not a table", false},
        {R"({"playerInfos":[{"name":1}]})", false},
        {R"({"playerInfos":[]})", false},
        {R"({"playerInfos":[)" + std::string(100'000, '[') + std::string(100'000, ']') + "]}", false},
        {std::nullopt, false},
        {tooSmall, true},
    };
    for (const auto& [stored, keepsPlayer] : cases) {
        SCOPED_TRACE(stored.value_or("(none)"));
        // With the mark set, this is not a first launch. Without it, the board would set the cups
        // to 0 and the check below would fail for another reason.
        preferences().SetInt(FLeaderBoardManager::strFLBFirst, 1);
        if (stored) {
            preferences().SetString(FLeaderBoardManager::strFLBTable, *stored);
        } else {
            // Removes the table of the previous round, so that the mark stands without any table.
            preferences().DeleteKey(FLeaderBoardManager::strFLBTable);
        }
        user().Set(ItemID::pvpCup, 40);
        board().InitialFLBManager();
        EXPECT_EQ(Cups(), 40);
        EXPECT_EQ(entries().size(), keepsPlayer ? 52u : 51u);
        EXPECT_THAT(entries(), Contains(Field(&PlayerInfo::name, board().fixedEntryName)));
        if (keepsPlayer) {
            ASSERT_TRUE(Player());
            EXPECT_EQ(Player()->score, 40);
        }
        EXPECT_EQ(preferences().GetString(FLeaderBoardManager::strFLBTable), board().flbTable.ToJson());
    }
}

TEST_F(LeaderBoardTest, PreferencesLostOrDamagedCostTheTableButNeverTheCups) {
    board().InitialFLBManager();
    // Session count, name and cups are in the profile, which this loss does not touch. The board
    // must not take the missing mark for a first launch, or the 730 cups would be gone.
    user().SetSessionCount(4);
    user().SetPlayerName("Zoë");
    user().Set(ItemID::pvpCup, 730);
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "deleted");
        RestartWithFileLost("preferences.json", damaged ? std::optional<std::uintmax_t>(40) : std::nullopt);
        // Only the managers are built again here. NextLaunch would restart the game a second time.
        Start();
        board().InitialFLBManager();
        EXPECT_EQ(Cups(), 730);
        // Fifty rivals, the fixed entry and the player, who is put back from the profile because
        // the table that held the entry is gone.
        ASSERT_EQ(entries().size(), 52u);
        ASSERT_TRUE(Player());
        EXPECT_EQ(Player()->name, "Zoë");
        EXPECT_EQ(Player()->score, 730);
        EXPECT_EQ(preferences().GetInt(FLeaderBoardManager::strFLBFirst), 1);
        EXPECT_EQ(preferences().GetString(FLeaderBoardManager::strFLBTable), board().flbTable.ToJson());
    }
}

TEST_F(LeaderBoardTest, AnEmptyScoreRangeGivesItsLowerEnd) {
    flags().LoadFakeUser();
    // One range is empty and the other is upside down. Both give the lower end to every rival, 700
    // and 900, while the fixed entry keeps its 1169.
    for (const auto& [low, high] : {std::pair{700, 700}, {900, 500}}) {
        board().scoreMin = low;
        board().scoreMax = high;
        board().FakeUser();
        EXPECT_THAT(entries(), Each(Field(&PlayerInfo::score, AnyOf(low, 1169))));
    }
    // With a table of equal scores, the newcomers have those too. No entries leave a table this short.
    entries() = Rivals({600, 600, 600, 600, 600});
    // Five entries and three newcomers fill the table exactly, so none has to leave.
    board().toltalPlayer = 8;
    board().NewSomeFakeUser(3);
    EXPECT_EQ(entries().size(), 8u);
    EXPECT_THAT(entries(), Each(Field(&PlayerInfo::score, 600)));
}

/// The country lookup, with the geolocation address in `address`.
class CountryTest : public LeaderBoardTest {
protected:
    // The flags are needed to turn a country code into a picture, and Start does not load them.
    CountryTest() { flags().LoadFlagData(); }

    /// Asks, and gives the flag that was handed over, if any. The log holds what the lookup wrote.
    std::optional<const Sprite*> Ask() {
        // The result has two levels: no value means that the callback was never called, and a null
        // pointer that it was called without a flag. The log is cleared first, since the loop
        // below takes START and DONE as signs of this lookup.
        flags().geolocationURL = address;
        log.infos.clear();
        std::optional<const Sprite*> answer;
        flags().GetMyCountryFlag([&answer](const Sprite* flag) { answer = flag; });
        // Callers may rely on the answer coming in a later frame, never before GetMyCountryFlag
        // returns.
        EXPECT_FALSE(answer) << "answered within the call";
        // A lookup that is made ends with its last line; one that is not ends in the next frame.
        for (int frame = 0; frame < 3000 && !answer && log.infos.find("DONE") == std::string::npos; ++frame) {
            Frames();
            if (frame > 0 && log.infos.find("START") == std::string::npos) break;
            // The server answers in real time, which the frames of the test do not wait for.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return answer;
    }

    std::string address = "local";
};

TEST_F(CountryTest, TheLocalProviderTakesTheLocaleOrElseUsAndAsksOnce) {
    // The local provider needs no network. With no locale set, it falls back to "us".
    platform.online = false;
    EXPECT_EQ(Ask(), flags().GetCountryFlag("us"));
    EXPECT_EQ(user().CountryCode(), "us");
    EXPECT_NE(flags().GetCountryFlag("us"), nullptr);

    platform.country = "FR";
    // The locale says France by now, but the stored country wins. Only an empty code in the
    // profile leads to a new lookup.
    EXPECT_EQ(Ask(), flags().GetCountryFlag("us")) << "the profile knows its country already";
    user().SetCountryCode("");
    EXPECT_EQ(Ask(), flags().GetCountryFlag("fr"));
    EXPECT_EQ(user().CountryCode(), "fr");
    EXPECT_THAT(log.infos, HasSubstr("GetCountryCode DONE: fr\n"));
}

TEST_F(CountryTest, AWebAddressIsAskedOnceAndItsCountryStoredLowercase) {
    LoopbackServer server;
    server.Listen(
        {"HTTP/1.0 200 OK\r\nContent-Type: application/json\r\n\r\n{\"ip\": \"1.2.3.4\", \"country\": \"US\"}"});
    // Ask passes this on to the FlagManager, so it has to be set before the call.
    address = server.address;
    EXPECT_EQ(Ask(), flags().GetCountryFlag("us"));
    // The reply says "US". It is stored in lower case because the flags are found only under
    // lower-case codes.
    EXPECT_EQ(user().CountryCode(), "us");
    EXPECT_THAT(log.infos, HasSubstr("GetCountryCode START\n"));
    EXPECT_THAT(log.infos, HasSubstr("GetCountryCode DONE: us\n"));

    log.infos.clear();
    EXPECT_EQ(Ask(), flags().GetCountryFlag("us"));
    EXPECT_THAT(log.infos, Not(HasSubstr("START"))) << "nothing more is sent";
}

TEST_F(CountryTest, AReplyWithoutATwoLetterCountryIsNoAnswer) {
    const std::string replies[] = {
        R"({"country": "USA"})",
        R"({"country": ""})",
        R"({"country": "u1"})",
        R"({"country": 12})",
        R"({"city": "Hanoi"})",
        R"(["us"])",
        "us",
        R"({"a": )" + std::string(100'000, '[') + std::string(100'000, ']') + R"(, "country": "us"})",
    };
    std::vector<std::string> answers;
    for (const std::string& reply : replies) answers.push_back("HTTP/1.0 200 OK\r\n\r\n" + reply);
    // The body would be a good answer, so only the status can be the reason to refuse it.
    answers.push_back("HTTP/1.0 404 Not Found\r\n\r\n{\"country\": \"us\"}");
    LoopbackServer server;
    address = server.address;
    // The address is taken before Listen, so the first request fails to connect at all.
    EXPECT_EQ(Ask(), std::nullopt) << "nobody listens";
    // Each lookup uses up one reply, in the order given, so the loop meets them in the same order.
    server.Listen(answers);
    for (const std::string& answer : answers) {
        SCOPED_TRACE(answer);
        log.infos.clear();
        EXPECT_EQ(Ask(), std::nullopt);
        // The code has to stay empty after a failure. A stored one would keep the next round from
        // asking.
        EXPECT_EQ(user().CountryCode(), "");
        EXPECT_THAT(log.infos, HasSubstr("GetCountryCode DONE: \n"));
    }

    // Unlike the local provider, a web address is not even tried while the platform is offline.
    platform.online = false;
    log.infos.clear();
    EXPECT_EQ(Ask(), std::nullopt);
    EXPECT_THAT(log.infos, Not(HasSubstr("START"))) << "no request without a network";
}

TEST_F(CountryTest, OnlyTheCodesOfTheCountryTableHaveFlags) {
    EXPECT_NE(flags().GetCountryFlag("vn"), nullptr);
    // Codes are compared exactly, so callers must bring them to lower case first.
    EXPECT_EQ(flags().GetCountryFlag("VN"), nullptr);
    EXPECT_EQ(flags().GetCountryFlag("zz"), nullptr);
    EXPECT_EQ(flags().GetCountryFlag(""), nullptr);

    // Asked twice on purpose. The log must hold exactly one line, so a failed load is remembered
    // and not tried or reported again.
    const DataFlag nowhere("zz", "Nowhere");
    EXPECT_EQ(nowhere.flag(), nullptr);
    EXPECT_EQ(nowhere.flag(), nullptr);
    EXPECT_EQ(log.errors, "There is no flag for the country zz\n");
}

/// Assets without a country table.
struct BareFlagTest : EngineTest {
    LogCapture log;
};

TEST_F(BareFlagTest, WithoutACountryTableNobodyHasAFlag) {
    auto& flags = NewNode().Add<FlagManager>();
    // A missing table is logged and leaves the list empty. Nothing is thrown, so the game can go
    // on without flags.
    flags.LoadFlagData();
    EXPECT_TRUE(flags.cachedFlags.empty());
    EXPECT_EQ(flags.GetCountryFlag("fr"), nullptr);
    EXPECT_THAT(log.errors, HasSubstr("No flags: "));
}

// Goes through the real start-up of the game, unlike the tests above, which add the managers by
// hand.
class LeaderBoardStartUp : public GameTest {};

TEST_F(LeaderBoardStartUp, TheSplashStartUpBuildsTheTable) {
    EnterGame();
    // The same 51 as in a table built by hand: the start-up does not add the player.
    EXPECT_EQ(FLeaderBoardManager::Instance()->flbTable.playerInfos.size(), 51u);
    EXPECT_FALSE(FLeaderBoardManager::Instance()->leaderBoardRefresh->IsFinished());
    // The start-up leaves the lookup with the local provider, so it sends no request to the
    // network.
    EXPECT_EQ(FlagManager::Instance()->geolocationURL, "local");
    EXPECT_NE(FlagManager::Instance()->GetCountryFlag("fr"), nullptr);
}

}  // namespace
