/*
 * Shortens numbers for display and rounds them up to coarse steps, in integer arithmetic
 * throughout, so no floating-point error reaches a result.
 */
#include "core/util/NumberUtils.h"

#include <cstdlib>

#include <fmt/core.h>

namespace NumberUtils {
namespace {

/// `n` in units of `unit`, rounded half away from zero to at most that many decimals.
std::string Shortened(std::int64_t n, std::int64_t unit, int decimals, char suffix) {
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const std::int64_t step = unit / scale;
    // Adding half a step rounds to the nearest: 1,250,000 in millions with two decimals has a step
    // of 10,000 and gives 125, hence "1.25M".
    const std::int64_t steps = (std::abs(n) + step / 2) / step;

    std::string text = fmt::format("{}{}.{:0{}}", n < 0 ? "-" : "", steps / scale, steps % scale, decimals);
    // The decimal point stops the erasing, so "100.0" ends as "100" and not as "1".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text += suffix;
}

}  // namespace

std::string ToKMB(std::int64_t n) {
    const std::int64_t size = std::abs(n);
    if (size > 999'999'999) return Shortened(n, 1'000'000'000, 3, 'B');
    if (size > 999'999) return Shortened(n, 1'000'000, 2, 'M');
    if (size > 99'999) return Shortened(n, 1'000, 1, 'K');
    return std::to_string(n);
}

int Rounding(int n) {
    // Widened first, because the magnitude of the smallest int does not fit an int.
    const std::int64_t size = std::abs(std::int64_t{n});
    if (size <= 9'999) return n;
    const std::int64_t step = size <= 99'999 ? 10'000 : size <= 999'999 ? 100'000 : 1'000'000;
    // Division truncates toward zero, which is already upward for negatives: 12,000 becomes
    // 20,000, but -12,000 becomes -10,000.
    return Saturate((n / step + (n % step > 0 ? 1 : 0)) * step);
}

}  // namespace NumberUtils
