#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace playtest {

/// The node that a path such as `PopupCollection/CollectionCellView[0]/btnClaim` names: each name is found anywhere
/// below the one before, and `[n]` picks the n-th active match. An active node is preferred; null when there is none at
/// all.
Node* FindNode(std::string_view path);

}  // namespace playtest
