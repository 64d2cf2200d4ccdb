#pragma once
// The user actions that write data, each with the files it starts from and
// the screen as the user has it, for the tests that disturb them: a failure
// at each file operation, a crash at each change on disk.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/AnsweringDialogs.h"
#include "support/TestApp.h"
#include "ui/Controls.h"

namespace writing {

namespace fs = std::filesystem;

// Bytes by file: "EVENT.DAT" in the data directory, "a:EVENT.DAT" on drive a.
using Files = std::map<std::string, std::string>;

// One fresh run: the files of an action on disk and the app over them.
struct Rig {
    AnsweringDialogs dialogs;
    TestApp t;
    App& app = t.app;
    std::optional<TempDir> freshDisk;
    struct Disk {
        fs::path where;
        const fs::path& path() const { return where; }
    } disk;
    bool abandoned = false;

    // A fresh data directory and disk holding `files`.
    Rig(const std::string& today, const Files& files);
    // A new run over a data directory and disk as they are.
    Rig(const std::string& today, const fs::path& dataDir, const fs::path& diskDir);
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    static bool onDisk(const std::string& name) { return name.rfind("a:", 0) == 0; }
    static std::string plain(const std::string& name) { return onDisk(name) ? name.substr(2) : name; }
    fs::path dirOf(const std::string& name) const { return onDisk(name) ? disk.path() : t.dir.path(); }

    Files files() const;
    // The start of a run, and then the first use of drive a, where a
    // backup's journal is rolled back.
    void start();

private:
    void watchAbandon();
};

// A record file holds whole records; a property file whole quoted lines.
void expectWhole(const Files& files);
std::string bytesOr(const Files& files, const std::string& name);
// Names the files that differ and where, rather than printing them all.
::testing::AssertionResult sameFiles(const Files& want, const Files& got);

struct Action {
    std::string name;
    Files files;                        // at the start, data directory and drive a
    std::function<void(Rig&)> prepare;  // the screen as the user has it before acting
    std::function<void(Rig&)> act;      // the action itself
    std::set<std::string> touches;      // the files it may change
    // What the screens and flags say afterwards; `done`: not abandoned.
    std::function<void(Rig&, bool done)> after = [](Rig&, bool) {};
    std::string today = "06-14-1995";
};

inline void PrintTo(const Action& a, std::ostream* os) { *os << a.name; }

std::vector<Action> actions();
// The file each action writes first, as the message names it: "EVENT.DAT - hard drive.".
const std::map<std::string, std::string>& writtenFirst();

// Picks a combo box entry by its text.
void pick(ui::ComboBox& combo, const std::string& entry);
// The booking screen filled in for SMITH JB, 09:00a to 10:00a on `date`,
// and a room found for eight.
void findRoom(Rig& r, const std::string& date);

}  // namespace writing
