/*
 * Holds a colour as four floats and does simple arithmetic on it, each operation returning a new
 * value. Nothing here clamps, so a product or a blend with `t` outside 0 to 1 can leave the range
 * of a channel.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// Channels from 0 to 1; the alpha is not multiplied in.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Bits above the lowest 24 are ignored, so opacity comes from `alpha` alone. `Hex(0xff8000)`
    // gives red 255/255 = 1, green 128/255 = 0.502 and blue 0.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
    }
    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    static constexpr Color Lerp(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;

    // Defined below the struct, since `Color` is still incomplete here.
    static const Color White;
    static const Color Black;
    static const Color Clear;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

}  // namespace engine
