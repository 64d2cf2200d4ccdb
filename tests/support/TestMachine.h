#pragma once
// What a headless App runs on: its own temporary data directory, a fixed
// clock, a printer that writes to a file, no drives and an empty desktop.
// Free of the test framework, so the fuzz targets and the benchmark build
// on it too.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/Faults.h"
#include "platform/FileSystem.h"
#include "platform/Printer.h"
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

// The bytes of a file ("" when it is missing), and a file made to hold
// exactly `bytes`.
std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);

struct TestMachine {
    // `dataDir`: a data directory of the caller's own; else a fresh one,
    // removed with the machine. `printed`: the file the printer appends to,
    // printer.out in the data directory unless given.
    explicit TestMachine(const std::string& today, const std::filesystem::path& dataDir = {},
                         const std::filesystem::path& printed = {});
    TestMachine(const TestMachine&) = delete;
    TestMachine& operator=(const TestMachine&) = delete;

    std::optional<TempDir> fresh;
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

    // Bytes of a file in the data directory ("" when missing).
    std::string fileBytes(const std::string& name) const;
    bool exists(const std::string& name) const;
    void writeFile(const std::string& name, const std::string& bytes) const;
    // What has been printed so far.
    std::string printed() const;
    // Runs a handler the way the event loop does (abandon caught there).
    void act(const std::function<void()>& action) { desktop.dispatch(action); }
};
