/*
 * Keeps track of the form in front, limits how often a long action redraws the screen, and runs
 * user actions so that an abandoned one ends here.
 */
#include "ui/Desktop.h"

namespace ui {

void Desktop::show(Form& form) {
    front_ = &form;
    if (form.focus() == nullptr) form.focusNext();
}

std::vector<const MenuTitle*> Desktop::menuBar() const {
    std::vector<const MenuTitle*> out;
    for (const MenuTitle& t : menu) out.push_back(&t);
    if (front_ != nullptr) {
        for (const MenuTitle& t : front_->menu) out.push_back(&t);
    }
    return out;
}

void Desktop::refresh() {
    if (std::chrono::steady_clock::now() >= nextRefresh_) drawNow();
}

void Desktop::drawNow() {
    if (!presenter) return;
    presenter();
    // Counted from the end of the drawing, so a slow presenter still leaves the action a full
    // interval to work.
    nextRefresh_ = std::chrono::steady_clock::now() + kRefreshInterval;
}

void Desktop::dispatch(const std::function<void()>& action) {
    if (!action) return;
    drawAtNextRefresh();  // an action's first refresh always draws
    // Taken before the action runs, since the action may bring another form to the front.
    Form* startedOn = front_;
    try {
        action();
    } catch (const platform::AbandonAction& abandoned) {
        if (abandoned.then == platform::AbandonAction::Then::StartingScreen) {
            if (startedOn != nullptr) show(*startedOn);
        } else if (onAbandon) {
            onAbandon();
        }
    }
}

}  // namespace ui
