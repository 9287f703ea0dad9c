#pragma once

#include "core/Prelude.h"

namespace SceneObjectUtil {

/// Puts a marker of `canvas` over a world object plus `offset`, or, when that is out of sight, on the edge of the
/// screen in its direction. Answers whether it is on screen.
bool SetCanvasPos(const Node& object, Vec3 offset, const Camera& gameCamera, const Canvas& canvas, Node& marker);

}  // namespace SceneObjectUtil
