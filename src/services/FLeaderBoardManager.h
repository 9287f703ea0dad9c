#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "data/PlayerInfo.h"
#include "data/ScheduleTask.h"

/// The duel mode's leaderboard, which lives only on this device: rivals drawn from `FlagManager`'s pool with random
/// cups, one fixed entry, and the player's own entry. It is built on the first launch and refreshed at start-up once
/// its schedule (`ScheduleID::LeaderBoardRefresh`) has run out: every rival gains some cups and ten newcomers join.
///
/// The table is kept in the preferences as JSON (`FLBTable::ToJson`) under `strFLBTable`, and every change is written
/// and saved at once. The player's cups are the counter `ItemID::pvpCup`; the player's entry copies them when it is
/// added, and `ChangeUserScore` keeps it up to date.
class FLeaderBoardManager : public Singleton<FLeaderBoardManager> {
public:
    /// Set to 1 once the first table has been built.
    static constexpr std::string_view strFLBFirst = "merge.Morvel.flb.first";
    static constexpr std::string_view strFLBTable = "merge.Morvel.flb.table";

    // What a refresh does: each rival gains up to this many cups less one, then this many newcomers join.
    static constexpr int RefreshMaxScoreAdd = 300;
    static constexpr int RefreshNewPlayers = 10;
    // The fixed entry of a new table; its name is designer data.
    static constexpr std::string_view FixedEntryCode = "vn";
    static constexpr int FixedEntryScore = 1169;

    /// Takes `toltalPlayer`, `scoreMin`, `scoreMax` and `fixedEntryName` from `data/leaderboard.json`.
    void LoadValues();

    /// Once a launch, from the splash start-up, after the schedules are read: reads the table and `FlagManager`'s
    /// tables; builds the first table, and sets the player's cups to 0, when there has never been one; otherwise
    /// rebuilds a table that is unreadable or too small to refresh (`MinimumEntries`), keeping the player's entry and
    /// cups, and refreshes it when the schedule has run out.
    void InitialFLBManager();
    /// Reads the stored table; an empty one when there is none, or when it cannot be read (that is logged).
    void Init();

    /// Appends the player's entry from the profile's name, country and cups, and sorts. Nothing happens when the table
    /// has one already.
    void AddUserInfo();
    /// Renames the player's entry. Nothing happens when there is none.
    void ChangeUserName(std::string userName);
    /// Sets the player's cups on the board, and sorts. Nothing happens when there is no player's entry.
    void ChangeUserScore(int score);
    /// The player's cups in the profile, onto the board of the running manager, if there is one.
    static void PostUserCups();
    /// Every rival gains a random number of cups from 0 to `maxAdd` - 1; the player gains none. Sorts.
    void AddScore(int maxAdd);
    /// `totalNew` pool players who are not on the board join, each with cups from the lowest score on the board to
    /// the fourth-highest less one (the lowest when that range is empty), and ranks above those with the same score.
    /// Then the `totalNew` entries from position `toltalPlayer` on (counted from 0) leave: the best `toltalPlayer`
    /// stay, and so does everyone below. The player's entry may leave with them; the duel screens add it back. With a
    /// pool too small, fewer join and fewer leave.
    void NewSomeFakeUser(int totalNew);
    /// A new table: `toltalPlayer` pool players with cups from `scoreMin` to `scoreMax` - 1 (`scoreMin` when that
    /// range is empty), and the fixed entry. Sorts.
    void FakeUser();
    /// `AddScore`, then `NewSomeFakeUser`, with the amounts above, and restarts the schedule.
    void RefreshLeaderBoardOnNewDay();
    /// Writes the table to the preferences and saves them.
    void SaveFLBTable() const;

    /// The position of the player's entry in the table, from 0; -1 when there is none.
    int IndexOfPlayer() const;
    /// A duel's opponent: an entry other than the player's, each as likely. None on a table without one.
    std::optional<PlayerInfo> RandomRival() const;
    /// The fewest entries that a refresh can work on.
    int MinimumEntries() const;

    /// The rivals on a new table, and where the removal of a refresh begins. ("total players", misspelt.)
    int toltalPlayer = 50;
    /// The range of a new table's scores: from `scoreMin` to `scoreMax` - 1.
    int scoreMin = 0;
    int scoreMax = 0;
    std::string fixedEntryName;
    /// Highest score first, after every change made here.
    FLBTable flbTable;
    /// Null before `InitialFLBManager`, or when the schedules define none.
    ScheduleTask* leaderBoardRefresh = nullptr;
    /// A duel is being played; the battle sets and clears it.
    bool isPlayPvp = false;

private:
    /// Saves after sorting.
    void SortAndSave();
};
