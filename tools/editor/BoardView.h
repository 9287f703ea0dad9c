#pragma once

#include <optional>

#include "battle/board/Board.h"
#include "data/GridCreator.h"
#include "engine/render/Camera.h"

/// The editor's camera over the open board, which lies with its first cell at the world's origin: it scrolls along the
/// rows, zooms, and relates the window's points to the board's cells. Window points count from the window's top left,
/// in the window system's units; `pixelsPerPoint` is larger than 1 on a dense display.
class BoardView {
public:
    /// As many rows as the view shows across its height before any zoom.
    static constexpr float RowsInView = 11.5f;

    explicit BoardView(engine::Camera& camera) : camera_(&camera) {}

    /// Shows the board from its first row, at the size that fits a merge board whole.
    void Fit(const Board& board);
    /// Moves the view that many rows up the board, or down for a negative number, staying over the board.
    void Scroll(const Board& board, float rows);
    /// Shows more of the board for a factor above 1.
    void Zoom(const Board& board, float factor);

    /// The cell under a point of the window; nothing off the board.
    std::optional<int2> CellAt(const Board& board, Vec2 windowPoint, Vec2 pixelsPerPoint) const;
    /// Where a point of the world shows in the window.
    Vec2 WindowPoint(Vec3 world, Vec2 pixelsPerPoint) const;
    /// The rows that the view shows at least in part, clamped to the board.
    std::pair<int, int> VisibleRows(const Board& board) const;

    static Vec2 CellSize(const Board& board) { return board.allSlots.front()->GetBounds(); }
    static int Rows(const Board& board) { return static_cast<int>(board.allSlots.size()) / GridCreator::Width; }

private:
    void KeepOver(const Board& board);

    Ref<engine::Camera> camera_;
};
