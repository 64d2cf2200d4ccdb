#pragma once
// The main window: its menu bar and the child forms, one of them in front.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "ui/Form.h"
#include "ui/Menu.h"

namespace ui {

// The client area of a form starts below the menu bar.
constexpr int kClientTop = 1;
constexpr int kClientLeft = 0;

class Desktop : public platform::StatusDisplay {
public:
    std::string caption;
    std::vector<MenuTitle> menu;

    // Brings a form to the front with the contents it had.
    void show(Form& form);
    Form* front() const { return front_; }
    bool isFront(const Form& form) const { return front_ == &form; }

    // The menu bar as shown: the main titles, then the front form's titles.
    std::vector<const MenuTitle*> menuBar() const;

    // Runs one user action. An abandoned action (AbandonAction thrown)
    // ends here and `onAbandon` brings the home screen to the front, or,
    // when the clerk gave up waiting, the screen it started from comes back.
    void dispatch(const std::function<void()>& action);
    std::function<void()> onAbandon;

    // Run by the event loop before it waits for the next key.
    std::function<void()> beforeWaitingForKey;

    // Set by the exit; the event loop ends when it is true.
    bool quitRequested = false;

    // Draws the screen as it stands, in the middle of a long action, so that
    // its progress text shows while the work runs (otherwise the screen is
    // drawn only when the action ends). Cheap enough to call for every
    // record: the first call of an action draws at once, later ones at most
    // every kRefreshInterval; the screen the action ends on is drawn anyway.
    void refresh() override;
    void drawNow() override;
    // The next refresh draws, however soon it comes.
    void drawAtNextRefresh() { nextRefresh_ = {}; }
    static constexpr std::chrono::milliseconds kRefreshInterval{50};
    // The drawing, installed by the event loop; without one (headless)
    // refresh does nothing.
    std::function<void()> presenter;

    void dropTypeAhead() override {
        if (typeAheadDropper) typeAheadDropper();
    }
    // Installed by the event loop, with the presenter.
    std::function<void()> typeAheadDropper;

    // A line of the program's own (waiting for another clerk), drawn over
    // the foot of the screen while it is not empty.
    std::string status;
    void setStatus(const std::string& text) override { status = text; }

private:
    Form* front_ = nullptr;
    std::chrono::steady_clock::time_point nextRefresh_{};
};

}  // namespace ui
