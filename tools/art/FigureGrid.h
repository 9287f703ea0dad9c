#pragma once

#include <string>
#include <vector>

#include "Bitmap.h"
#include "Figure.h"
#include "Problems.h"

namespace art {

/// Labelled figures in rows, all at one scale and with their origins at the same place in their cells.
struct FigureGrid {
    struct Marker {
        std::string name;
        engine::Vec2 at;
        engine::Vec2 parentAt;
    };
    struct Cell {
        std::string label;
        Figure figure;
        std::vector<Marker> bones;  ///< In the figure's coordinates.
    };

    /// A cell that cannot be drawn stays empty and is noted in `problems`.
    Bitmap Draw(Problems& problems) const;

    int columns = 1;
    int cellSize = 1;  ///< The longer side of a cell's picture, in pixels.
    std::vector<Cell> cells;
};

}  // namespace art
