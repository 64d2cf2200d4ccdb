#pragma once
#include <vector>

#include "ui/Canvas.h"
#include "ui/Desktop.h"

namespace ui {

struct MenuState;

// Colours of the menu bar and of its drop-downs.
constexpr Colors kMenuColors{7, 0};
constexpr Colors kMenuHighlight{0, 15};
// Colours of the desktop's status line at the foot of the screen.
constexpr Colors kStatusColors{4, 15};

// Draws the menu bar, the front form and an open menu onto the canvas.
void render(const Desktop& desktop, Canvas& canvas, const MenuState* openMenu = nullptr);

// Where each title of the menu bar sits on row 0.
struct TitleSpan {
    int col;
    int width;
};
std::vector<TitleSpan> titleSpans(const Desktop& desktop);

// The box of an open drop-down menu on the screen: its border included,
// the items on rows top + 1 .. top + height - 2.
struct MenuBox {
    int top;
    int left;
    int height;
    int width;
};
MenuBox menuBox(const Desktop& desktop, int title);

// Draws a single-line box border (corners and edges) in the given colours.
void drawBorder(Canvas& canvas, int top, int left, int height, int width, Colors colors);

}  // namespace ui
