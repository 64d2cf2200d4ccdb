/*
 * Holds the screen as a grid of cells that controls draw into and a display can read back. Writing
 * is clipped at the edges, so callers may pass positions partly off the screen; at() is the strict
 * exception and throws outside the grid. Later drawing overwrites earlier drawing, which makes the
 * order of calls the stacking order.
 */
#include "ui/Canvas.h"

namespace ui {

Canvas::Canvas() { clear(); }

void Canvas::clear(Colors colors) {
    for (auto& row : cells_) {
        for (auto& cell : row) cell = Cell{' ', colors};
    }
    // The cursor starts hidden with each clear; a focused text box sets it again while drawing.
    cursorRow = -1;
    cursorCol = -1;
    footInUse = false;
}

void Canvas::put(int row, int col, const std::string& text, Colors colors) {
    if (row < 0 || row >= kScreenRows) return;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int c = col + static_cast<int>(i);
        // Skips rather than stops, so text that starts left of the screen still shows its tail.
        if (c < 0) continue;
        if (c >= kScreenCols) break;
        cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)] =
            Cell{static_cast<std::uint8_t>(text[i]), colors};
    }
}

void Canvas::fill(int row, int col, int height, int width, std::uint8_t ch, Colors colors) {
    forEach(row, col, height, width, [&](Cell& cell) { cell = Cell{ch, colors}; });
}

void Canvas::mark(int row, int col, int height, int width, Look look) {
    forEach(row, col, height, width, [&](Cell& cell) { cell.look = look; });
}

// Visits only cells inside the grid, row by row; a zero or negative height or width changes
// nothing.
void Canvas::forEach(int row, int col, int height, int width, const std::function<void(Cell&)>& change) {
    for (int r = row; r < row + height; ++r) {
        if (r < 0 || r >= kScreenRows) continue;
        for (int c = col; c < col + width; ++c) {
            if (c < 0 || c >= kScreenCols) continue;
            change(cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
        }
    }
}

const Cell& Canvas::at(int row, int col) const {
    return cells_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
}

std::string Canvas::rowText(int row) const { return text(row, 0, kScreenCols); }

std::string Canvas::text(int row, int col, int width) const {
    std::string out;
    if (row < 0 || row >= kScreenRows) return out;
    for (int c = col; c < col + width && c < kScreenCols; ++c) {
        if (c < 0) continue;
        out += static_cast<char>(at(row, c).ch);
    }
    return out;
}

}  // namespace ui
