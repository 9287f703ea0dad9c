/*
 * Holds the game's display name and its version, which comes from a macro.
 */
#pragma once

#include <string_view>

namespace Application {

inline constexpr std::string_view productName = "Twin Ranks";
inline constexpr std::string_view version = TWINRANKS_VERSION;

}  // namespace Application
