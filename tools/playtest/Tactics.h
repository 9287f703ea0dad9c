#pragma once

#include <optional>

#include "Gestures.h"
#include "data/DoiHinh.h"

/// The drags that a sensible player would make with a formation; nothing when there is none of the kind to make.
namespace playtest::tactics {

std::optional<Route> Merge(const DoiHinh& formation);
/// One step towards melee fighters in front, ranged ones behind, and the strongest of each in the middle.
std::optional<Route> Arrange(const DoiHinh& formation);
/// Makes room on a full board by trashing the weakest.
std::optional<Route> MakeRoom(const DoiHinh& formation);
/// Through all fighters of the most numerous kind.
std::optional<Route> Chain(const DoiHinh& formation);
/// The first fighter to any free cell.
std::optional<Route> AnyMove(const DoiHinh& formation);

}  // namespace playtest::tactics
