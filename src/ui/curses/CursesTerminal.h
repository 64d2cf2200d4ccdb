#pragma once
// The terminal front end on ncursesw. Constructing it takes over the
// terminal; destroying it (or a signal, or an uncaught exception) gives the
// terminal back as it was.
#include "ui/Terminal.h"

namespace ui {

class CursesTerminal : public Terminal {
public:
    // Throws std::runtime_error when standard input is not a usable terminal.
    CursesTerminal();
    ~CursesTerminal() override;
    CursesTerminal(const CursesTerminal&) = delete;
    CursesTerminal& operator=(const CursesTerminal&) = delete;

    // Keys and mouse clicks as events; Quit from the moment SIGTERM, SIGHUP
    // or SIGINT arrived.
    Event next() override;
    void present(const Canvas& canvas) override;
    void discardInput() override;

    // The signal that asked us to end, or 0.
    static int signalReceived();
    // Leaves curses mode at once; safe to call more than once.
    static void restore();

private:
    bool tooSmall() const;
    void paint();
    void showTooSmall();

    Canvas last_;
    bool havePicture_ = false;
};

}  // namespace ui
