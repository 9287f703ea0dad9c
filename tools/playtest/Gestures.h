#pragma once

#include <string_view>
#include <vector>

#include "Player.h"
#include "data/int2.h"

namespace playtest {

/// The screen point at which a finger reaches that control now, if its middle is on the screen and uncovered.
std::optional<engine::Vec2> Reach(const engine::Node& control);
/// Moves the pointer there over several frames.
void Slide(Player& player, engine::Vec2 to);

/// Whether a finger put on the middle of that control would reach it now.
bool CanTap(std::string_view path);
/// Waits a while for the control to be uncovered and at rest, scrolling to it if need be. Throws `Failure`.
void Tap(Player& player, std::string_view path);
/// The same without the wait and the failure: answers whether it tapped.
bool TapIfReady(Player& player, std::string_view path);

/// Swipes the list that holds that node across its middle, so many design pixels up in all (a negative number goes
/// down), in swipes that keep the finger on the node, and waits after each for the list to come to rest. Throws
/// `Failure`.
void Scroll(Player& player, std::string_view path, float pixels);

struct Route {
    std::vector<int2> cells;  ///< At least one.
    bool toTrash = false;
    bool release = true;
};

/// Whether a press on that cell would reach the board now.
bool CanPress(int2 cell);
/// Whether a press anywhere on that cell would: on its middle and near each of its corners.
bool CanPressAllOver(int2 cell);
/// Waits a while for the board to take the press. Throws `Failure`.
void Drag(Player& player, const Route& route);

}  // namespace playtest
