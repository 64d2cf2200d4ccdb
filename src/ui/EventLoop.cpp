// The main loop, and the keys, clicks and wheel turns that go to the front form.
#include "ui/EventLoop.h"

#include "ui/KeysBox.h"
#include "ui/Render.h"

namespace ui {

// Both hooks capture this loop by pointer, so the loop must stay at its address, and the desktop
// must outlive it because the destructor still writes to it.
EventLoop::EventLoop(Desktop& desktop, Terminal& terminal) : desktop_(desktop), terminal_(terminal) {
    desktop_.presenter = [this] { redraw(); };
    desktop_.typeAheadDropper = [this] { terminal_.discardInput(); };
}

// Clearing the hooks keeps the desktop from calling into a loop that no longer exists.
EventLoop::~EventLoop() {
    desktop_.presenter = nullptr;
    desktop_.typeAheadDropper = nullptr;
}

void EventLoop::run() {
    redraw();
    while (!desktop_.quitRequested) {
        // This hook runs after the redraw and before the wait, so what it changes shows only after
        // the next event unless it has the screen drawn itself.
        if (desktop_.beforeWaitingForKey) desktop_.beforeWaitingForKey();
        const Event event = terminal_.next();
        // Quit leaves at once: the event is not handled and no last picture is drawn.
        if (event.key == Key::Quit) break;
        handle(event);
        redraw();
    }
}

void EventLoop::redraw() {
    render(desktop_, canvas_, menuOpen_ ? &menu_ : nullptr);
    terminal_.present(canvas_);
}

// A Resize needs no work here, since run() redraws after each event it handles. The order of the
// checks sets who gets an event: F1 first, then an open menu, then the menu bar and the front
// form.
void EventLoop::handle(const Event& event) {
    switch (event.key) {
    case Key::None:
    case Key::Resize:
    case Key::Quit: return;
    default: break;
    }
    if (event.key == Key::F1) {
        // Over whatever is shown, the menu included, which stays as it was.
        ModalDialogs(desktop_, terminal_).message(keysBoxText(), kKeysBoxTitle, false);
        return;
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

// ---- the front form

void EventLoop::handleClick(const Event& event) {
    // Span i belongs to title i of the bar. A span at column 2 of width 6 takes columns 2 to 7; a
    // click between titles does nothing.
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
    // An open drop-down gets the click before the controls it may cover. Its rows are counted from
    // the combo's own cell, and r also goes along as the screen row, which decides whether the
    // list hangs below or above.
    if (ComboBox* combo = form->openCombo()) {
        int r = kClientTop;
        int c = kClientLeft;
        Form::origin(*combo, r, c);
        bool onList = false;
        desktop_.dispatch([&] { onList = combo->clickDropDown(event.row - r, event.col - c, r); });
        if (onList) return;
        combo->open = false;
        // A click on the combo itself ends here with the list closed. Passed on, it would reach
        // the combo's toggle() and open the list again.
        if (combo->contains(event.row - r, event.col - c)) return;
    }
    Control* control = form->controlAt(event.row - kClientTop, event.col - kClientLeft);
    if (control == nullptr) return;
    // The focus moves before the click is dispatched, so a click handler already finds it on the
    // clicked control.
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
        // While a list is open, a wheel turn outside it is dropped and does not scroll the control
        // under the pointer.
        return;
    }
    if (Control* control = form->controlAt(event.row - kClientTop, event.col - kClientLeft)) control->scrollBy(lines);
}

void EventLoop::handleFormKey(Form& form, const Event& event) {
    if (ComboBox* combo = form.openCombo()) {
        // These keys stay with the open list. Another key, such as Tab, closes it and is then
        // handled below as usual.
        const bool listKey = event.key == Key::Up || event.key == Key::Down || event.key == Key::PageUp ||
                             event.key == Key::PageDown || event.key == Key::Home || event.key == Key::End ||
                             event.key == Key::Enter || event.key == Key::Escape || event.key == Key::Char;
        if (listKey) {
            desktop_.dispatch([&] { combo->handleKey(event); });
            return;
        }
        combo->open = false;
    }
    Control* focus = form.focus();
    // A hidden control gets no keys even if it still holds the focus; Tab can still move on from
    // it.
    if (focus != nullptr && !Form::shown(*focus)) focus = nullptr;
    switch (event.key) {
    case Key::Tab: form.focusNext(); return;
    case Key::BackTab: form.focusPrevious(); return;
    case Key::Enter: {
        auto* combo = dynamic_cast<ComboBox*>(focus);
        // A combo keeps Enter only when an entry is selected. Without one, Enter goes on to the
        // default button, as it does from a control of another kind.
        const bool own = dynamic_cast<Button*>(focus) != nullptr || dynamic_cast<LabelArray*>(focus) != nullptr ||
                         (combo != nullptr && combo->selectedIndex() >= 0);
        if (own) {
            desktop_.dispatch([&] { focus->handleKey(event); });
        } else if (form.defaultButton != nullptr && Form::shown(*form.defaultButton)) {
            Button* button = form.defaultButton;
            desktop_.dispatch([&] { button->handleKey(event); });
        }
        return;
    }
    case Key::Escape:
        if (form.cancelButton != nullptr && Form::shown(*form.cancelButton)) {
            Button* button = form.cancelButton;
            // The button is sent a click on its first cell, not the Esc event.
            desktop_.dispatch([&] { button->handleClick(0, 0); });
        }
        return;
    default:
        if (focus != nullptr) desktop_.dispatch([&] { focus->handleKey(event); });
        return;
    }
}

}  // namespace ui
