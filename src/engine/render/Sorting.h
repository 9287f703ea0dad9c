#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// Back to front.
enum class SortingLayer : std::uint8_t { Background, Default, Character, Foreground, UI };

/// A place in the drawing order. In the world, equals are drawn from the top of the board down, then in hierarchy
/// order. Screen canvases come after the whole world.
struct Sorting {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    auto operator<=>(const Sorting&) const = default;
};

}  // namespace engine
