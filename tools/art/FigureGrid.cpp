/*
 * Draws a contact sheet of figures, with their bones and labels, at one common scale. The figures
 * are measured first, because the joint extent decides the scale, the cell size and where the
 * origin falls in a cell. Cells are then painted as separate tiles in parallel and copied into the
 * sheet.
 */
#include "FigureGrid.h"

#include <algorithm>
#include <numbers>

#include "Geometry.h"
#include "engine/base/Color.h"

namespace art {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;

constexpr int LabelHeight = 20;
constexpr int MinCellWidth = 120;   ///< Room for a label.
constexpr float Margin = 6;         ///< Design pixels around the figures.
constexpr float BoneNameRoom = 30;  ///< Design pixels to the right of a joint.
constexpr Color Ground = Color::Hex(0xc8def0);
constexpr Color Rule = Color::Hex(0xa3bcd4);
constexpr Color Ink = Color::Hex(0x23203f);
constexpr Color BoneColor = Color::Hex(0xe6007e);

void Use(cairo_t* cairo, Color color) {
    cairo_set_source_rgb(cairo, color.r, color.g, color.b);
}

void Line(cairo_t* cairo, Vec2 from, Vec2 to) {
    cairo_move_to(cairo, from.x, from.y);
    cairo_line_to(cairo, to.x, to.y);
    cairo_stroke(cairo);
}

/// With a pale rim, to be legible over anything.
void Write(cairo_t* cairo, Vec2 at, double size, const std::string& text) {
    cairo_save(cairo);
    cairo_set_font_size(cairo, size);
    cairo_move_to(cairo, at.x, at.y);
    cairo_text_path(cairo, text.c_str());
    Use(cairo, Ground);
    cairo_set_line_width(cairo, 2.5);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    // Keeps the path for the fill, which covers the inner half of the rim and leaves 1.25 pixels
    // outside the letters.
    cairo_stroke_preserve(cairo);
    Use(cairo, Ink);
    cairo_fill(cairo);
    cairo_restore(cairo);
}

// `origin` is the place of the figure's own origin in the cell, in pixels.
void DrawCell(cairo_t* cairo, const FigureGrid::Cell& cell, Vec2 size, Vec2 origin, float scale) {
    Use(cairo, Ground);
    cairo_paint(cairo);
    Use(cairo, Rule);
    cairo_set_line_width(cairo, 1);
    Line(cairo, {0, origin.y}, {size.x, origin.y});
    cairo_rectangle(cairo, 0, 0, size.x, size.y);
    cairo_stroke(cairo);

    cairo_save(cairo);
    cairo_translate(cairo, origin.x, origin.y);
    cairo_scale(cairo, scale, scale);
    cell.figure.Draw(cairo);
    cairo_restore(cairo);

    // Drawn after the restore, in pixels, so that lines, dots and names keep their size at any
    // scale.
    Use(cairo, BoneColor);
    for (const FigureGrid::Marker& bone : cell.bones) {
        const Vec2 at = origin + bone.at * scale;
        Line(cairo, origin + bone.parentAt * scale, at);
        cairo_arc(cairo, at.x, at.y, 3, 0, 2 * std::numbers::pi);
        cairo_fill(cairo);
        Write(cairo, at + Vec2(5, 3), 9, bone.name);
    }
    Write(cairo, {6, size.y - 6}, 12, cell.label);
}

}  // namespace

Bitmap FigureGrid::Draw(Problems& problems) const {
    std::vector<Rect> extents(cells.size());
    // Threads write to separate elements. Failures stay in `problems` for the caller, and the
    // extent keeps its initial value.
    problems.TryInParallel(cells.size(),
                           [&](std::size_t i) { extents[i] = cells[i].figure.Measure().value_or(Rect{}); });
    std::optional<Rect> all = Rect{};
    for (const Rect& extent : extents) Include(all, extent);
    for (const Cell& cell : cells) {
        for (const Marker& bone : cell.bones) Include(all, {bone.at, bone.at + Vec2(BoneNameRoom, 0)});
    }

    const Rect view = Grown(*all, Margin);
    // The longer side fills cellSize: a view of 100 x 50 at 200 gives scale 2 and a cell of 200 x
    // 120 with the label.
    const float scale = static_cast<float>(cellSize) / std::max(view.size().x, view.size().y);
    const glm::ivec2 picture = glm::round(view.size() * scale);
    const glm::ivec2 size(std::max(picture.x, MinCellWidth), picture.y + LabelHeight);
    // Centres a picture narrower than the cell: 80 in 120 moves by 20, and a view starting at -10
    // with scale 2 puts the origin at 40.
    const Vec2 origin = Vec2((size.x - picture.x) / 2, 0) - view.min * scale;

    const int count = static_cast<int>(cells.size());
    // Rows are rounded up: 5 cells in 4 columns make 2 rows, with cell 4 first in the second.
    // Without cells the width is 0 and the constructor throws.
    Bitmap sheet(std::min(count, columns) * size.x, (count + columns - 1) / columns * size.y);
    problems.TryInParallel(cells.size(), [&](std::size_t i) {
        Bitmap tile(size.x, size.y);
        tile.Paint([&](cairo_t* cairo) { DrawCell(cairo, cells[i], size, origin, scale); });
        // Needs no lock, as the tiles cover separate parts of the sheet.
        sheet.Put(tile, static_cast<int>(i) % columns * size.x, static_cast<int>(i) / columns * size.y);
    });
    return sheet;
}

}  // namespace art
