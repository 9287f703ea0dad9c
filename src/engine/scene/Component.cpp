/*
 * Stores the flag first, because Lifecycle::Sync decides from it.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Lifecycle::Sync(*this);
}

}  // namespace engine
