#pragma once
// Which terminal description the screens run on. A TERM that this system
// has no description of (a new terminal emulator on a minimal install)
// gets a close kin that it has; one that cannot move the cursor is no use.
#include <string>

namespace ui {

struct TerminalChoice {
    // The description to use; empty when neither TERM nor a kin is known.
    std::string chosen;
    // Whether the chosen description can put the cursor anywhere.
    bool canAddress = false;
};

TerminalChoice chooseTerminal(const std::string& term);

}  // namespace ui
