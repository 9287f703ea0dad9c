/*
 * Checks the fighter catalogue, the level database and the daily reward table, and reports what it
 * finds in the error log. `CheckDesignerData` runs the three in turn, each inside `Logging`, which
 * turns an asset error into a log line. `ValidateLevels` does the level part for a database that
 * is already in memory. Both reach `CheckKind`, one template for the records of all four kinds of
 * level.
 */
#include "DesignerChecks.h"

#include <fmt/ranges.h>

#include "BoardEditing.h"
#include "LevelFile.h"
#include "data/CharacterDataManager.h"
#include "data/DailyRewardManager.h"

namespace DesignerChecks {
namespace {

/// Reading a fighter's figure logs the moves that it lacks.
void CheckCatalogue() {
    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    for (const ItemID id : catalogue.AllIDs()) static_cast<void>(catalogue.Get(id)->rigData());
}

void CheckDefendLevels(const GridCreator& levels) {
    for (const LevelData& level : levels.levelDefendDatas) {
        BoardEditing::GetLevelError(level);
        BoardEditing::GetEmptyWaveError(level);
    }
}

/// The enemy's fighters of a record: a bonus level's formation holds both sides.
const DoiHinh& Enemies(const LevelData& level) {
    return level.doiHinh;
}
const DoiHinh& Enemies(const LevelChallengeData& level) {
    return level.levelChallengeDoiHinh;
}

/// `withoutEnemies` is what a level of the kind with no enemy comes to in the game.
template <class Record>
void CheckKind(const std::string& file, std::string_view key, const std::vector<Record>& records,
               std::string_view withoutEnemies = "there is nothing to fight") {
    if (records.empty()) Log::Error("{}: {}: has no level, but the game plays levels of this kind", file, key);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& record = records[i];
        const std::string where = fmt::format("{}: {}[{}]: level {}", file, key, i, record.level);
        // Finds the first record with this number, which is the record itself unless an earlier
        // one has it. With levels 1, 2, 2, the record at index 2 finds index 1 and is logged,
        // while index 1 finds itself.
        const auto first = std::ranges::find(records, record.level, &Record::level);
        if (const auto earlier = first - records.begin(); std::cmp_less(earlier, i)) {
            Log::Error("{} is taken already by {}[{}], so this record is never played", where, key, earlier);
        }
        // Decided at compile time, because `Enemies` has no overload for a bonus record. Fighters
        // in the player's rows are normal there, so the test of each cell's side is left to the
        // other kinds.
        if constexpr (std::is_same_v<Record, LevelBonusData>) {
            if (GridCreator::FindEnemyQuanID(record.levelBonusDoiHinh).empty()) {
                Log::Error("{} has no enemy in the enemy's rows, so {}", where, withoutEnemies);
            }
        } else {
            const DoiHinh& enemies = Enemies(record);
            if (enemies.quanIDs.empty()) Log::Error("{} has no enemy, so {}", where, withoutEnemies);
            // Stops at the shorter list, so an id without a cell is not looked at.
            for (std::size_t k = 0; k < std::min(enemies.quanIDs.size(), enemies.quanSlots.size()); ++k) {
                if (GridCreator::SideOf(enemies.quanSlots[k]) == CharacterSide::Enemy) continue;
                Log::Error("{} has the enemy {} at {}, in the player's rows", where, enemies.quanIDs[k],
                           enemies.quanSlots[k]);
            }
        }
    }
}

void CheckLevels(const GridCreator& levels, const std::filesystem::path& file) {
    CheckDefendLevels(levels);
    CheckPlayable(levels, file);
}

std::string Describe(const std::vector<ItemValue>& rewards) {
    std::vector<std::string> parts;
    for (const auto& [item, value] : rewards) parts.push_back(fmt::format("{} {}", EnumUtil::Name(item), value));
    // Two rewards are joined as "Gold 500 and Gold 20", and a day without rewards reads "nothing".
    return parts.empty() ? "nothing" : fmt::format("{}", fmt::join(parts, " and "));
}

void CheckDailyTable() {
    const std::vector<DailyRewardData> days = DailyRewardManager::ReadTable();
    const std::vector<ItemValue> rewards = DailyRewards();
    for (std::size_t day = 0; day < rewards.size() && day < days.size(); ++day) {
        // The day must give exactly this one item: another amount, or a second item beside it,
        // makes the lists differ.
        const std::vector<ItemValue> expected{rewards[day]};
        if (days[day].itemValues == expected) continue;
        Log::Error("Sai daily reward day {}: {} where the table gives {}", day + 1, Describe(days[day].itemValues),
                   Describe(expected));
    }
}

/// Logs what it throws, so that the next check still runs.
template <class Check>
bool Logging(Check check) {
    // The result tells whether the check ran to its end, not whether the data passed: a check that
    // logs faults and returns still gives true. Exceptions of other types pass through.
    try {
        check();
        return true;
    } catch (const engine::AssetError& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

}  // namespace

void ValidateLevels(GridCreator& levels, const std::filesystem::path& file) {
    levels.Validate();
    CheckLevels(levels, file);
}

void CheckPlayable(const GridCreator& levels, const std::filesystem::path& file) {
    const std::string name = file.string();
    CheckKind(name, "levelDatas", levels.levelDatas);
    CheckKind(name, "levelBonusDatas", levels.levelBonusDatas);
    CheckKind(name, "levelChallengeDatas", levels.levelChallengeDatas);
    // An empty defend level does not stop the game as the other kinds do, hence its own ending for
    // the message.
    CheckKind(name, "levelDefendDatas", levels.levelDefendDatas, "a level drawn at random is played in its place");
}

std::vector<ItemValue> DailyRewards() {
    // The gold grows by 500 a day, less on the first days, and every second day from the third gives a fighter.
    const auto gold = [](int day, int less) { return ItemValue{ItemID::Gold, 4000 + 500 * day - less}; };
    return {gold(0, 3000),          gold(1, 2000), {ItemID::Danh_Gan_1, 1}, gold(3, 1000),
            {ItemID::Danh_Xa_1, 1}, gold(5, 0),    {ItemID::Danh_Xa_5, 1}};
}

void CheckDesignerData(const std::filesystem::path& levelsFile) {
    // The levels and the daily table name fighters of the catalogue.
    if (!Logging(CheckCatalogue)) return;
    Logging([&] { CheckLevels(LevelFile::Read(levelsFile), levelsFile); });
    Logging(CheckDailyTable);
}

}  // namespace DesignerChecks
