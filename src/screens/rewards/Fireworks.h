#pragma once

#include <vector>

#include "core/Prelude.h"
#include "data/ItemID.h"

/// Sets off an effect on one of its node's children every second of game time, until it is stopped or hidden.
class Fireworks : public Component {
public:
    /// The first comes after a second, when the clean-up that follows a battle can no longer take it away.
    void Start(std::vector<ItemID> effects);
    void Stop() { StopAllRoutines(); }

private:
    Routine Launch(std::vector<ItemID> effects);
};
