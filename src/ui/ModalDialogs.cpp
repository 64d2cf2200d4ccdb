/*
 * Shows message, retry and input boxes over the desktop, each in its own loop that returns only
 * when the box is answered. Every pass renders the desktop, draws the box on top, presents the
 * canvas and then takes one event from the terminal. Clicks are tested against the button
 * positions laid out in that same pass, so they match what is on the screen. message() and retry()
 * both go through ask(), where the first choice is the one that gives true. input() runs a similar
 * loop with a text field added.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ui/EventLoop.h"
#include "ui/Render.h"

namespace ui {

namespace {

constexpr Colors kBoxColors{7, 0};
constexpr Colors kBoxButtonFocus{0, 15};

// The label is stored as drawn, brackets included, because its length is also the button's
// clickable width. col is a screen column, not one relative to the box.
struct BoxButton {
    std::string label;
    int col = 0;
};

// A box's text cut into its shown lines.
std::vector<std::string> boxLines(const std::string& text) {
    std::vector<std::string> out;
    for (const TextBox::Line& l : wrapLines(text, ModalDialogs::kTextWidth))
        out.push_back(text.substr(l.start, l.length));
    return out;
}

// Lays out the button row of a box whose inner area starts at `left` and is
// `width` wide; returns the buttons with their columns.
std::vector<BoxButton> layoutButtons(const std::vector<std::string>& labels, int left, int width) {
    int total = 0;
    for (const auto& l : labels) total += static_cast<int>(l.size());
    // Three blanks separate neighbouring buttons. For "[ OK ]" and "[ Cancel ]" the total is 6 +
    // 10 + 3 = 19, so in a width of 60 they start at left + 20 and left + 29.
    total += 3 * (static_cast<int>(labels.size()) - 1);
    int col = left + (width - total) / 2;
    std::vector<BoxButton> out;
    for (const auto& l : labels) {
        out.push_back({l, col});
        col += static_cast<int>(l.size()) + 3;
    }
    return out;
}

// The frame and title of a box of `height` rows whose inner part is `inner`
// wide, centred on the screen. Returns top and left of the border.
std::pair<int, int> drawBox(Canvas& canvas, const std::string& title, int height, int inner) {
    // The 4 extra columns are a border and a blank on each side, which is why callers write their
    // text at left + 2.
    const int width = std::min(inner + 4, kScreenCols);
    const int top = std::max(0, (kScreenRows - height) / 2);
    const int left = (kScreenCols - width) / 2;
    canvas.fill(top, left, height, width, ' ', kBoxColors);
    drawBorder(canvas, top, left, height, width, kBoxColors);
    if (!title.empty()) {
        std::string t = " " + title + " ";
        // A long title is cut so that it cannot overwrite the corners of the border.
        if (static_cast<int>(t.size()) > width - 2) t.resize(static_cast<std::size_t>(width - 2));
        canvas.put(top, left + (width - static_cast<int>(t.size())) / 2, t, kBoxColors);
    }
    return {top, left};
}

// A box's buttons on their row, the one at `focus` lit.
void drawButtons(Canvas& canvas, int row, const std::vector<BoxButton>& buttons, int focus) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const bool lit = static_cast<int>(i) == focus;
        canvas.put(row, buttons[i].col, buttons[i].label, lit ? kBoxButtonFocus : kBoxColors);
        canvas.mark(row, buttons[i].col, 1, static_cast<int>(buttons[i].label.size()),
                    lit ? Look::Focus : Look::Button);
    }
}

// `lower` must be a lower-case letter, since the capital is computed from it.
bool isChar(const Event& e, char lower) {
    return e.key == Key::Char &&
           (e.ch == static_cast<std::uint8_t>(lower) || e.ch == static_cast<std::uint8_t>(lower - 'a' + 'A'));
}

int widest(const std::vector<std::string>& lines, int atLeast) {
    int w = atLeast;
    for (const auto& l : lines) w = std::max(w, static_cast<int>(l.size()));
    // The cap is applied last, so it wins even over atLeast.
    return std::min(w, ModalDialogs::kTextWidth);
}

}  // namespace

ModalDialogs::ModalDialogs(Desktop& desktop, Terminal& terminal) : desktop_(desktop), terminal_(terminal) {}

bool ModalDialogs::message(const std::string& text, const std::string& title, bool okCancel) {
    if (!okCancel) return ask(text, title, {{"[ OK ]", 'o'}});
    return ask(text, title, {{"[ OK ]", 'o'}, {"[ Cancel ]", 'c'}});
}

bool ModalDialogs::retry(const std::string& text, const std::string& title) {
    const bool again = ask(text, title, {{"[ Retry ]", 'r'}, {"[ Cancel ]", 'c'}});
    // The action goes on waiting: the screen is drawn again without the box.
    desktop_.drawAtNextRefresh();
    return again;
}

bool ModalDialogs::ask(const std::string& text, const std::string& title, const std::vector<Button>& choices) {
    std::vector<std::string> lines = boxLines(text);
    // The four other rows are the two borders, a blank row and the buttons. Two lines of text make
    // a height of 6: text on rows 1 and 2, buttons on row 4. Lines beyond the limit are dropped.
    const int maxLines = kWorkRows - 4;
    if (static_cast<int>(lines.size()) > maxLines) lines.resize(static_cast<std::size_t>(maxLines));
    std::vector<std::string> labels;
    int buttonsWidth = 0;
    for (const Button& b : choices) {
        labels.push_back(b.label);
        buttonsWidth += static_cast<int>(b.label.size()) + 3;
    }
    const bool two = choices.size() > 1;
    // The sum counts a gap after the last button as well, so 3 is taken off. The 2 added to the
    // title are the blanks drawBox() puts around it.
    const int inner = widest(lines, std::max(buttonsWidth - 3, static_cast<int>(title.size()) + 2));
    const int height = static_cast<int>(lines.size()) + 4;
    int focus = 0;
    Canvas canvas;
    while (true) {
        render(desktop_, canvas);
        // Must follow render(), where a focused control of the form may have set a cursor position
        // that would otherwise show through the box.
        canvas.cursorRow = canvas.cursorCol = -1;
        const auto [top, left] = drawBox(canvas, title, height, inner);
        for (std::size_t i = 0; i < lines.size(); ++i)
            canvas.put(top + 1 + static_cast<int>(i), left + 2, lines[i], kBoxColors);
        const int buttonRow = top + height - 2;
        const auto buttons = layoutButtons(labels, left + 2, inner);
        drawButtons(canvas, buttonRow, buttons, focus);
        terminal_.present(canvas);

        const Event e = terminal_.next();
        switch (e.key) {
        // Quit and Escape count as OK in a box with one button, and as Cancel in a box with two.
        case Key::Quit: return !two;
        case Key::Enter: return focus == 0;
        case Key::Escape: return !two;
        case Key::Tab:
        case Key::BackTab:
        case Key::Left:
        case Key::Right:
            // Swapping 0 and 1 works in both directions because a box has at most two buttons.
            if (two) focus = 1 - focus;
            break;
        case Key::Click:
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                if (e.row == buttonRow && e.col >= buttons[i].col &&
                    e.col < buttons[i].col + static_cast<int>(buttons[i].label.size()))
                    return i == 0;
            }
            break;
        default:
            if (e.key == Key::Char && e.ch == ' ') return focus == 0;
            for (std::size_t i = 0; i < choices.size(); ++i) {
                if (isChar(e, choices[i].key)) return i == 0;
            }
            break;
        }
    }
}

// Returns the text typed, or an empty string on Cancel, Escape or Quit. A caller cannot tell these
// from OK with an empty field.
std::string ModalDialogs::input(const std::string& prompt) {
    std::vector<std::string> lines = boxLines(prompt);
    // Six rows besides the prompt: two borders, the field, the buttons and a blank row above each
    // of those two.
    const int maxLines = kWorkRows - 6;
    if (static_cast<int>(lines.size()) > maxLines) lines.resize(static_cast<std::size_t>(maxLines));
    const int inner = widest(lines, 60);
    const int height = static_cast<int>(lines.size()) + 6;
    const std::vector<std::string> labels{"[ OK ]", "[ Cancel ]"};
    // Declared outside the loop so that the typed text lasts from one pass to the next. Its own
    // position stays 0, 0, as draw() is given the screen cell.
    TextBox field("txtInput", 0, 0, 1, inner);
    int focus = 0;  // 0 the field, 1 OK, 2 Cancel
    Canvas canvas;
    while (true) {
        render(desktop_, canvas);
        canvas.cursorRow = canvas.cursorCol = -1;
        const auto [top, left] = drawBox(canvas, desktop_.caption, height, inner);
        for (std::size_t i = 0; i < lines.size(); ++i)
            canvas.put(top + 1 + static_cast<int>(i), left + 2, lines[i], kBoxColors);
        const int fieldRow = top + 2 + static_cast<int>(lines.size());
        field.draw(canvas, fieldRow, left + 2, focus == 0);
        canvas.mark(fieldRow, left + 2, 1, inner, field.look(focus == 0));
        const int buttonRow = top + height - 2;
        const auto buttons = layoutButtons(labels, left + 2, inner);
        // The focus counts the field as 0, so one is taken off to get the button index; -1 lights
        // neither button.
        drawButtons(canvas, buttonRow, buttons, focus - 1);
        terminal_.present(canvas);

        const Event e = terminal_.next();
        switch (e.key) {
        case Key::Quit:
        case Key::Escape: return "";
        case Key::Enter: return focus == 2 ? "" : field.text();
        case Key::Tab: focus = (focus + 1) % 3; break;
        // Adding 2 modulo 3 is a step back that never goes negative: 0 goes to 2, and 2 to 1.
        case Key::BackTab: focus = (focus + 2) % 3; break;
        case Key::Click:
            if (e.row == fieldRow && e.col >= left + 2 && e.col < left + 2 + inner) {
                focus = 0;
                // The field expects a position relative to itself, so its screen column is taken
                // off.
                field.handleClick(0, e.col - left - 2);
            }
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                if (e.row == buttonRow && e.col >= buttons[i].col &&
                    e.col < buttons[i].col + static_cast<int>(buttons[i].label.size()))
                    return i == 0 ? field.text() : "";
            }
            break;
        default:
            // While the field has the focus, letters and spaces go to it. The o and c shortcuts
            // work only when a button has the focus.
            if (focus == 0) {
                field.handleKey(e);
            } else if (e.key == Key::Char && e.ch == ' ') {
                return focus == 1 ? field.text() : "";
            } else if (isChar(e, 'o')) {
                return field.text();
            } else if (isChar(e, 'c')) {
                return "";
            }
            break;
        }
    }
}

}  // namespace ui
