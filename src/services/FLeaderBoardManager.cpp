/*
 * Keeps a ranked table of rivals and the player in memory and mirrors it to the preferences as one
 * JSON string. LoadValues has to run before InitialFLBManager for the designer's numbers to shape
 * a new table. Start-up then reads the stored table and builds, rebuilds or refreshes it. Names
 * and scores of rivals come from FlagManager, so its pool must be loaded before a table is built.
 */
#include "services/FLeaderBoardManager.h"

#include <algorithm>
#include <optional>

#include "core/util/CollectionUtil.h"
#include "data/DesignerAsset.h"
#include "data/TimeSchedule.h"
#include "data/User.h"
#include "engine/storage/Preferences.h"
#include "services/FlagManager.h"

namespace {

/// The contents of `data/leaderboard.json`.
struct LeaderBoardValues {
    explicit LeaderBoardValues(const Json& file)
        : toltalPlayer(file["toltalPlayer"].As<int>()),
          scoreMin(file["scoreMin"].As<int>()),
          scoreMax(file["scoreMax"].As<int>()),
          fixedEntryName(file["fixedEntryName"].As<std::string>()) {
        file.AllowOnly({"toltalPlayer", "scoreMin", "scoreMax", "fixedEntryName"});
        if (toltalPlayer <= 0) file["toltalPlayer"].Fail("must be above 0");
        // scoreMax is not compared with scoreMin: with a scoreMin of 500 and a scoreMax of 200 the
        // range is empty, and each pool player simply starts at 500 cups.
        if (scoreMin < 0) file["scoreMin"].Fail("must not be below 0");
    }

    int toltalPlayer;
    int scoreMin;
    int scoreMax;
    std::string fixedEntryName;
};

engine::Preferences& preferences() {
    return Engine::Get().preferences();
}

}  // namespace

void FLeaderBoardManager::LoadValues() {
    const auto& values = DesignerAsset<LeaderBoardValues>("leaderboard");
    toltalPlayer = values.toltalPlayer;
    scoreMin = values.scoreMin;
    scoreMax = values.scoreMax;
    fixedEntryName = values.fixedEntryName;
}

void FLeaderBoardManager::InitialFLBManager() {
    Init();
    // The pool must be in memory before the builds and the refresh below, which draw from it.
    // Without a FlagManager a new table holds the fixed entry alone.
    if (FlagManager* flags = FlagManager::Instance()) {
        flags->LoadFlagData();
        flags->LoadFakeUser();
    }
    TimeSchedule* schedules = TimeSchedule::Instance();
    leaderBoardRefresh = schedules ? schedules->GetScheduleTask(ScheduleID::LeaderBoardRefresh) : nullptr;

    // The cups are the profile's: the preferences that hold the table may be lost or moved aside while the profile is
    // whole, so only a new profile tells a first launch. A table built again takes the player's entry from the profile.
    User& user = User::Instance();
    if (!preferences().HasKey(strFLBFirst)) {
        // Started along with the new table, so that its first refresh waits for a full run of the
        // schedule.
        if (leaderBoardRefresh) leaderBoardRefresh->Start();
        FakeUser();
        if (user.IsFirstLaunch()) {
            // A new player gets cups but no entry here; the board holds rivals only until
            // AddUserInfo is called.
            user.Set(ItemID::pvpCup, 0);
        } else {
            Log::Info("The preferences had no leaderboard: it is built anew, with the player's {} cups",
                      user[ItemID::pvpCup]);
            AddUserInfo();
        }
        // Written after FakeUser has stored the table, so a launch that is cut short before this
        // point builds the table again next time.
        preferences().SetInt(strFLBFirst, 1);
        preferences().Save();
        return;
    }

    // Also catches an unreadable table, which Init leaves with 0 entries. With a toltalPlayer of
    // 50, a full new table has 51 entries and passes.
    if (std::ssize(flbTable.playerInfos) < MinimumEntries()) {
        Log::Info("The leaderboard has {} entries, too few to refresh: it is built anew", flbTable.playerInfos.size());
        // Must be read before FakeUser, which replaces every entry, the player's included.
        const bool hadPlayer = IndexOfPlayer() >= 0;
        FakeUser();
        if (hadPlayer || !user.IsFirstLaunch()) AddUserInfo();
    }
    // A table rebuilt just above comes through here too, and is refreshed in the same launch if
    // the schedule has run out.
    if (leaderBoardRefresh && leaderBoardRefresh->IsFinished()) RefreshLeaderBoardOnNewDay();
}

void FLeaderBoardManager::Init() {
    flbTable = {};
    if (!preferences().HasKey(strFLBTable)) return;
    try {
        // When the parse throws, nothing is assigned and the table stays empty, which makes
        // InitialFLBManager build it anew.
        flbTable = FLBTable::FromJson(preferences().GetString(strFLBTable), std::string(strFLBTable));
    } catch (const engine::AssetError& error) {
        Log::Error("The leaderboard cannot be read: {}", error.what());
    }
}

void FLeaderBoardManager::AddUserInfo() {
    // IndexOfPlayer finds the first marked entry only, so a second one would never be renamed or
    // rescored.
    if (IndexOfPlayer() >= 0) return;
    const User& user = User::Instance();
    PlayerInfo player(user.PlayerName(), user.CountryCode(), user[ItemID::pvpCup]);
    player.isPlayer = true;
    flbTable.playerInfos.push_back(std::move(player));
    SortAndSave();
}

void FLeaderBoardManager::ChangeUserName(std::string userName) {
    const int index = IndexOfPlayer();
    if (index < 0) return;
    flbTable.playerInfos[index].name = std::move(userName);
    // No sort is needed, as a new name leaves the scores and so the ranks alone.
    SaveFLBTable();
}

void FLeaderBoardManager::PostUserCups() {
    if (FLeaderBoardManager* leaderboard = Instance()) leaderboard->ChangeUserScore(User::Instance()[ItemID::pvpCup]);
}

void FLeaderBoardManager::ChangeUserScore(int score) {
    const int index = IndexOfPlayer();
    if (index < 0) return;
    // The index holds only until the sort below, which may move the entry.
    flbTable.playerInfos[index].score = score;
    SortAndSave();
}

void FLeaderBoardManager::AddScore(int maxAdd) {
    for (PlayerInfo& info : flbTable.playerInfos) {
        // The fixed entry counts as a rival here: with a maxAdd of 300 it goes from 1169 to at
        // most 1468 in one refresh.
        if (!info.isPlayer) info.score += FlagManager::Rolls().Range(0, maxAdd);
    }
    SortAndSave();
}

void FLeaderBoardManager::NewSomeFakeUser(int totalNew) {
    std::vector<PlayerInfo>& infos = flbTable.playerInfos;
    // The lowest and the fourth-highest score are read by position below, which works only on a
    // sorted table.
    flbTable.Sort();
    const FlagManager* flags = FlagManager::Instance();
    std::vector<PlayerInfo> newcomers = flags ? flags->GetNewFakeUser(infos, totalNew) : std::vector<PlayerInfo>{};
    const int low = infos.empty() ? 0 : infos.back().score;
    // Index 3 is the fourth entry; a table of two entries uses index 1 instead. With a lowest
    // score of 120 and a fourth of 900, newcomers draw from 120 to 899.
    const int high = infos.empty() ? 0 : infos[std::min<std::size_t>(3, infos.size() - 1)].score;
    for (PlayerInfo& newcomer : newcomers) {
        newcomer.score = FlagManager::Rolls().Range(low, high);
        newcomer.isPlayer = false;
    }
    // In front, so that the sort ranks a newcomer above those already there with the same score: the lowest entries
    // then stay whatever the newcomers draw.
    infos.insert(infos.begin(), newcomers.begin(), newcomers.end());
    flbTable.Sort();

    // With a toltalPlayer of 50, 51 entries and 10 newcomers make 61: positions 50 to 59 go, the
    // one at 60 stays, and the table is back at 51. Both bounds are capped at the table's size, so
    // a short table loses fewer entries, or none.
    const auto first = std::min<std::ptrdiff_t>(toltalPlayer, std::ssize(infos));
    const auto last = std::min<std::ptrdiff_t>(first + std::ssize(newcomers), std::ssize(infos));
    infos.erase(infos.begin() + first, infos.begin() + last);
    SaveFLBTable();
}

void FLeaderBoardManager::FakeUser() {
    const FlagManager* flags = FlagManager::Instance();
    flbTable.playerInfos = flags ? flags->GetFakeUser(toltalPlayer) : std::vector<PlayerInfo>{};
    for (PlayerInfo& info : flbTable.playerInfos) {
        info.score = FlagManager::Rolls().Range(scoreMin, scoreMax);
        info.isPlayer = false;
    }
    // Added after the loop, which would otherwise overwrite its score with a random one. It has no
    // set rank: the sort places it wherever 1169 falls.
    flbTable.playerInfos.emplace_back(fixedEntryName, std::string(FixedEntryCode), FixedEntryScore);
    SortAndSave();
}

void FLeaderBoardManager::RefreshLeaderBoardOnNewDay() {
    // Scores rise first, so the newcomers draw from the raised range and get no gain of their own
    // on top.
    AddScore(RefreshMaxScoreAdd);
    NewSomeFakeUser(RefreshNewPlayers);
    if (leaderBoardRefresh) leaderBoardRefresh->Start();
}

void FLeaderBoardManager::SaveFLBTable() const {
    preferences().SetString(strFLBTable, flbTable.ToJson());
    preferences().Save();
}

int FLeaderBoardManager::IndexOfPlayer() const {
    const auto own = std::ranges::find(flbTable.playerInfos, true, &PlayerInfo::isPlayer);
    return own == flbTable.playerInfos.end() ? -1 : static_cast<int>(own - flbTable.playerInfos.begin());
}

std::optional<PlayerInfo> FLeaderBoardManager::RandomRival() const {
    // These point into the table, so it must not change until the chosen entry has been copied out
    // below.
    std::vector<const PlayerInfo*> rivals;
    for (const PlayerInfo& info : flbTable.playerInfos) {
        if (!info.isPlayer) rivals.push_back(&info);
    }
    const std::vector<const PlayerInfo*> drawn = CollectionUtil::GetRandom(rivals, 1, FlagManager::Rolls());
    return drawn.empty() ? std::nullopt : std::optional(*drawn.front());
}

int FLeaderBoardManager::MinimumEntries() const {
    // A refresh reads the fourth entry, and then removes as many entries from position `toltalPlayer` on as have
    // joined, which must be there.
    return std::max(toltalPlayer, 4);
}

void FLeaderBoardManager::SortAndSave() {
    flbTable.Sort();
    SaveFLBTable();
}
