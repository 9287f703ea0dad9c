#pragma once

#include <optional>

#include "Gestures.h"
#include "data/ItemID.h"

namespace Korvan::Core {
class Popup;
}

namespace playtest {

/// Plays level after level with nothing but the pointer.
class Autoplay {
public:
    struct Goal {
        ItemID counter = ItemID::PlayingLevel;
        int level = 0;
        bool videos = false;       ///< Rewards are claimed by video.
        bool noPurchases = false;  ///< Plays on with what the board holds, buying nothing.
    };

    Autoplay(Player& player, Goal goal) : player_(player), goal_(goal) {}

    /// Until the counter has reached the level and the next board is ready. Throws `Failure`.
    void Run();

private:
    // Each of these answers whether it found something to do.
    bool Act();
    bool Answer(const Korvan::Core::Popup& popup);
    bool Prepare();
    bool Buy();
    bool TryDrag(const std::optional<Route>& route);
    bool EnterDefend();
    /// Buys and merges during a battle.
    bool Reinforce();
    bool defends() const { return goal_.counter == ItemID::PlayingLevelDefendMode; }

    void WatchBattle();

    Player& player_;
    Goal goal_;
    int lossesRunning_ = 0;
    int idleFrames_ = 0;
    int actionsSinceBattle_ = 0;
    bool madeRoom_ = false;
};

}  // namespace playtest
