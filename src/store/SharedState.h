#pragma once
// What several subsystems keep between actions for the whole run.

struct SharedState {
    // Something was written since the last backup: the exit reminds.
    bool backupDue = false;
};
