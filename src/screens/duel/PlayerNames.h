#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

/// How the duel screens write a player's name, which is whatever the player typed.
namespace PlayerNames {

/// Characters of a rival's name shown before it is cut short.
inline constexpr int MaxNameCount = 6;
/// How far a label that shows a name may shrink, so that the longest name that can be typed fits it in any alphabet:
/// below the smallest size of other text, which the wide letters of a long name alone need.
inline constexpr float SmallestSize = 24;

/// The first `maxCount` characters followed by "..." when the name has more; characters are UTF-8 code points, so a
/// letter is never split.
std::string Shorten(std::string_view name, int maxCount = MaxNameCount);

/// Shows the name exactly as written: what looks like a tag stays text. The label shrinks as far as `SmallestSize`.
void Show(Label& label, std::string_view name);

}  // namespace PlayerNames
