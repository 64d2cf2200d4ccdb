#include <algorithm>
#include <string>

#include "ui/ControlHelpers.h"
#include "ui/Controls.h"

namespace ui {

LabelArray::LabelArray(std::string name, int row, int col, Colors colors)
    : Control(std::move(name), row, col, 0, 0, colors) {}

LabelArray::~LabelArray() {
    for (Label* cell : cells) delete cell;
}

Label& LabelArray::addCell(int r, int c, int h, int w, std::string caption) {
    auto* cell = new Label(name + "(" + std::to_string(cells.size()) + ")", r, c, h, w, std::move(caption), colors);
    cells.push_back(cell);
    height = std::max(height, r + h);
    width = std::max(width, c + w);
    return *cell;
}

void LabelArray::draw(Canvas& canvas, int top, int left, bool focused) const {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Label& cell = *cells[i];
        if (!cell.visible) continue;
        const int r = top + cell.row;
        const int c = left + cell.col;
        const bool cursorHere = focused && static_cast<int>(i) == current;
        // The keyboard cursor inverts a plain cell. A cell the screen gave
        // colours of its own (a picked day) keeps them, as inverting would
        // show other colours than the screen asked for; the terminal cursor
        // after its caption marks it instead.
        if (cursorHere && cell.colors == colors) {
            Label& shown = const_cast<Label&>(cell);
            shown.colors = highlight(colors);
            shown.draw(canvas, r, c, false);
            shown.colors = colors;
            canvas.mark(r, c, cell.height, cell.width, Look::Focus);
        } else {
            cell.draw(canvas, r, c, false);
            // Without colours a cell of its own colours shows in bold.
            if (cell.colors != colors) canvas.mark(r, c, cell.height, cell.width, Look::Button);
            if (cursorHere) {
                canvas.cursorRow = r;
                canvas.cursorCol = c + std::min(static_cast<int>(cell.caption.size()), cell.width - 1);
            }
        }
    }
}

int LabelArray::cellAt(int r, int c) const {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Label& cell = *cells[i];
        if (cell.visible && r >= cell.row && r < cell.row + cell.height && c >= cell.col && c < cell.col + cell.width)
            return static_cast<int>(i);
    }
    return -1;
}

bool LabelArray::contains(int r, int c) const { return cellAt(r, c) >= 0; }

bool LabelArray::handleKey(const Event& event) {
    if (cells.empty()) return false;
    if (event.key == Key::Enter) {
        if (onClickIndex) onClickIndex(current);
        return true;
    }
    if (!isArrow(event.key)) return false;
    current = std::clamp(current, 0, count() - 1);
    // Left and Right go through the cells in their order, so they run on
    // from the end of one row (a week) to the start of the next.
    if (event.key == Key::Left || event.key == Key::Right) {
        const int step = event.key == Key::Right ? 1 : -1;
        for (int i = current + step; i >= 0 && i < count(); i += step) {
            if (cells[static_cast<std::size_t>(i)]->visible) {
                current = i;
                break;
            }
        }
        return true;
    }
    const Label& from = *cells[static_cast<std::size_t>(current)];
    int best = -1;
    long bestScore = 0;
    for (int i = 0; i < count(); ++i) {
        const Label& to = *cells[static_cast<std::size_t>(i)];
        if (i == current || !to.visible) continue;
        const int dr = to.row - from.row;
        const int dc = to.col - from.col;
        const long along = event.key == Key::Up ? -dr : dr;
        const long across = dc;
        if (along <= 0) continue;
        // Up and Down prefer the same column.
        const long score = along + 1000 * (across < 0 ? -across : across);
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    if (best >= 0) current = best;
    return true;
}

void LabelArray::handleClick(int r, int c) {
    const int index = cellAt(r, c);
    if (index < 0) return;
    current = index;
    if (onClickIndex) onClickIndex(index);
}

}  // namespace ui
