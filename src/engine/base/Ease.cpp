/*
 * Evaluates easing curves and finds them by name, both through the same arithmetic on the
 * enumerator's number: divided by three it picks a family, and the remainder picks the form. The
 * two tables must therefore change together with the order of `Ease`. `Linear` and `Step` come
 * after the last family and are dealt with before any table is read.
 */
#include "engine/base/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Works on the time left, as four parabolas of equal steepness. For t = 0.5, `left` is 0.5 and
// falls in the second arc: 1 - 0.75 - 7.5625 * (0.5 - 0.5455)² = 0.234.
float Bounce(float t) {
    const float left = 1 - t;
    const auto arc = [left](float centre, float floor) {
        return 1 - floor - 7.5625f * (left - centre) * (left - centre);
    };
    if (left < 1 / 2.75f) return arc(0, 0);
    if (left < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (left < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

/// A family is defined by its "in" curve; the other two are mirrored from it.
struct Family {
    std::string_view name;
    float (*in)(float);
};

// Both in the order of `Ease`.
constexpr std::array<std::string_view, 3> Forms{"In", "Out", "InOut"};
constexpr std::array<Family, 9> Families{{
    {"Sine", [](float t) { return 1 - std::cos(t * Pi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * t - 10); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"Elastic", [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Pi / 3); }},
    {"Bounce", Bounce},
}};

}  // namespace

float Evaluate(Ease ease, float t) {
    // Some curves miss their ends, such as Expo, which starts at 2^-10, so the ends are fixed
    // here.
    if (t >= 1) return 1;
    if (t <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return t;
    const auto index = static_cast<std::size_t>(ease);
    const auto in = Families[index / Forms.size()].in;
    switch (index % Forms.size()) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        // `InOutQuad` at 0.75 gives 1 - in(0.5) / 2 = 0.875.
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name == "Linear") return Ease::Linear;
    if (name == "Step") return Ease::Step;
    for (std::size_t index = 0; index < Families.size() * Forms.size(); ++index) {
        const std::string_view form = Forms[index % Forms.size()];
        // "InOutSine" also starts with "In", but the remaining "OutSine" is no family, so the
        // search goes on to the form "InOut".
        if (name.starts_with(form) && name.substr(form.size()) == Families[index / Forms.size()].name) {
            return static_cast<Ease>(index);
        }
    }
    return std::nullopt;
}

}  // namespace engine
