#pragma once

#include <filesystem>
#include <vector>

#include "data/GridCreator.h"
#include "data/ItemValue.h"

/// The designer-time checks of the game's data that the editor runs beside those of reading it. Every fault is logged
/// as an error, and nothing is changed.
namespace DesignerChecks {

/// Validates the level database again (`GridCreator::Validate`), checks the rows of its defend levels, and that the
/// game can play every level of `file`, which the database was read from: see `CheckPlayable`.
void ValidateLevels(GridCreator& levels, const std::filesystem::path& file);

/// Logs, naming the file, the record and the reason, what the game cannot play as it stands: a kind of level with no
/// level at all, a level without an enemy, an enemy in the player's rows (of a level whose formation is all the
/// enemy's), and a level number that an earlier record of its kind has taken already.
void CheckPlayable(const GridCreator& levels, const std::filesystem::path& file);

/// The reward of each of the seven days that the daily table must give, in order.
std::vector<ItemValue> DailyRewards();

/// Everything: the fighter catalogue with the rig and the moves of every fighter, the level database of that file,
/// and the daily table. A file that cannot be read or is malformed is logged too. An engine must be running.
void CheckDesignerData(const std::filesystem::path& levelsFile);

}  // namespace DesignerChecks
