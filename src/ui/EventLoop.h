#pragma once
// The event loop of the main window and the modal loops of its dialogs.
// Headless: it talks to a Terminal, so tests replay queued events.
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "ui/Desktop.h"
#include "ui/Terminal.h"

namespace ui {

// State of an open menu: which title and which item are highlighted
// (item -1 for a title without items).
struct MenuState {
    int title = 0;
    int item = 0;
};

class EventLoop {
public:
    // Installs itself as the desktop's presenter, so that a long action can
    // have the screen drawn while it runs (Desktop::refresh).
    EventLoop(Desktop& desktop, Terminal& terminal);
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;
    // Runs until the desktop's quitRequested is set or the terminal quits.
    void run();
    // Handles one event (used by run and by tests).
    void handle(const Event& event);
    void redraw();

    bool menuOpen() const { return menuOpen_; }
    const MenuState& menuState() const { return menu_; }
    // The picture last drawn by redraw().
    const Canvas& canvas() const { return canvas_; }

private:
    void openMenu(int title);
    void handleMenu(const Event& event);
    void moveItem(int step);
    void pick();
    void handleClick(const Event& event);
    void handleWheel(const Event& event);
    void handleFormKey(Form& form, const Event& event);

    Desktop& desktop_;
    Terminal& terminal_;
    bool menuOpen_ = false;
    MenuState menu_;
    Canvas canvas_;
};

// Message and input boxes drawn over the desktop, each running a nested
// loop on the terminal until it is answered. A Quit from the terminal
// answers Cancel.
class ModalDialogs : public platform::Dialogs {
public:
    ModalDialogs(Desktop& desktop, Terminal& terminal);
    bool message(const std::string& text, const std::string& title, bool okCancel) override;
    std::string input(const std::string& prompt) override;
    bool retry(const std::string& text, const std::string& title) override;

    // Longest line of a box's text; longer lines wrap.
    static constexpr int kTextWidth = 76;

private:
    // A box with one or two buttons, each answered by Enter on it, a click
    // or its key letter; Esc (or a Quit) answers the last. Whether the first
    // was pressed.
    struct Button {
        std::string label;
        char key;
    };
    bool ask(const std::string& text, const std::string& title, const std::vector<Button>& buttons);

    Desktop& desktop_;
    Terminal& terminal_;
};

}  // namespace ui
