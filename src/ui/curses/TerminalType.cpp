#include "ui/curses/TerminalType.h"

#include <term.h>
#include <unistd.h>

namespace ui {

namespace {

// Most emulators without a description of their own speak xterm's language.
constexpr const char* kKin[] = {"xterm-256color", "xterm"};

// Whether the system describes `name`; looks it up without touching the
// terminal.
bool described(const std::string& name, bool& canAddress) {
    int status = 0;
    if (name.empty() || setupterm(name.c_str(), STDOUT_FILENO, &status) != 0) return false;
    const char* move = tigetstr("cup");
    canAddress = move != nullptr && move != reinterpret_cast<const char*>(-1);
    del_curterm(cur_term);
    return true;
}

}  // namespace

TerminalChoice chooseTerminal(const std::string& term) {
    TerminalChoice choice;
    if (described(term, choice.canAddress)) {
        choice.chosen = term;
        return choice;
    }
    // A TERM that is not set names no terminal at all: no kin for it.
    if (term.empty()) return choice;
    for (const char* kin : kKin) {
        if (described(kin, choice.canAddress)) {
            choice.chosen = kin;
            return choice;
        }
    }
    return choice;
}

}  // namespace ui
