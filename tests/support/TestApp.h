#pragma once
// A fresh App over its own temporary data directory, with a fixed clock,
// a printer that writes to a file and scripted dialogs (or dialogs of the
// test's own).
#include <filesystem>
#include <string>

#include "App.h"
#include "platform/Clock.h"
#include "platform/Faults.h"
#include "platform/FileSystem.h"
#include "platform/Printer.h"
#include "support/ScriptedDialogs.h"
#include "ui/Desktop.h"

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct TestApp {
    // `answering`: dialogs to use instead of the scripted ones; `dataDir`:
    // a data directory of the test's own instead of a fresh one.
    explicit TestApp(const std::string& today = "06-14-1995", ui::Dialogs* answering = nullptr,
                     const std::filesystem::path& dataDir = {});

    TempDir fresh;
    struct Dir {
        std::filesystem::path where;
        const std::filesystem::path& path() const { return where; }
    } dir;
    platform::Faults faults;
    platform::FileSystem files;
    platform::FixedClock clock;
    platform::FilePrinter printer;
    platform::Services services;
    ui::Desktop desktop;
    ScriptedDialogs dialogs;
    App app;

    // Bytes of a file in the data directory ("" when missing).
    std::string fileBytes(const std::string& name) const;
    bool exists(const std::string& name) const;
    void writeFile(const std::string& name, const std::string& bytes) const;
    // What has been printed so far.
    std::string printed() const;
    // Runs a handler the way the event loop does (abandon caught there).
    void act(const std::function<void()>& action) { desktop.dispatch(action); }
};
