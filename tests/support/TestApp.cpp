#include "support/TestApp.h"

TestApp::TestApp(const std::string& today, ui::Dialogs* answering)
    : TestMachine(today),
      app(services, desktop, answering != nullptr ? *answering : static_cast<ui::Dialogs&>(dialogs)) {}
