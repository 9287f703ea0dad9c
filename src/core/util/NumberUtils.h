#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace NumberUtils {

/// The short form that every counter shows: 99999, 123.5K, 1.25M, 1.235B.
std::string ToKMB(std::int64_t n);

/// Rounds up to a multiple of 10,000, 100,000 or 1,000,000, by size; four digits or fewer stay as they are.
int Rounding(int n);

/// The nearest 32-bit value: counters and prices stop at the ends instead of wrapping round.
constexpr int Saturate(std::int64_t n) {
    using Limits = std::numeric_limits<int>;
    return n < Limits::min() ? Limits::min() : n > Limits::max() ? Limits::max() : static_cast<int>(n);
}

}  // namespace NumberUtils
