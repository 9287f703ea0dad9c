#pragma once

#include <glm/vec2.hpp>

#include "Report.h"

namespace bench {

/// The size of the window in both measuring processes.
constexpr glm::ivec2 WindowSize{540, 960};

/// Every measuring process reports the moment it `entered` main, once its libraries were loaded and its statics made,
/// and the moment its `window` was open with a graphics context.
///
/// The bare process: draws a frame of a few quads, over and over, and reports `first_frame` (the moment its first
/// frame was drawn), `frame_seconds`, `draw_calls` and the graphics `device`.
void MeasureBare(Report& report);

/// The game's process: starts the game, which reports `launched` once the engine is made and the splash scene built,
/// and `first_frame` once the splash scene's first frame is drawn,
/// and plays a duel of fifteen against fifteen, in the thick of which it reports `frame_seconds`, `logic_seconds` (the
/// frame without drawing), `draw_calls` and `allocations_per_frame`.
void MeasureDuel(Report& report);

/// The same for the heaviest moment of the defend mode: the four skills cast together at double speed, in the last
/// wave of the last level, against a full board.
void MeasureDefend(Report& report);

}  // namespace bench
