#pragma once

#include "engine/render/DrawList.h"

namespace engine {

/// Cuts everything on and below its node to the node's rectangle, which must not be turned.
class RectMask : public Component {
protected:
    void OnDraw(DrawScope& scope) override { scope.ClipTo(node()); }
};

}  // namespace engine
