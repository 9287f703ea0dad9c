#pragma once

#include <vector>

#include "Atlas.h"
#include "Problems.h"
#include "Sources.h"

namespace art {

/// The atlases that `art/atlases.json` asks for, the portraits among them. Reads and checks every sheet and every rig
/// outside `plans/`; a faulty one is left out and noted in `problems`.
std::vector<Atlas> PlanAtlases(Sources& sources, Problems& problems);

}  // namespace art
