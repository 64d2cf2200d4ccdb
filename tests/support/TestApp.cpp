/*
 * Hands the App the caller's dialogs, or the scripted ones when none are given.
 */
#include "support/TestApp.h"

TestApp::TestApp(const std::string& today, platform::Dialogs* answering, const std::filesystem::path& dataDir)
    : TestMachine(today, dataDir),
      app(services, desktop, answering != nullptr ? *answering : static_cast<platform::Dialogs&>(dialogs)) {}
