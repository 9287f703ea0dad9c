#pragma once

#include "core/Prelude.h"
#include "engine/render/Pixels.h"

namespace SpriteExtensions {

/// The sprite's pixels as a picture of their own. A missing sprite is logged and gives a blank one.
engine::Pixels ToTexture(const Sprite* sprite);

}  // namespace SpriteExtensions
