#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Ease : std::uint8_t {
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InBack,    OutBack,    InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce,  OutBounce,  InOutBounce,
    Linear,
    Step,  ///< Holds the start until the very end.
};
// clang-format on

/// Maps progress, clamped to [0, 1], to eased progress: exactly 0 at the start and 1 at the end.
float Evaluate(Ease ease, float t);

/// The ease with that enumerator's name.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
