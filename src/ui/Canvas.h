#pragma once
// An 80 x 25 grid of character cells. Characters are code page 437 bytes;
// colours are numbers of the 16-colour text palette.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace ui {

constexpr int kScreenRows = 25;
constexpr int kScreenCols = 80;
// The rows that screens, boxes and menus draw in. The last of the 25 only
// carries the status line, so a terminal of 80 x 24 shows everything.
constexpr int kWorkRows = 24;

struct Colors {
    int bg = 0;
    int fg = 7;
    bool operator==(const Colors&) const = default;
};

// How a cell shows where there are no colours (a monochrome terminal):
// entry fields underlined, buttons bold, only the focus in reverse. Cursor
// is the entry of a list that has the focus while nothing in it is
// selected: underlined, with colours or without, so that it never looks
// like a selection.
enum class Look : std::uint8_t { Plain, Field, Button, Focus, Cursor };

struct Cell {
    std::uint8_t ch = ' ';
    Colors colors;
    Look look = Look::Plain;
    bool operator==(const Cell&) const = default;
};

class Canvas {
public:
    Canvas();
    void clear(Colors colors = {});
    // Writes bytes from (row, col), clipped to the screen.
    void put(int row, int col, const std::string& text, Colors colors);
    void fill(int row, int col, int height, int width, std::uint8_t ch, Colors colors);
    // Gives the cells drawn there their look (put and fill make them plain).
    void mark(int row, int col, int height, int width, Look look);
    const Cell& at(int row, int col) const;
    // The characters of one row (80 bytes) or of a part of it.
    std::string rowText(int row) const;
    std::string text(int row, int col, int width) const;
    // Cursor position for the focused text box; -1 when hidden.
    int cursorRow = -1;
    int cursorCol = -1;
    // The status line is drawn on the last row: a terminal of 24 rows shows
    // that row over its own last one.
    bool footInUse = false;

private:
    // The cells of a rectangle that lie on the screen.
    void forEach(int row, int col, int height, int width, const std::function<void(Cell&)>& change);
    std::array<std::array<Cell, kScreenCols>, kScreenRows> cells_;
};

}  // namespace ui
