#pragma once

#include <filesystem>
#include <vector>

#include "data/GridCreator.h"
#include "data/ItemValue.h"

/// The designer-time checks of the game's data that the editor runs beside those of reading it. Every fault is logged
/// as an error, and nothing is changed.
namespace DesignerChecks {

/// Validates the level database again (`GridCreator::Validate`) and checks the rows of its defend levels.
void ValidateLevels(GridCreator& levels);

/// The reward of each of the seven days that the daily table must give, in order.
std::vector<ItemValue> DailyRewards();

/// Everything: the fighter catalogue with the rig and the moves of every fighter, the level database of that file,
/// and the daily table. A file that cannot be read or is malformed is logged too. An engine must be running.
void CheckDesignerData(const std::filesystem::path& levelsFile);

}  // namespace DesignerChecks
