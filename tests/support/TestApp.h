#pragma once
// A fresh App over its own temporary data directory, with a fixed clock,
// a printer that writes to a file and scripted dialogs (or dialogs of the
// test's own).
#include <string>

#include "shell/App.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMachine.h"

struct TestApp : TestMachine {
    // `answering`: dialogs to use instead of the scripted ones; `dataDir`:
    // a data directory of the test's own instead of a fresh one.
    explicit TestApp(const std::string& today = "06-14-1995", platform::Dialogs* answering = nullptr,
                     const std::filesystem::path& dataDir = {});

    ScriptedDialogs dialogs;
    App app;
};
