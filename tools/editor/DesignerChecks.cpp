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

std::string Describe(const std::vector<ItemValue>& rewards) {
    std::vector<std::string> parts;
    for (const auto& [item, value] : rewards) parts.push_back(fmt::format("{} {}", EnumUtil::Name(item), value));
    return parts.empty() ? "nothing" : fmt::format("{}", fmt::join(parts, " and "));
}

void CheckDailyTable() {
    const std::vector<DailyRewardData> days = DailyRewardManager::ReadTable();
    const std::vector<ItemValue> rewards = DailyRewards();
    for (std::size_t day = 0; day < rewards.size() && day < days.size(); ++day) {
        const std::vector<ItemValue> expected{rewards[day]};
        if (days[day].itemValues == expected) continue;
        Log::Error("Sai daily reward day {}: {} where the table gives {}", day + 1, Describe(days[day].itemValues),
                   Describe(expected));
    }
}

/// Logs what it throws, so that the next check still runs.
template <class Check>
bool Logging(Check check) {
    try {
        check();
        return true;
    } catch (const engine::AssetError& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

}  // namespace

void ValidateLevels(GridCreator& levels) {
    levels.Validate();
    CheckDefendLevels(levels);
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
    Logging([&] { CheckDefendLevels(LevelFile::Read(levelsFile)); });
    Logging(CheckDailyTable);
}

}  // namespace DesignerChecks
