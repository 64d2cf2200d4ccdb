#pragma once
// The terminal front end on ncursesw. Constructing it takes over the
// terminal; destroying it (or a signal, or an uncaught exception) gives the
// terminal back as it was: a terminal without an alternate screen is
// cleared, so that no picture of the screens stays above the prompt.
#include <array>
#include <stdexcept>

#include "ui/Terminal.h"
#include "ui/curses/Charset.h"
#include "ui/curses/TerminalInput.h"

namespace ui {

// A terminal the screens cannot run on; what() says why, naming its TERM
// (or the TALVERO_CHARSET it cannot be drawn in).
struct TerminalRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class CursesTerminal : public Terminal {
public:
    // Throws TerminalRefused for a terminal of an unknown type or one that
    // cannot move its cursor, and for a TALVERO_CHARSET it cannot draw in. A
    // TERM the system does not describe runs as a close kin, with a line on
    // standard error saying so.
    CursesTerminal();
    ~CursesTerminal() override;
    CursesTerminal(const CursesTerminal&) = delete;
    CursesTerminal& operator=(const CursesTerminal&) = delete;

    // Keys and mouse clicks as events; Quit from the moment a signal that
    // ends the program arrived (SIGTERM, SIGHUP, SIGINT, SIGQUIT, ...) or
    // the terminal went away, which counts as SIGHUP.
    Event next() override;
    void present(const Canvas& canvas) override;
    // While long work runs without reading keys: notices a terminal that
    // went away, follows a change of the window's size and draws the
    // picture again.
    void idle();
    void discardInput() override;

    // The signal that asked us to end (SIGHUP for a terminal that went
    // away), or 0.
    static int signalReceived();
    // Leaves curses mode at once; safe to call more than once.
    static void restore();

private:
    // Takes the window's size from the terminal; whether it changed.
    bool followSize();
    // The key reader learns the sequences the terminal's description lists.
    void defineKeys();
    bool tooSmall() const;
    void paint();
    void showTooSmall();
    // Where the 80 x 25 picture sits: centred on a larger terminal; on one of
    // 24 rows its last row shows only while the status line is up.
    int top() const;
    int left() const;

    TerminalInput input_;
    int refused_ = 0;
    std::array<Glyph, 256> glyphs_{};
    Canvas last_;
    bool havePicture_ = false;
};

}  // namespace ui
