/*
 * Tries before it looks at the clock, so at least one attempt is made, and measures by
 * steady_clock, which changes to the system time do not move.
 */
#include "cli/LockWait.h"

#include <chrono>
#include <thread>

namespace cli {

bool waitForTheLock(const std::function<bool()>& attempt) {
    const auto giveUp = std::chrono::steady_clock::now() + kLockWait;
    while (!attempt()) {
        if (std::chrono::steady_clock::now() >= giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

}  // namespace cli
