#pragma once

#include "engine/Engine.h"

namespace Game {

/// Builds the splash scene, which reads the profile. The rest of the start-up follows with the engine's frames.
void Launch(engine::Engine& engine);

}  // namespace Game
