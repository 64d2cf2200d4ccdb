#pragma once
// A command waits a while for a clerk who holds the exclusive lock, rather
// than failing at once while a save is being written.
#include <chrono>
#include <functional>

namespace cli {

// How long a command waits for a clerk who holds the exclusive lock.
constexpr std::chrono::seconds kLockWait{10};

// Runs `attempt` every tenth of a second until it succeeds or kLockWait has
// passed; false when it never did.
bool waitForTheLock(const std::function<bool()>& attempt);

}  // namespace cli
