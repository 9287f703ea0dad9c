#pragma once

#include <cmath>

#include "engine/platform/Screen.h"

/// The screen shapes that get a layout of their own.
class ThisPlatform {
public:
    /// 3:4.
    static bool IsTablet() { return AspectIs(750, 1000); }
    /// 9:21.
    static bool IsLongScene() { return AspectIs(429, 1000); }
    /// 2.1 times as tall as wide, or more.
    static bool IsIphoneX() { return engine::Screen::height() / engine::Screen::width() >= 2.1f; }

    /// Whether width over height, rounded to a whole number of `1 / denominator` with ties to even, is that fraction.
    static bool AspectIs(int numerator, int denominator) {
        return std::nearbyint(double{engine::Screen::width()} * denominator / engine::Screen::height()) == numerator;
    }
};
