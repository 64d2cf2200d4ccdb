#pragma once
// A fresh App over its own temporary data directory, with a fixed clock,
// a printer that writes to a file and scripted dialogs (or dialogs of the
// test's own).
#include <string>

#include "App.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMachine.h"

struct TestApp : TestMachine {
    // `answering`: dialogs to use instead of the scripted ones.
    explicit TestApp(const std::string& today = "06-14-1995", ui::Dialogs* answering = nullptr);

    ScriptedDialogs dialogs;
    App app;
};
