/*
 * Keeps an orthographic camera over a board and converts between window points and cells. `Fit`,
 * `Scroll` and `Zoom` change the camera and then end in `KeepOver`, which limits its height to the
 * board. The camera's position and size are the whole state, and the conversions and `VisibleRows`
 * read them back.
 */
#include "BoardView.h"

#include "data/GridCreator.h"
#include "engine/platform/Screen.h"

namespace {

constexpr float SmallestView = 0.5f;  ///< Of the first size, for the largest zoom.
constexpr float LargestView = 6.f;

using engine::Screen;

}  // namespace

void BoardView::Fit(const Board& board) {
    const Vec2 cell = CellSize(board);
    const float shownRows = std::min<float>(Rows(board), GridCreator::Height);
    camera_->orthographicSize = cell.y * RowsInView / 2;
    // Cells are centred on whole multiples of their size, so a row of 5 would run from 0 to 4 with
    // its middle at 2.
    camera_->node().SetPosition({cell.x * (GridCreator::Width - 1) / 2.f, cell.y * (shownRows - 1) / 2.f, -10});
    KeepOver(board);
}

void BoardView::Scroll(const Board& board, float rows) {
    const Vec3 position = camera_->node().position();
    camera_->node().SetPosition(position + Vec3(0, rows * CellSize(board).y, 0));
    KeepOver(board);
}

void BoardView::Zoom(const Board& board, float factor) {
    const float first = CellSize(board).y * RowsInView / 2;
    // The limits come from the fitted size, not the current one, so repeated zooming cannot move
    // them.
    camera_->orthographicSize =
        std::clamp(camera_->orthographicSize * factor, first * SmallestView, first * LargestView);
    KeepOver(board);
}

void BoardView::KeepOver(const Board& board) {
    const float cell = CellSize(board).y;
    const float half = camera_->orthographicSize;
    const float top = cell * static_cast<float>(Rows(board) - 1);
    // A row's height beyond the board at most, unless the whole board fits.
    const float lowest = half - cell;
    const float highest = top + cell - half;
    Vec3 position = camera_->node().position();
    // With cells of 1, a half height of 5.75 and 20 rows, the camera stays between 4.75 and 14.25.
    // With 8 rows the upper limit, 2.25, falls below the lower, which `std::clamp` does not allow,
    // so the camera rests at the middle, 3.5.
    position.y = lowest <= highest ? std::clamp(position.y, lowest, highest) : top / 2;
    camera_->node().SetPosition(position);
}

std::optional<int2> BoardView::CellAt(const Board& board, Vec2 windowPoint, Vec2 pixelsPerPoint) const {
    const Vec2 pixel = windowPoint * pixelsPerPoint;
    const Vec2 upward(pixel.x, static_cast<float>(Screen::windowSize().y) - pixel.y);
    if (!Screen::viewport().Contains(upward)) return std::nullopt;
    const Vec2 screen = upward - Screen::viewport().min;
    const Vec2 world = Vec2(camera_->view().ScreenToWorld(screen)) - Vec2(board.node().position());
    // Rounding finds the nearest middle: 2.4 belongs to cell 2, and 2.6 to cell 3.
    const Vec2 cell = glm::round(world / CellSize(board));
    const int2 found{static_cast<int>(cell.x), static_cast<int>(cell.y)};
    return GridCreator::IsInside(found, Rows(board)) ? std::optional(found) : std::nullopt;
}

Vec2 BoardView::WindowPoint(Vec3 world, Vec2 pixelsPerPoint) const {
    const Vec2 screen = Vec2(camera_->view().WorldToScreen(world)) + Screen::viewport().min;
    return Vec2(screen.x, static_cast<float>(Screen::windowSize().y) - screen.y) / pixelsPerPoint;
}

std::pair<int, int> BoardView::VisibleRows(const Board& board) const {
    const float cell = CellSize(board).y;
    const float middle = camera_->node().position().y / cell;
    const float half = camera_->orthographicSize / cell;
    const int last = Rows(board) - 1;
    return {std::clamp(static_cast<int>(std::floor(middle - half)), 0, last),
            std::clamp(static_cast<int>(std::ceil(middle + half)), 0, last)};
}
