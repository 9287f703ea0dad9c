#pragma once

#include <compare>

#include <fmt/format.h>

/// A cell of the board. Cells sort in board order: column by column, and row by row within each.
struct int2 {
    int x = 0;  ///< Column, 0 at the left.
    int y = 0;  ///< Row, 0 at the player's edge.

    int2 Clone() const { return *this; }
    auto operator<=>(const int2&) const = default;
};

template <>
struct fmt::formatter<int2> : fmt::formatter<std::string_view> {
    auto format(int2 cell, auto& context) const { return fmt::format_to(context.out(), "({}, {})", cell.x, cell.y); }
};
