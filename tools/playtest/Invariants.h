#pragma once

#include "Player.h"

namespace playtest {

/// While it lives, every frame that breaks a rule of the game throws `Failure`.
class InvariantWatch {
public:
    explicit InvariantWatch(Player& player);
    ~InvariantWatch() { player_.afterFrame = nullptr; }

    InvariantWatch(const InvariantWatch&) = delete;
    InvariantWatch& operator=(const InvariantWatch&) = delete;

private:
    Player& player_;
};

}  // namespace playtest
