/*
 * Builds the whole screen picture from the desktop's state, back to front: form, menu bar, status
 * line, then the open menu, so that later parts cover earlier ones. Nothing is kept between calls.
 * The places of the titles and of the drop-down come from titleSpans and menuBox, which render
 * uses itself, so other callers get the same places as the picture.
 */
#include "ui/Render.h"

#include <algorithm>

#include "ui/EventLoop.h"

namespace ui {

namespace {

constexpr std::uint8_t kHorizontal = 0xC4;
constexpr std::uint8_t kVertical = 0xB3;

}  // namespace

// Leaves the inside as it is, so render blanks the box first. Both sizes must be at least 2, or
// edge lengths turn negative. With top 1 and height 4, the sides fill rows 2 and 3 between corners
// on rows 1 and 4.
void drawBorder(Canvas& canvas, int top, int left, int height, int width, Colors colors) {
    const int bottom = top + height - 1;
    const int right = left + width - 1;
    canvas.fill(top, left + 1, 1, width - 2, kHorizontal, colors);
    canvas.fill(bottom, left + 1, 1, width - 2, kHorizontal, colors);
    canvas.fill(top + 1, left, height - 2, 1, kVertical, colors);
    canvas.fill(top + 1, right, height - 2, 1, kVertical, colors);
    canvas.put(top, left, "\xDA", colors);
    canvas.put(top, right, "\xBF", colors);
    canvas.put(bottom, left, "\xC0", colors);
    canvas.put(bottom, right, "\xD9", colors);
}

// Counts one blank on either side of a caption, just as render writes it, so the two must change
// together: captions of 4 and 6 letters give {1, 6} and {7, 8}.
std::vector<TitleSpan> titleSpans(const Desktop& desktop) {
    std::vector<TitleSpan> out;
    int col = 1;
    for (const MenuTitle* t : desktop.menuBar()) {
        const int width = static_cast<int>(t->caption.size()) + 2;
        out.push_back({col, width});
        col += width;
    }
    return out;
}

MenuBox menuBox(const Desktop& desktop, int title) {
    const auto bar = desktop.menuBar();
    const auto spans = titleSpans(desktop);
    // at() throws for a title outside the bar, before the unchecked index into spans below.
    const MenuTitle& t = *bar.at(static_cast<std::size_t>(title));
    int widest = 0;
    for (const MenuItem& item : t.items) widest = std::max(widest, static_cast<int>(item.caption.size()));
    MenuBox box{1, spans[static_cast<std::size_t>(title)].col - 1, static_cast<int>(t.items.size()) + 2, widest + 4};
    // Pulls a box that would pass the right edge back in: on 80 columns, one 20 wide at column 70
    // starts at 60. The max keeps clamp's upper bound from dropping below its lower one.
    box.left = std::clamp(box.left, 0, std::max(0, kScreenCols - box.width));
    return box;
}

void render(const Desktop& desktop, Canvas& canvas, const MenuState* openMenu) {
    canvas.clear(Colors{0, 7});
    if (const Form* form = desktop.front()) form->draw(canvas, kClientTop, kClientLeft);

    // The menu bar, with the front form's caption (or the main window's) at the right.
    canvas.fill(0, 0, 1, kScreenCols, ' ', kMenuColors);
    const auto bar = desktop.menuBar();
    const auto spans = titleSpans(desktop);
    for (std::size_t i = 0; i < bar.size(); ++i) {
        const bool lit = openMenu != nullptr && openMenu->title == static_cast<int>(i);
        canvas.put(0, spans[i].col, " " + bar[i]->caption + " ", lit ? kMenuHighlight : kMenuColors);
        if (lit) canvas.mark(0, spans[i].col, 1, spans[i].width, Look::Focus);
    }
    std::string caption =
        desktop.front() != nullptr && !desktop.front()->caption.empty() ? desktop.front()->caption : desktop.caption;
    const int end = spans.empty() ? 0 : spans.back().col + spans.back().width;
    // Keeps a blank column after the titles and one at the right edge: with end 13, 65 of 80
    // columns remain, and a 10-letter caption starts at column 69.
    const int room = kScreenCols - end - 2;
    if (room > 0 && !caption.empty()) {
        if (static_cast<int>(caption.size()) > room) caption.resize(static_cast<std::size_t>(room));
        canvas.put(0, kScreenCols - 1 - static_cast<int>(caption.size()), caption, kMenuColors);
    }

    // A message of the program's own, over the foot of the screen while it stands.
    if (!desktop.status.empty()) {
        std::string line = desktop.status.substr(0, kScreenCols);
        line.resize(kScreenCols, ' ');
        canvas.put(kScreenRows - 1, 0, line, kStatusColors);
        canvas.footInUse = true;
    }

    if (openMenu == nullptr || openMenu->title < 0 || openMenu->title >= static_cast<int>(bar.size())) return;
    // The open menu takes the cursor from the form; a negative row makes the curses terminal hide
    // it.
    canvas.cursorRow = canvas.cursorCol = -1;
    const MenuTitle& title = *bar[static_cast<std::size_t>(openMenu->title)];
    if (title.items.empty()) return;
    const MenuBox box = menuBox(desktop, openMenu->title);
    canvas.fill(box.top, box.left, box.height, box.width, ' ', kMenuColors);
    drawBorder(canvas, box.top, box.left, box.height, box.width, kMenuColors);
    for (std::size_t i = 0; i < title.items.size(); ++i) {
        const int r = box.top + 1 + static_cast<int>(i);
        const MenuItem& item = title.items[i];
        if (item.separator()) {
            canvas.fill(r, box.left + 1, 1, box.width - 2, kHorizontal, kMenuColors);
            canvas.put(r, box.left, "\xC3", kMenuColors);
            canvas.put(r, box.left + box.width - 1, "\xB4", kMenuColors);
            continue;
        }
        // Separators were dealt with above, so they are never lit.
        const bool lit = openMenu->item == static_cast<int>(i);
        std::string line = " " + item.caption;
        line.resize(static_cast<std::size_t>(box.width - 2), ' ');
        canvas.put(r, box.left + 1, line, lit ? kMenuHighlight : kMenuColors);
        if (lit) canvas.mark(r, box.left + 1, 1, box.width - 2, Look::Focus);
    }
}

}  // namespace ui
