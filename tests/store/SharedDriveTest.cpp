// A data directory and a drive folder that others can write: what anyone
// may plant there (journals naming other files, links, pipes, directories,
// devices, huge files, junk named like a commit's leftovers, a lock file
// removed) never makes the program read, write or remove anything but its
// own regular files, and never hangs it.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "check/Check.h"
#include "platform/ErrorCodes.h"
#include "platform/FileSystem.h"
#include "platform/Journal.h"
#include "platform/OwnFiles.h"
#include "platform/Printer.h"
#include "shell/MainMenu.h"
#include "shell/Shell.h"
#include "store/DataFiles.h"
#include "store/FailureCode.h"
#include "store/OtherAccount.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using platform::Journal;
using platform::JournalEntry;

const std::string kForeign =
    "TALVERO.JNL names files that are not this program's, and it has not been used.  "
    "Nothing more will be changed.  Contact Technical Support.";

std::string checkOutput(const fs::path& dir, int& status) {
    std::ostringstream out, err;
    status = check::runCheck(dir, false, out, err);
    return out.str() + err.str();
}

// A clerk's private files beside the share, and the share with its data.
struct Share : ::testing::Test {
    TempDir home;
    TestApp t;
    App& app = t.app;
    const fs::path secret = home.path() / "secret.txt";
    const std::string events = std::string(43, 'e');

    void SetUp() override {
        writeBytes(secret, "the clerk's own words");
        ::chmod(secret.c_str(), 0600);
        t.writeFile("EVENT.DAT", events);
    }
    void plantJournal(const Journal& journal) { t.writeFile("TALVERO.JNL", platform::encodeJournal(journal)); }
};

JournalEntry patched(const std::string& name, std::uint64_t length, std::uint64_t offset = 0) {
    return JournalEntry{.existed = true, .name = name, .length = length, .originals = {{offset, "planted"}}};
}

JournalEntry replaced(const std::string& name, bool existed) {
    return JournalEntry{.kind = JournalEntry::Kind::Replaced, .existed = existed, .name = name};
}

// Journals with good checksums that name what is not the program's, or
// bounds its files cannot reach: not applied, the clerk told, nothing
// written, the journal kept for whoever looks into it, and check says so.
TEST_F(Share, APlantedJournalIsNotApplied) {
    const std::string target = secret.string();
    const std::string up = "../" + home.path().filename().string() + "/secret.txt";
    struct Case {
        const char* name;
        Journal journal;
    } cases[] = {
        {"an absolute name", {{patched(target, 0)}, false}},
        {"a name that climbs out", {{patched(up, 0)}, false}},
        {"a name that did not exist",
         {{JournalEntry{.existed = false, .name = "NOTES.TXT", .length = 0, .originals = {{0, "planted"}}}}, false}},
        {"a replaced file not of the program", {{replaced("BUDGET.XLS", true)}, false}},
        {"a huge length", {{patched("EVENT.DAT", std::uint64_t{1} << 40)}, false}},
        {"a huge offset", {{patched("EVENT.DAT", 43, std::uint64_t{1} << 40)}, false}},
        {"a NUL in a name", {{patched(std::string("EVENT.DAT\0x", 11), 43)}, false}},
        {"a name of the program's in another case", {{patched("event.dat", 43)}, false}},
        {"a name on a drive", {{patched("A:\\EVENT.DAT", 43)}, false}},
    };
    writeBytes(home.path() / "NOTES.TXT", "notes");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plantJournal(c.journal);
        t.dialogs.expect(kForeign, "WARNING", true);
        t.act([&] { Mdir001_Load(app); });
        EXPECT_TRUE(t.dialogs.done());
        EXPECT_EQ(readBytes(secret), "the clerk's own words");
        EXPECT_EQ(t.fileBytes("EVENT.DAT"), events);
        EXPECT_TRUE(t.exists("TALVERO.JNL"));
        int status = 0;
        const std::string said = checkOutput(t.dir.path(), status);
        EXPECT_EQ(status, check::kProblemsFound);
        EXPECT_NE(said.find("TALVERO.JNL: the journal names files that are not this program's"), std::string::npos)
            << said;
    }
    EXPECT_EQ(readBytes(home.path() / "NOTES.TXT"), "notes");
}

// The program's own name, but a link to the clerk's file: the rollback
// refuses to write through it and keeps the journal.
// The platform trusts a journal for the files the store keeps, no more and
// no fewer: the two lists are kept apart by the layers, so they are held
// together here.
TEST(OwnFiles, AreTheStoresDataFilesAndTheirCopies) {
    std::vector<std::string> drive;
    std::vector<std::string> dataDir;
    for (const DataFile& file : kDataFiles) drive.push_back(file.name);
    dataDir = drive;
    for (const DataFile& file : kDataFiles) dataDir.push_back(file.copyName);
    std::sort(drive.begin(), drive.end());
    std::sort(dataDir.begin(), dataDir.end());
    std::vector<std::string> ownDrive = platform::ownFiles(false);
    std::vector<std::string> ownDataDir = platform::ownFiles(true);
    std::sort(ownDrive.begin(), ownDrive.end());
    std::sort(ownDataDir.begin(), ownDataDir.end());
    EXPECT_EQ(ownDrive, drive);
    EXPECT_EQ(ownDataDir, dataDir);
}

TEST_F(Share, AJournalIsNeverAppliedThroughALink) {
    fs::remove(t.dir.path() / "EVENT.DAT");
    fs::create_symlink(secret, t.dir.path() / "EVENT.DAT");
    plantJournal({{patched("EVENT.DAT", 0)}, false});
    t.dialogs.expect(
        "The data files could not be put back as they were before an interrupted action.  "
        "Nothing more will be changed.  Contact Technical Support.",
        "WARNING", true);
    t.act([&] { Mdir001_Load(app); });
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(readBytes(secret), "the clerk's own words");
    EXPECT_TRUE(t.exists("TALVERO.JNL"));
}

// Each kind of entry that is not a regular file, under each name the
// program uses: refused with a message naming it, never followed, never
// waited on; check agrees.
TEST_F(Share, NoLinkPipeDirectoryOrDeviceIsUsedAsAFile) {
    struct Kind {
        const char* name;
        std::function<bool(const fs::path&)> make;  // false: cannot be made here
        int code = platform::kNotRegularFile;
        const char* said = " is not a regular file";
    };
    const Kind kinds[] = {
        {"a link to the clerk's file",
         [&](const fs::path& p) {
             fs::create_symlink(secret, p);
             return true;
         }},
        {"a pipe", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0666) == 0; }},
        {"a directory", [](const fs::path& p) { return fs::create_directory(p); }},
        {"a device", [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0; }},
        // Made by the clerk here; another account can where the kernel does
        // not protect hard links.
        {"another name of the clerk's file",
         [&](const fs::path& p) {
             std::error_code ec;
             fs::create_hard_link(secret, p, ec);
             return !ec;
         },
         platform::kHardLinked, " has other names (hard links)"},
    };
    // What the program does with each name: read a record file, write one,
    // copy a file to its safety copy, lock, recover.
    auto readEvents = [&] {
        std::string bytes;
        t.files.openRecords("EVENT.DAT", 43, false)->read(1, bytes);
    };
    auto writeBooking = [&] { t.files.openRecords("BOOKING.DAT", 63, true)->write(1, std::string(63, 'b')); };
    auto copyEvents = [&] { t.files.copyFile("EVENT.DAT", "EVENT.TMP"); };
    auto refreshCopy = [&] { t.files.copyFile("EVENT.DAT", "EVENT.TMP", platform::FileSystem::CopyWay::InPlace); };
    auto lock = [&] { t.files.tryLock(platform::LockMode::Shared); };
    auto recover = [&] {
        t.files.tryLock(platform::LockMode::Exclusive);
        t.files.recover();
    };
    // What check makes of each: unreadable data (2), a problem (1), or it
    // does not look at that name (0).
    struct Name {
        const char* entry;
        std::function<void()> use;
        int checkStatus;
    } names[] = {
        {"EVENT.DAT", readEvents, check::kUnreadable},
        {"BOOKING.DAT", writeBooking, check::kUnreadable},
        {"EVENT.TMP", copyEvents, 0},
        {"EVENT.TMP", refreshCopy, 0},
        {"EVENT.TMP.new", copyEvents, 0},
        {"TALVERO.LCK", lock, 0},
        {"TALVERO.JNL", recover, check::kProblemsFound},
    };
    for (const Kind& kind : kinds) {
        for (const Name& name : names) {
            SCOPED_TRACE(std::string(kind.name) + " as " + name.entry);
            const fs::path entry = t.dir.path() / name.entry;
            fs::remove(entry);
            if (!kind.make(entry)) continue;
            // A staged copy's name is only removed, whatever file it names.
            const bool removedOnly = kind.code == platform::kHardLinked && std::string(name.entry) == "EVENT.TMP.new";
            EXPECT_EQ(failureCode(name.use), removedOnly ? 0 : kind.code);
            t.files.tryLock(platform::LockMode::None);
            EXPECT_EQ(readBytes(secret), "the clerk's own words");
            for (const auto& file : fs::directory_iterator(t.dir.path())) {
                if (file.is_regular_file() && !file.is_symlink() && file.path() != entry) {
                    EXPECT_EQ(readBytes(file.path()).find("clerk's own"), std::string::npos) << file.path();
                }
            }
            if (name.checkStatus != 0) {
                int status = 0;
                const std::string said = checkOutput(t.dir.path(), status);
                EXPECT_EQ(status, name.checkStatus);
                EXPECT_NE(said.find(std::string(name.entry) + kind.said), std::string::npos) << said;
            }
            fs::remove_all(entry);
            t.writeFile("EVENT.DAT", events);
        }
    }
}

// A data file with another name, as the screens see it: named, and left
// alone, the clerk's file unchanged.
TEST_F(Share, AHardLinkedDataFileIsNamedAndNotUsed) {
    std::error_code ec;
    fs::create_hard_link(secret, t.dir.path() / "PROPARAY.DAT", ec);
    if (ec) GTEST_SKIP() << "no hard links here";
    t.dialogs.expect("PROPARAY.DAT has other names (hard links), and it has not been used.  Contact Technical Support.",
                     "WARNING", true);
    t.act([&] { mnuEtProps_Click(app); });
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(readBytes(secret), "the clerk's own words");
}

// The data directory is opened once: renamed, swapped for a link to the
// clerk's private folder, or removed under a running program, it changes
// where nothing goes.
TEST_F(Share, TheDataDirectoryIsTheOneOpenedAtTheStart) {
    const fs::path privateDir = home.path() / "private";
    fs::create_directory(privateDir);
    const fs::path shared = t.dir.path();
    const fs::path moved = home.path() / "data.orig";
    auto saveAList = [&](const std::string& property) {
        t.act([&] { mnuEtProps_Click(app); });
        app.propertyListScreen.newProperty.setText(property);
        t.act([&] { app.propertyListScreen.cmdAdd.onClick(); });
    };
    t.writeFile("PROPARAY.DAT", "");
    t.act([&] { Mdir001_Load(app); });

    saveAList("Catering");
    fs::rename(shared, moved);
    fs::create_directory_symlink(privateDir, shared);
    t.act([&] { app.propertyListScreen.cmdSave.onClick(); });
    EXPECT_EQ(readBytes(moved / "PROPARAY.DAT"), "\"Catering            \"\r\n");
    EXPECT_TRUE(fs::is_empty(privateDir)) << "nothing lands in the folder the name now leads to";

    // Gone: the clerk is told, and nothing is written anywhere.
    saveAList("Projector");
    fs::remove_all(moved);
    t.dialogs.expect(
        "Error  76.   Your last command did not complete.  Return to screen through the OPTIONS menu and "
        "repeat the process.\r\nThe data directory " +
            shared.string() + " was removed while the program ran: nothing was written anywhere else.",
        "WARNING", true);
    t.act([&] { app.propertyListScreen.cmdSave.onClick(); });
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_TRUE(fs::is_empty(privateDir));
    fs::remove(shared);
    fs::create_directory(shared);
}

// The printout file is opened without following a link, and used only when
// it is a file of the clerk's own with no other name, or a device; anything
// else is the printer's fault, saying why, at once.
TEST_F(Share, ThePrintoutFileIsTheClerksOwnOrADevice) {
    const fs::path printout = t.dir.path() / "printer.out";
    struct Case {
        const char* name;
        std::function<bool()> plant;  // false: cannot be made here
        const char* why;              // "": printed
    } cases[] = {
        {"a link to the clerk's file",
         [&] {
             fs::create_symlink(secret, printout);
             return true;
         },
         "printer.out is a symbolic link: nothing is printed through one."},
        {"a pipe nobody reads", [&] { return ::mkfifo(printout.c_str(), 0666) == 0; },
         "printer.out is a pipe that nobody reads."},
        {"another name of the clerk's file",
         [&] {
             std::error_code ec;
             fs::create_hard_link(secret, printout, ec);
             return !ec;
         },
         "printer.out has other names (hard links)."},
        {"another account's file",
         [&] {
             ::chmod(t.dir.path().c_str(), 0777);
             const auto report = inDirWithoutRoot(t.dir.path(), [](const fs::path& dir) -> std::string {
                 writeBytes(dir / "printer.out", "");
                 ::chmod((dir / "printer.out").c_str(), 0666);
                 return "";
             });
             return report && report->empty();
         },
         "printer.out belongs to another account."},
        {"a file of the clerk's own",
         [&] {
             writeBytes(printout, "");
             return true;
         },
         ""},
    };
    platform::Faults faults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(printout);
        if (!c.plant()) continue;
        platform::FilePrinter printer(printout, faults);
        std::string detail;
        try {
            printer.print("`touch X`\r\n");
        } catch (const platform::Failure& failure) {
            EXPECT_EQ(failure.code, platform::kDeviceFault);
            detail = failure.detail;
        }
        EXPECT_EQ(detail, c.why);
        EXPECT_EQ(readBytes(secret), "the clerk's own words");
        if (*c.why == '\0') {
            EXPECT_EQ(readBytes(printout), "`touch X`\r\n");
        }
    }
    platform::FilePrinter device("/dev/null", faults);
    EXPECT_NO_THROW(device.print("x\r\n"));
}

// A sparse file of gigabytes is refused before a byte of it is read.
TEST_F(Share, AHugeFileIsRefusedNotRead) {
    const fs::path booking = t.dir.path() / "BOOKING.DAT";
    writeBytes(booking, "");
    ASSERT_EQ(::truncate(booking.c_str(), off_t{3} << 30), 0);
    std::string bytes;
    EXPECT_EQ(failureCode([&] { t.files.openRecords("BOOKING.DAT", 63, false)->read(1, bytes); }),
              platform::kFileTooLarge);
    int status = 0;
    EXPECT_NE(checkOutput(t.dir.path(), status).find("BOOKING.DAT is larger than a data file can be"),
              std::string::npos);
    EXPECT_EQ(status, check::kUnreadable);
}

// Junk named like a commit's leftovers, in the data directory and on a
// drive, and a directory named like a staged copy: left alone, and the
// program goes on.
TEST_F(Share, OnlyTheProgramsOwnLeftoversAreRemoved) {
    TempDir drive;
    t.files.setDrive('a', drive.path());
    const std::vector<std::string> junk{"MYNOTES.TXT.old", "BUDGET.XLS.new", "REPORT.DOC.old"};
    for (const fs::path& dir : {t.dir.path(), drive.path()}) {
        for (const std::string& name : junk) writeBytes(dir / name, name);
    }
    fs::create_directory(t.dir.path() / "BOOKING.DAT.new");
    fs::create_directory(t.dir.path() / "BOOKING.TMP.new");
    t.writeFile("EVENT.DAT.new", "staged");
    ASSERT_TRUE(t.files.tryLock(platform::LockMode::Exclusive));
    EXPECT_EQ(t.files.recover(), platform::Recovery::Clean);
    t.files.tryLock(platform::LockMode::None);
    EXPECT_FALSE(t.exists("EVENT.DAT.new")) << "a staged copy of the program's own is of no use";
    for (const fs::path& dir : {t.dir.path(), drive.path()}) {
        for (const std::string& name : junk) EXPECT_EQ(readBytes(dir / name), name) << dir / name;
    }
    EXPECT_TRUE(fs::is_directory(t.dir.path() / "BOOKING.DAT.new"));
    EXPECT_TRUE(fs::is_directory(t.dir.path() / "BOOKING.TMP.new"));
    t.act([&] { Mdir001_Load(app); });
    EXPECT_TRUE(t.dialogs.shown().empty());
}

// A NAME.old that no journal names may be the only copy of a file: kept.
TEST_F(Share, ANameOldNoJournalNamesIsKept) {
    t.writeFile("ROOMDSCR.DAT.old", "only copy");
    ASSERT_TRUE(t.files.tryLock(platform::LockMode::Exclusive));
    EXPECT_EQ(t.files.recover(), platform::Recovery::Clean);
    EXPECT_EQ(t.fileBytes("ROOMDSCR.DAT.old"), "only copy");
}

// Clerk A is inside a commit when someone removes the lock file; clerk B
// then locks a new one. A must not write beside B: its commit fails as
// "in use" and changes nothing, and goes through once B is done.
TEST_F(Share, ALockFileRemovedUnderAClerkLocksAgain) {
    platform::Faults otherFaults;
    platform::FileSystem other(t.dir.path(), otherFaults);
    t.files.begin();
    t.files.openRecords("EVENT.DAT", 43, true)->write(1, std::string(43, 'a'));
    fs::remove(t.dir.path() / "TALVERO.LCK");
    ASSERT_TRUE(other.tryLock(platform::LockMode::Exclusive));
    EXPECT_EQ(failureCode([&] { t.files.commit(); }), platform::kDataInUse);
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), events);
    other.tryLock(platform::LockMode::None);
    t.files.commit();
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), std::string(43, 'a'));

    // A lock file replaced while nobody held it: the lock goes to the new one.
    fs::remove(t.dir.path() / "TALVERO.LCK");
    writeBytes(t.dir.path() / "TALVERO.LCK", "");
    ASSERT_TRUE(t.files.tryLock(platform::LockMode::Exclusive));
    EXPECT_FALSE(other.tryLock(platform::LockMode::Shared));
    platform::ReaderLock reader(t.dir.path());
    EXPECT_FALSE(reader.tryLock());
}

// Another account of the office plants a link to the clerk's private file
// as a data file, and a journal naming that file; the clerk then starts.
TEST_F(Share, WhatAnotherAccountPlantsTouchesNothingOfTheClerks) {
    const fs::path clerkFile = secret;
    const std::string journal = platform::encodeJournal({{patched(clerkFile.string(), 0)}, false});
    ::chmod(t.dir.path().c_str(), 0777);
    const auto report = inDirWithoutRoot(t.dir.path(), [&](const fs::path& dir) -> std::string {
        std::error_code ec;
        fs::create_symlink(clerkFile, dir / "PROPARAY.DAT", ec);
        if (ec) return "could not plant the link";
        writeBytes(dir / "TALVERO.JNL", journal);
        return "";
    });
    if (!report) GTEST_SKIP() << "no second account here";
    ASSERT_EQ(*report, "");
    t.dialogs.expect(kForeign, "WARNING", true);
    t.act([&] { Mdir001_Load(app); });
    EXPECT_TRUE(t.dialogs.done());
    fs::remove(t.dir.path() / "TALVERO.JNL");
    t.dialogs.expect("PROPARAY.DAT is not a regular file, and it has not been used.  Contact Technical Support.",
                     "WARNING", true);
    t.act([&] { mnuEtProps_Click(app); });
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(readBytes(secret), "the clerk's own words");
    EXPECT_FALSE(fs::exists(t.dir.path() / "PROPARAY.TMP"));
}

// A PATH that holds "." or an empty entry does not run an lp planted in the
// current directory.
TEST(LpLookup, OnlyAbsolutePathEntriesAreSearched) {
    TempDir share;
    const fs::path planted = share.path() / "lp";
    writeBytes(planted, "#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\n");
    fs::permissions(planted, fs::perms::owner_all);
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    const fs::path savedDir = fs::current_path();
    fs::current_path(share.path());
    platform::Faults faults;
    platform::LpPrinter printer(faults, nullptr);
    for (const char* path : {".", "", ":", "lp-dir:."}) {
        SCOPED_TRACE(std::string("PATH=") + path);
        setenv("PATH", path, 1);
        EXPECT_EQ(failureCode([&] { printer.print("x\r\n"); }), platform::kDeviceFault);
    }
    setenv("PATH", savedPath.c_str(), 1);
    fs::current_path(savedDir);
    EXPECT_FALSE(fs::exists(share.path() / "ran"));
}

}  // namespace
