#pragma once
// The boxes as the code below the screens reaches them. Nobody may be kept
// waiting for a clerk's answer while this clerk holds the data lock: the
// locked part of an action ends first, then its box is shown. The test
// build makes a box, or a wait for a key, under the lock end the program
// loudly, so that every test checks it.
#include <string>

#include "platform/Dialogs.h"
#include "platform/FileSystem.h"

// Ends the program with `what` when this run holds the data lock (test
// build only; elsewhere they do nothing), or when it does not.
void requireNoLockHeld(const platform::FileSystem& files, const char* what);
void requireLockHeld(const platform::FileSystem& files, const char* what);

class LockFreeDialogs : public platform::Dialogs {
public:
    LockFreeDialogs(const platform::FileSystem& files, platform::Dialogs& shown) : files_(files), shown_(shown) {}

    bool message(const std::string& text, const std::string& title, bool okCancel) override;
    std::string input(const std::string& prompt) override;
    bool retry(const std::string& text, const std::string& title) override;

private:
    const platform::FileSystem& files_;
    platform::Dialogs& shown_;
};
