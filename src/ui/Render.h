#pragma once
#include "ui/Canvas.h"
#include "ui/Desktop.h"

namespace ui {

struct MenuState;

// Draws the menu bar, the front form and an open menu onto the canvas.
void render(const Desktop& desktop, Canvas& canvas, const MenuState* openMenu = nullptr);

}  // namespace ui
