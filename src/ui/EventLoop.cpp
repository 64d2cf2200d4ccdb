#include "ui/EventLoop.h"

#include <algorithm>
#include <vector>

#include "ui/Render.h"

namespace ui {

EventLoop::EventLoop(Desktop& desktop, Terminal& terminal) : desktop_(desktop), terminal_(terminal) {}

void EventLoop::run() {
    redraw();
    while (!desktop_.quitRequested) {
        const Event event = terminal_.next();
        if (event.key == Key::Quit) break;
        handle(event);
        redraw();
    }
}

void EventLoop::redraw() {
    render(desktop_, canvas_, menuOpen_ ? &menu_ : nullptr);
    terminal_.present(canvas_);
}

void EventLoop::handle(const Event& event) {
    switch (event.key) {
    case Key::None:
    case Key::Resize:
    case Key::Quit: return;
    default: break;
    }
    if (menuOpen_) {
        handleMenu(event);
        return;
    }
    if (event.key == Key::F10) {
        if (!desktop_.menuBar().empty()) openMenu(0);
        return;
    }
    if (event.key == Key::Click) {
        handleClick(event);
        return;
    }
    if (event.key == Key::WheelUp || event.key == Key::WheelDown) {
        handleWheel(event);
        return;
    }
    if (Form* form = desktop_.front()) handleFormKey(*form, event);
}

// ---- the menu bar

void EventLoop::openMenu(int title) {
    // A drop-down left open under the menu would still show once it closes.
    if (Form* form = desktop_.front()) {
        if (ComboBox* combo = form->openCombo()) combo->open = false;
    }
    menuOpen_ = true;
    menu_.title = title;
    menu_.item = -1;
    const auto bar = desktop_.menuBar();
    const auto& items = bar.at(static_cast<std::size_t>(title))->items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].separator()) {
            menu_.item = static_cast<int>(i);
            break;
        }
    }
}

void EventLoop::moveItem(int step) {
    const auto bar = desktop_.menuBar();
    const auto& items = bar.at(static_cast<std::size_t>(menu_.title))->items;
    const int n = static_cast<int>(items.size());
    if (n == 0) return;
    int at = menu_.item < 0 ? (step > 0 ? -1 : 0) : menu_.item;
    for (int tries = 0; tries < n; ++tries) {
        at = (at + step + n) % n;
        if (!items[static_cast<std::size_t>(at)].separator()) {
            menu_.item = at;
            return;
        }
    }
}

void EventLoop::pick() {
    const auto bar = desktop_.menuBar();
    const MenuTitle& title = *bar.at(static_cast<std::size_t>(menu_.title));
    std::function<void()> action;
    if (title.items.empty()) {
        action = title.action;
    } else if (menu_.item >= 0 && menu_.item < static_cast<int>(title.items.size())) {
        action = title.items[static_cast<std::size_t>(menu_.item)].action;
    }
    menuOpen_ = false;
    // Copied first: the action may change the menu bar it came from.
    desktop_.dispatch(action);
}

void EventLoop::handleMenu(const Event& event) {
    const int titles = static_cast<int>(desktop_.menuBar().size());
    if (titles == 0) {
        menuOpen_ = false;
        return;
    }
    switch (event.key) {
    case Key::Escape:
    case Key::F10: menuOpen_ = false; break;
    case Key::Left: openMenu((menu_.title + titles - 1) % titles); break;
    case Key::Right: openMenu((menu_.title + 1) % titles); break;
    case Key::Up: moveItem(-1); break;
    case Key::Down: moveItem(1); break;
    case Key::Enter: pick(); break;
    case Key::Click: {
        if (event.row == 0) {
            const auto spans = titleSpans(desktop_);
            for (int i = 0; i < titles; ++i) {
                const TitleSpan& s = spans[static_cast<std::size_t>(i)];
                if (event.col >= s.col && event.col < s.col + s.width) {
                    if (i == menu_.title) {
                        menuOpen_ = false;
                    } else {
                        openMenu(i);
                        if (desktop_.menuBar()[static_cast<std::size_t>(i)]->items.empty()) pick();
                    }
                    return;
                }
            }
            menuOpen_ = false;
            return;
        }
        const auto& items = desktop_.menuBar()[static_cast<std::size_t>(menu_.title)]->items;
        if (!items.empty()) {
            const MenuBox box = menuBox(desktop_, menu_.title);
            const int item = event.row - box.top - 1;
            if (event.col > box.left && event.col < box.left + box.width - 1 && item >= 0 &&
                item < static_cast<int>(items.size())) {
                if (!items[static_cast<std::size_t>(item)].separator()) {
                    menu_.item = item;
                    pick();
                }
                return;
            }
        }
        menuOpen_ = false;
        break;
    }
    default: break;
    }
}

// ---- the front form

void EventLoop::handleClick(const Event& event) {
    if (event.row == 0) {
        const auto spans = titleSpans(desktop_);
        const auto bar = desktop_.menuBar();
        for (std::size_t i = 0; i < spans.size(); ++i) {
            if (event.col >= spans[i].col && event.col < spans[i].col + spans[i].width) {
                openMenu(static_cast<int>(i));
                if (bar[i]->items.empty()) pick();
                return;
            }
        }
        return;
    }
    Form* form = desktop_.front();
    if (form == nullptr) return;
    if (ComboBox* combo = form->openCombo()) {
        int r = kClientTop;
        int c = kClientLeft;
        Form::origin(*combo, r, c);
        bool onList = false;
        desktop_.dispatch([&] { onList = combo->clickDropDown(event.row - r, event.col - c, r); });
        if (onList) return;
        combo->open = false;
        if (combo->contains(event.row - r, event.col - c)) return;
    }
    Control* control = form->controlAt(event.row - kClientTop, event.col - kClientLeft);
    if (control == nullptr) return;
    if (control->focusable()) form->setFocus(*control);
    int r = kClientTop;
    int c = kClientLeft;
    Form::origin(*control, r, c);
    desktop_.dispatch([&] { control->handleClick(event.row - r, event.col - c); });
}

void EventLoop::handleWheel(const Event& event) {
    Form* form = desktop_.front();
    if (form == nullptr) return;
    const int lines = event.key == Key::WheelUp ? -kWheelLines : kWheelLines;
    if (ComboBox* combo = form->openCombo()) {
        int r = kClientTop;
        int c = kClientLeft;
        Form::origin(*combo, r, c);
        if (combo->onDropDown(event.row - r, event.col - c, r)) combo->scrollDropDown(lines);
        return;
    }
    if (Control* control = form->controlAt(event.row - kClientTop, event.col - kClientLeft))
        control->scrollBy(lines);
}

void EventLoop::handleFormKey(Form& form, const Event& event) {
    if (ComboBox* combo = form.openCombo()) {
        const bool listKey = event.key == Key::Up || event.key == Key::Down ||
                             event.key == Key::PageUp || event.key == Key::PageDown ||
                             event.key == Key::Home || event.key == Key::End ||
                             event.key == Key::Enter || event.key == Key::Escape ||
                             event.key == Key::Char;
        if (listKey) {
            desktop_.dispatch([&] { combo->handleKey(event); });
            return;
        }
        combo->open = false;
    }
    Control* focus = form.focus();
    if (focus != nullptr && !Form::shown(*focus)) focus = nullptr;
    switch (event.key) {
    case Key::Tab: form.focusNext(); return;
    case Key::BackTab: form.focusPrevious(); return;
    case Key::Enter: {
        auto* combo = dynamic_cast<ComboBox*>(focus);
        const bool own = dynamic_cast<Button*>(focus) != nullptr ||
                         dynamic_cast<LabelArray*>(focus) != nullptr ||
                         (combo != nullptr && combo->selectedIndex() >= 0);
        if (own) {
            desktop_.dispatch([&] { focus->handleKey(event); });
        } else if (form.defaultButton != nullptr && Form::shown(*form.defaultButton)) {
            Button* button = form.defaultButton;
            desktop_.dispatch([&] { button->handleKey(event); });
        }
        return;
    }
    default:
        if (focus != nullptr) desktop_.dispatch([&] { focus->handleKey(event); });
        return;
    }
}

// ---- modal boxes

namespace {

constexpr Colors kBoxColors{7, 0};
constexpr Colors kBoxButtonFocus{0, 15};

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
    const int width = std::min(inner + 4, kScreenCols);
    const int top = std::max(0, (kScreenRows - height) / 2);
    const int left = (kScreenCols - width) / 2;
    canvas.fill(top, left, height, width, ' ', kBoxColors);
    drawBorder(canvas, top, left, height, width, kBoxColors);
    if (!title.empty()) {
        std::string t = " " + title + " ";
        if (static_cast<int>(t.size()) > width - 2) t.resize(static_cast<std::size_t>(width - 2));
        canvas.put(top, left + (width - static_cast<int>(t.size())) / 2, t, kBoxColors);
    }
    return {top, left};
}

bool isChar(const Event& e, char lower) {
    return e.key == Key::Char && (e.ch == static_cast<std::uint8_t>(lower) ||
                                  e.ch == static_cast<std::uint8_t>(lower - 'a' + 'A'));
}

int widest(const std::vector<std::string>& lines, int atLeast) {
    int w = atLeast;
    for (const auto& l : lines) w = std::max(w, static_cast<int>(l.size()));
    return std::min(w, ModalDialogs::kTextWidth);
}

}  // namespace

ModalDialogs::ModalDialogs(Desktop& desktop, Terminal& terminal) : desktop_(desktop), terminal_(terminal) {}

bool ModalDialogs::message(const std::string& text, const std::string& title, bool okCancel) {
    std::vector<std::string> lines = boxLines(text);
    const int maxLines = kScreenRows - 4;
    if (static_cast<int>(lines.size()) > maxLines) lines.resize(static_cast<std::size_t>(maxLines));
    const std::vector<std::string> labels =
        okCancel ? std::vector<std::string>{"[ OK ]", "[ Cancel ]"} : std::vector<std::string>{"[ OK ]"};
    const int inner = widest(lines, std::max(okCancel ? 19 : 6, static_cast<int>(title.size()) + 2));
    const int height = static_cast<int>(lines.size()) + 4;
    int focus = 0;
    Canvas canvas;
    while (true) {
        render(desktop_, canvas);
        canvas.cursorRow = canvas.cursorCol = -1;
        const auto [top, left] = drawBox(canvas, title, height, inner);
        for (std::size_t i = 0; i < lines.size(); ++i)
            canvas.put(top + 1 + static_cast<int>(i), left + 2, lines[i], kBoxColors);
        const int buttonRow = top + height - 2;
        const auto buttons = layoutButtons(labels, left + 2, inner);
        for (std::size_t i = 0; i < buttons.size(); ++i)
            canvas.put(buttonRow, buttons[i].col, buttons[i].label,
                       static_cast<int>(i) == focus ? kBoxButtonFocus : kBoxColors);
        terminal_.present(canvas);

        const Event e = terminal_.next();
        switch (e.key) {
        case Key::Quit: return !okCancel;
        case Key::Enter: return focus == 0;
        case Key::Escape: return !okCancel;
        case Key::Tab:
        case Key::BackTab:
        case Key::Left:
        case Key::Right:
            if (okCancel) focus = 1 - focus;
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
            if (isChar(e, 'o')) return true;
            if (okCancel && isChar(e, 'c')) return false;
            break;
        }
    }
}

std::string ModalDialogs::input(const std::string& prompt) {
    std::vector<std::string> lines = boxLines(prompt);
    const int maxLines = kScreenRows - 6;
    if (static_cast<int>(lines.size()) > maxLines) lines.resize(static_cast<std::size_t>(maxLines));
    const int inner = widest(lines, 60);
    const int height = static_cast<int>(lines.size()) + 6;
    const std::vector<std::string> labels{"[ OK ]", "[ Cancel ]"};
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
        const int buttonRow = top + height - 2;
        const auto buttons = layoutButtons(labels, left + 2, inner);
        for (std::size_t i = 0; i < buttons.size(); ++i)
            canvas.put(buttonRow, buttons[i].col, buttons[i].label,
                       static_cast<int>(i) + 1 == focus ? kBoxButtonFocus : kBoxColors);
        terminal_.present(canvas);

        const Event e = terminal_.next();
        switch (e.key) {
        case Key::Quit:
        case Key::Escape: return "";
        case Key::Enter: return focus == 2 ? "" : field.text();
        case Key::Tab: focus = (focus + 1) % 3; break;
        case Key::BackTab: focus = (focus + 2) % 3; break;
        case Key::Click:
            if (e.row == fieldRow && e.col >= left + 2 && e.col < left + 2 + inner) {
                focus = 0;
                field.handleClick(0, e.col - left - 2);
            }
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                if (e.row == buttonRow && e.col >= buttons[i].col &&
                    e.col < buttons[i].col + static_cast<int>(buttons[i].label.size()))
                    return i == 0 ? field.text() : "";
            }
            break;
        default:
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
