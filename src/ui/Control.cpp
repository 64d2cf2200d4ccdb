// The control base and the plain controls: label, button and frame.
#include <algorithm>

#include "ui/Controls.h"
#include "ui/Render.h"

namespace ui {

// ---- Control

Control::Control(std::string name, int row, int col, int height, int width, Colors colors)
    : name(std::move(name)), row(row), col(col), height(height), width(width), colors(colors) {}

bool Control::handleKey(const Event&) { return false; }

// By default the position within the control is ignored and the callback runs, if one is set.
void Control::handleClick(int, int) {
    if (onClick) onClick();
}

// The position is relative to the control's own top left corner, so the last row inside is height
// - 1.
bool Control::contains(int r, int c) const { return r >= 0 && c >= 0 && r < height && c < width; }

void Control::scrollBy(int) {}

// ---- Label

Label::Label(std::string name, int row, int col, int height, int width, std::string caption, Colors colors)
    : Control(std::move(name), row, col, height, width, colors), caption(std::move(caption)) {}

void Label::draw(Canvas& canvas, int top, int left, bool) const {
    canvas.fill(top, left, height, width, ' ', colors);
    // A label one row high takes its caption as a single line and cuts it; only taller ones wrap.
    const auto shown = height > 1 ? wrapLines(caption, width) : std::vector<TextBox::Line>{{0, caption.size()}};
    for (int i = 0; i < height && i < static_cast<int>(shown.size()); ++i) {
        const auto& line = shown[static_cast<std::size_t>(i)];
        canvas.put(top + i, left,
                   caption.substr(line.start, std::min<std::size_t>(line.length, static_cast<std::size_t>(width))),
                   colors);
    }
}

// ---- Button

Button::Button(std::string name, int row, int col, int height, int width, std::string caption, Colors colors)
    : Control(std::move(name), row, col, height, width, colors), caption(std::move(caption)) {}

void Button::draw(Canvas& canvas, int top, int left, bool focused) const {
    const Colors shade = focused ? highlight(colors) : colors;
    canvas.fill(top, left, height, width, ' ', shade);
    std::string text = caption.substr(0, static_cast<std::size_t>(std::max(width, 0)));
    // Centres the caption, with an odd spare column left on the right: 4 characters in a width of
    // 10 start 3 columns in.
    const int c = left + (width - static_cast<int>(text.size())) / 2;
    canvas.put(top + (height - 1) / 2, c, text, shade);
    // The focus arrows need a free column at each end, so a caption that leaves fewer than two
    // shows focus by colour alone.
    if (focused && width >= static_cast<int>(text.size()) + 2) {
        canvas.put(top + (height - 1) / 2, left, "\x10", shade);
        canvas.put(top + (height - 1) / 2, left + width - 1, "\x11", shade);
    }
}

// Enter and the space bar press the button and count as handled even without a callback; other
// keys go back to the caller.
bool Button::handleKey(const Event& event) {
    if (event.key == Key::Enter || (event.key == Key::Char && event.ch == ' ')) {
        if (onClick) onClick();
        return true;
    }
    return false;
}

void Button::handleClick(int, int) {
    if (onClick) onClick();
}

// ---- Frame

Frame::Frame(std::string name, int row, int col, int height, int width, Colors colors, std::string caption)
    : Control(std::move(name), row, col, height, width, colors), caption(std::move(caption)) {}

// Links both ways by address and copies nothing, so the child must stay in place for as long as
// the frame refers to it.
void Frame::add(Control& child) {
    child.parent = this;
    children.push_back(&child);
}

void Frame::draw(Canvas& canvas, int top, int left, bool) const {
    canvas.fill(top, left, height, width, ' ', colors);
    if (height >= 2 && width >= 2) drawBorder(canvas, top, left, height, width, colors);
    // Written after the border so that it replaces part of the top edge; the limit of width - 4
    // keeps two columns free on either side.
    if (!caption.empty() && width > 4)
        canvas.put(top, left + 2, caption.substr(0, static_cast<std::size_t>(width - 4)), colors);
}

}  // namespace ui
