#pragma once
// The event loop of the main window and the modal loops of its dialogs.
// Headless: it talks to a Terminal, so tests replay queued events.
#include "ui/Desktop.h"
#include "ui/Dialogs.h"
#include "ui/Terminal.h"

namespace ui {

// State of an open menu: which title and which item are highlighted.
struct MenuState {
    int title = 0;
    int item = 0;
};

class EventLoop {
public:
    EventLoop(Desktop& desktop, Terminal& terminal);
    // Runs until the desktop's quitRequested is set or the terminal quits.
    void run();
    // Handles one event (used by run and by tests).
    void handle(const Event& event);
    void redraw();

private:
    Desktop& desktop_;
    Terminal& terminal_;
    bool menuOpen_ = false;
    MenuState menu_;
};

// Message and input boxes drawn over the desktop, each running a nested
// loop on the terminal until it is answered.
class ModalDialogs : public Dialogs {
public:
    ModalDialogs(Desktop& desktop, Terminal& terminal);
    bool message(const std::string& text, const std::string& title, bool okCancel) override;
    std::string input(const std::string& prompt) override;

private:
    Desktop& desktop_;
    Terminal& terminal_;
};

}  // namespace ui
