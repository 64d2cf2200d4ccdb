/*
 * Stops a test build when guarded code is reached with the data lock in the wrong state.
 * LockFreeDialogs makes that check before each box, then passes the call unchanged to the dialogs
 * it wraps.
 */
#include "store/LockChecks.h"

#include <cstdio>
#include <cstdlib>

namespace {

void require([[maybe_unused]] bool held, [[maybe_unused]] const platform::FileSystem& files,
             [[maybe_unused]] const char* what) {
#ifdef TALVERO_LOCK_CHECKS
    if (files.holdsLock() == held) return;
    // The text names the actual state, the opposite of the one required. Abort cannot be caught,
    // so no handler further up can hide the mistake.
    std::fprintf(stderr, "talvero: %s while the data lock is %s\n", what, held ? "not held" : "held");
    std::abort();
#endif
}

}  // namespace

void requireNoLockHeld(const platform::FileSystem& files, const char* what) { require(false, files, what); }

void requireLockHeld(const platform::FileSystem& files, const char* what) { require(true, files, what); }

bool LockFreeDialogs::message(const std::string& text, const std::string& title, bool okCancel) {
    // The joined text is a temporary that lives until the call ends, long enough for require to
    // print it.
    requireNoLockHeld(files_, ("the box \"" + text + "\" shown").c_str());
    return shown_.message(text, title, okCancel);
}

std::string LockFreeDialogs::input(const std::string& prompt) {
    requireNoLockHeld(files_, ("the input box \"" + prompt + "\" shown").c_str());
    return shown_.input(prompt);
}

bool LockFreeDialogs::retry(const std::string& text, const std::string& title) {
    requireNoLockHeld(files_, ("the question \"" + text + "\" asked").c_str());
    return shown_.retry(text, title);
}
