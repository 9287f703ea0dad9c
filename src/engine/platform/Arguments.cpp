/*
 * Walks the command line from front to back, keeping the argument last taken so that errors can
 * name it.
 */
#include "engine/platform/Arguments.h"

#include <fmt/core.h>

#include "engine/base/Parse.h"

namespace engine {

std::optional<std::string_view> Arguments::Next() {
    if (rest_.empty()) return std::nullopt;
    last_ = rest_.front();
    rest_ = rest_.subspan(1);
    return last_;
}

std::string_view Arguments::Value() {
    // Checked before `Next` moves `last_` on, so the message names the flag. An empty argument
    // counts as missing.
    if (rest_.empty() || !*rest_.front()) throw UsageError(fmt::format("{} needs a value", last_));
    return *Next();
}

glm::ivec2 Arguments::Size() {
    constexpr int Smallest = 100;
    constexpr int Largest = 8192;
    const auto [width, height] = SplitOnce(Value(), 'x');
    // A part that does not parse becomes 0, which the range check below then rejects.
    const glm::ivec2 size{ParseNumber<int>(width).value_or(0), ParseNumber<int>(height).value_or(0)};
    if (size != glm::clamp(size, Smallest, Largest)) {
        throw UsageError(
            fmt::format("{} is not a size such as 540x960, from {} to {} each way", last_, Smallest, Largest));
    }
    return size;
}

}  // namespace engine
