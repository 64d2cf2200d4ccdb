// A data directory this run cannot write (a read-only file system, a folder
// the clerk may not write) is read as any other; a writing action there
// fails before it writes anything, naming the file it writes first and why.
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "store/OtherAccount.h"
#include "store/WritingActions.h"

namespace {

using namespace writing;

// The message boxes shown since `from`, one a line (the questions of a
// screen, such as a room number, are no message).
std::string boxesSince(const Rig& r, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < r.dialogs.shown.size(); ++i)
        if (r.dialogs.shown[i].kind == "message") out += r.dialogs.shown[i].text + "\n";
    return out;
}

// In a fresh run over `dataDir`: the screen made ready without a box, then
// the action shows `wanted`; "" when both held.
std::string actShowing(const Action& a, const fs::path& dataDir, const fs::path& diskDir, const std::string& wanted) {
    Rig r(a.today, dataDir, diskDir);
    a.prepare(r);
    if (const std::string boxes = boxesSince(r, 0); !boxes.empty()) return "getting ready showed: " + boxes;
    const std::size_t shown = r.dialogs.shown.size();
    a.act(r);
    const std::string boxes = boxesSince(r, shown);
    return boxes.find(wanted + "\n") != std::string::npos ? "" : "wanted \"" + wanted + "\", shown: " + boxes;
}

// "PROPARAY.DAT" of "PROPARAY.DAT - hard drive.".
std::string fileWrittenFirst(const Action& a) {
    const std::string& where = writtenFirst().at(a.name);
    return where.substr(0, where.find(' '));
}

std::string refusedText(const std::string& file) {
    return "Error  70.   Your last command did not complete.  Return to screen through the OPTIONS menu and repeat the "
           "process.  Access to " +
           file + " was refused.";
}

// How a child process is given the folder (a read-only mount, another
// account); nullopt when it cannot be.
using InChild = std::optional<std::string> (*)(const fs::path&, const std::function<std::string(const fs::path&)>&);

// The action, in a fresh run over the folder as `inChild` gives it, with or
// without a lock file there, shows `wanted` and changes no file. The lock
// file is root's, and so only readable to another account.
void expectShownAndNothingChanged(const Action& a, InChild inChild, const std::string& wanted) {
    for (const bool lockFile : {false, true}) {
        SCOPED_TRACE(lockFile ? "with TALVERO.LCK" : "without TALVERO.LCK");
        Rig r(a.today, a.files);
        if (lockFile) std::ofstream(r.t.dir.path() / "TALVERO.LCK");
        const Files before = r.files();
        const fs::path disk = r.disk.path();
        // The drive stays readable to another account: a restore reads it.
        fs::permissions(disk, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
        const auto report = inChild(r.t.dir.path(), [&](const fs::path& dir) {
            // Another account owns the folder now, and may not write it (a
            // read-only mount keeps its modes).
            std::error_code ignored;
            fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec, ignored);
            return actShowing(a, dir, disk, wanted);
        });
        fs::permissions(r.t.dir.path(), fs::perms::owner_all);
        if (!report) GTEST_SKIP() << "the child process could not be given the folder here";
        EXPECT_EQ(*report, "");
        EXPECT_TRUE(sameFiles(before, r.files()));
    }
}

class ReadOnlyFolder : public ::testing::TestWithParam<Action> {};

// Every action that writes the data directory, started in a read-only mount.
TEST_P(ReadOnlyFolder, AWriteOnAReadOnlyMountNamesTheFileWrittenFirst) {
    const Action& a = GetParam();
    expectShownAndNothingChanged(
        a, onReadOnlyMount,
        "I/O error writing " + writtenFirst().at(a.name) + "  Record error and contact technical support.");
}

// The same as an account that may read the folder but not write it.
TEST_P(ReadOnlyFolder, AWriteInAFolderTheClerkMayNotWriteIsRefusedForTheFileWrittenFirst) {
    const Action& a = GetParam();
    expectShownAndNothingChanged(a, inDirWithoutRoot, refusedText(fileWrittenFirst(a)));
}

// The actions that write the data directory and need no change to get ready.
std::vector<Action> writingTheDataDirectory() {
    std::vector<Action> out;
    for (Action& a : actions()) {
        const bool ready = a.name != "BookingSaveExtendingTheBooking";  // its first save gets it ready
        const bool dataDir = !writtenFirst().at(a.name).ends_with("floppy drive.");
        if (ready && dataDir) out.push_back(std::move(a));
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Actions, ReadOnlyFolder, ::testing::ValuesIn(writingTheDataDirectory()),
                         [](const auto& info) { return info.param.name; });

// A backup reads the folder and writes only the drive's.
TEST(ReadOnlyFolderBackup, IsMadeFromAReadOnlyMount) {
    for (const Action& a : actions()) {
        if (a.name != "BackupOverOlderCopies") continue;
        Rig r(a.today, a.files);
        const fs::path disk = r.disk.path();
        const auto report = onReadOnlyMount(r.t.dir.path(), [&](const fs::path& dir) {
            Rig clerk(a.today, dir, disk);
            a.prepare(clerk);
            a.act(clerk);
            return boxesSince(clerk, 0);
        });
        if (!report) GTEST_SKIP() << "no mount of its own here";
        EXPECT_EQ(*report, "");
        const Files after = r.files();
        for (const std::string name : {"EVENT.DAT", "BOOKING.DAT", "PROPARAY.DAT"})
            EXPECT_EQ(bytesOr(after, "a:" + name), bytesOr(a.files, name)) << name;
    }
}

// With the lock file there but no booking file yet, the booking screen
// reads the folder as it is, makes nothing, and a save is refused for the
// file it writes first.
TEST(ReadOnlyFolderBooking, AMissingRecordFileIsReadAsEmptyNotMade) {
    const Action save = [] {
        for (Action& a : actions())
            if (a.name == "BookingSaveNewBooking") return a;
        return Action{};
    }();
    ASSERT_FALSE(save.name.empty());
    Files files;
    for (const std::string name : {"ROOMDSCR.DAT", "PROPARAY.DAT"}) files[name] = save.files.at(name);
    Rig r(save.today, files);
    std::ofstream(r.t.dir.path() / "TALVERO.LCK");
    fs::permissions(r.t.dir.path() / "TALVERO.LCK", fs::perms::all);
    const fs::path disk = r.disk.path();
    const auto report = inDirWithoutRoot(r.t.dir.path(), [&](const fs::path& dir) {
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        return actShowing(save, dir, disk, refusedText("EVENT.DAT"));
    });
    fs::permissions(r.t.dir.path(), fs::perms::owner_all);
    if (!report) GTEST_SKIP() << "no second account here";
    EXPECT_EQ(*report, "");
    for (const std::string name : {"BOOKING.DAT", "EVENT.DAT", "ROOMSCHD.DAT"})
        EXPECT_FALSE(fs::exists(r.t.dir.path() / name)) << name;
}

}  // namespace
