#pragma once
// The state that several subsystems share for the whole run.
#include <string>

struct SharedState {
    std::string messageText;

    bool backupDue = false;
};
