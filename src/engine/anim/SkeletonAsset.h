#pragma once

#include <vector>

#include "engine/formats/Rig.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A rig with its pictures found. `Resources` owns them all for the whole run.
struct SkeletonAsset {
    Rig rig;
    std::vector<const Sprite*> sprites;  ///< One for each of the rig's parts; null for a part that is never shown.
};

}  // namespace engine
