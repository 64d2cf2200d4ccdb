#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/ErrorCodes.h"
#include "platform/Faults.h"
#include "platform/FileSystem.h"
#include "platform/Folder.h"
#include "platform/Printer.h"
#include "store/FailureCode.h"
#include "store/OtherAccount.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using platform::Failure;

// An entry's path as its folder is named now: the program reaches a folder
// through the descriptor it holds.
fs::path named(const fs::path& entry) {
    return fs::weakly_canonical(platform::shownPath(entry.parent_path())) / entry.filename();
}
fs::path real(const fs::path& entry) { return fs::weakly_canonical(entry.parent_path()) / entry.filename(); }

// The order of the members matters: `files` is built from `data` and `faults`, so both must be
// declared before it. Drive a has a directory and drive b is known but has no disk; a letter never
// set, such as c, is a different failure (52 and not 71).
struct Platform : ::testing::Test {
    TempDir data;
    TempDir floppy;
    platform::Faults faults;
    platform::FileSystem files{data.path(), faults};
    void SetUp() override {
        files.setDrive('a', floppy.path());
        files.setDrive('b', std::nullopt);
    }
};

TEST_F(Platform, DriveNamesMapToTheirDirectories) {
    EXPECT_EQ(named(files.resolve("a:\\EVENT.DAT")), real(floppy.path() / "EVENT.DAT"));
    EXPECT_EQ(named(files.resolve("A:\\event.dat")), real(floppy.path() / "EVENT.DAT"));
    EXPECT_EQ(named(files.resolve("a:EVENT.DAT")), real(floppy.path() / "EVENT.DAT"));
    EXPECT_EQ(named(files.resolve("booking.dat")), real(data.path() / "BOOKING.DAT"));
    fs::create_directory(data.path() / "disk");
    files.setDrive('B', data.path() / "disk");
    EXPECT_EQ(named(files.resolve("b:\\X")), real(data.path() / "disk" / "X"));

    struct Case {
        const char* name;
        int code;
    } cases[] = {
        {"c:\\EVENT.DAT", 52},
        {":\\EVENT.DAT", 52},
        {"ab:\\EVENT.DAT", 52},
        {" a:\\EVENT.DAT", 52},
        {"a:", 64},
        {"a:\\..\\x", 64},
        {"a/../x", 64},
        {"a:\\sub\\X.DAT", 64},
        {"..", 64},
        {"", 64},
        {"NINECHARS.DAT", 64},
        {"X.ABCD", 64},
        {"A B.DAT", 64},
        {"X*.DAT", 64},
        {"X.D.T", 64},
        {"\xc3\xa9.DAT", 64},
        {"/etc/passwd", 64},
    };
    for (const auto& c : cases) EXPECT_EQ(failureCode([&] { files.resolve(c.name); }), c.code) << c.name;

    files.setDrive('b', data.path() / "gone");
    EXPECT_EQ(failureCode([&] { files.resolve("b:\\EVENT.DAT"); }), 71);
    files.setDrive('b', std::nullopt);
    EXPECT_EQ(failureCode([&] { files.exists("b:\\EVENT.DAT"); }), 71);
    EXPECT_EQ(failureCode([&] { files.exists("c:\\EVENT.DAT"); }), 52);
}

// A backup to such a drive would delete each data file before copying it.
TEST_F(Platform, ADriveThatIsTheDataDirectoryIsABadDrive) {
    fs::create_directory_symlink(data.path(), floppy.path() / "link");
    for (const fs::path& dir : {data.path(), data.path() / ".", floppy.path() / "link"}) {
        SCOPED_TRACE(dir.string());
        files.setDrive('a', dir);
        EXPECT_EQ(failureCode([&] { files.resolve("a:\\EVENT.DAT"); }), 52);
        EXPECT_EQ(failureCode([&] { files.exists("a:\\EVENT.DAT"); }), 52);
    }
    EXPECT_EQ(named(files.resolve("EVENT.DAT")), real(data.path() / "EVENT.DAT"));
}

TEST_F(Platform, DrivesComeFromTheEnvironment) {
    setenv("TALVERO_DRIVE_A", floppy.path().c_str(), 1);
    setenv("TALVERO_DRIVE_B", "", 1);
    platform::FileSystem fromEnv(data.path(), faults);
    unsetenv("TALVERO_DRIVE_A");
    unsetenv("TALVERO_DRIVE_B");
    EXPECT_EQ(named(fromEnv.resolve("a:\\EVENT.DAT")), real(floppy.path() / "EVENT.DAT"));
    EXPECT_EQ(failureCode([&] { fromEnv.resolve("b:\\EVENT.DAT"); }), 71);
}

TEST_F(Platform, NamesMatchWithoutRegardToCase) {
    std::ofstream(data.path() / "Event.Dat") << "x";
    EXPECT_EQ(named(files.resolve("EVENT.DAT")), real(data.path() / "Event.Dat"));
    EXPECT_TRUE(files.exists("event.dat"));
    files.remove("EVENT.dat");
    EXPECT_FALSE(fs::exists(data.path() / "Event.Dat"));
    EXPECT_EQ(failureCode([&] { files.remove("EVENT.DAT"); }), 53);
    EXPECT_EQ(failureCode([&] { files.openInput("PROPARAY.DAT"); }), 53);
}

TEST_F(Platform, FaultsByNumberAndByFile) {
    // The count runs over operations on any file: the first passes, the second fails although it
    // names another file, and the third passes because the fault is used up.
    faults.failNth(2, 61);
    EXPECT_NO_THROW(faults.check("A.DAT", platform::Operation::Read));
    EXPECT_EQ(failureCode([&] { faults.check("B.DAT", platform::Operation::Read); }), 61);
    EXPECT_NO_THROW(faults.check("B.DAT", platform::Operation::Read));

    // A fault by file stays armed until it is cleared. Given without a drive it matches the name
    // in any case and on any drive.
    faults.failFile("event.tmp", 57);
    EXPECT_EQ(failureCode([&] { faults.check("EVENT.TMP", platform::Operation::Read); }), 57);
    EXPECT_EQ(failureCode([&] { faults.check("a:\\EVENT.TMP", platform::Operation::Read); }), 57);

    // Given with a drive, the fault matches that drive alone, so the bare name passes. The drive
    // is compared by meaning, so "A:" without the backslash still matches "a:\\".
    faults.failFile("a:\\BOOKING.DAT", 71);
    EXPECT_NO_THROW(faults.check("BOOKING.DAT", platform::Operation::Read));
    EXPECT_EQ(failureCode([&] { faults.check("A:BOOKING.DAT", platform::Operation::Read); }), 71);

    // Here the fault fails the first two checks and then lets the file through; failFileAfter
    // below is the reverse, letting one check pass before it fails.
    faults.failFileTimes("ROOMSCHD.DAT", 25, 2);
    EXPECT_EQ(failureCode([&] { faults.check("ROOMSCHD.DAT", platform::Operation::Read); }), 25);
    EXPECT_EQ(failureCode([&] { faults.check("ROOMSCHD.DAT", platform::Operation::Read); }), 25);
    EXPECT_NO_THROW(faults.check("ROOMSCHD.DAT", platform::Operation::Read));

    faults.failFileAfter("X.DAT", 57, 1);
    EXPECT_NO_THROW(faults.check("X.DAT", platform::Operation::Read));
    EXPECT_EQ(failureCode([&] { faults.check("X.DAT", platform::Operation::Read); }), 57);

    faults.clear();
    EXPECT_NO_THROW(faults.check("EVENT.TMP", platform::Operation::Read));
}

// Every file operation goes through the seam.
TEST_F(Platform, FileOperationsCheckTheSeam) {
    faults.failFile("EVENT.DAT", 61);
    EXPECT_EQ(failureCode([&] { files.openRecords("EVENT.DAT", 43, true); }), 61);
    EXPECT_EQ(failureCode([&] { files.openOutput("EVENT.DAT"); }), 61);
    faults.clear();
    auto file = files.openRecords("EVENT.DAT", 43, true);
    // Counted from here so that the opens above stay out. The write, the read and the remove make
    // one operation each, 3 in all; the separate disk changes inside a write are not operations.
    int before = faults.operations();
    std::string bytes;
    file->write(1, std::string(43, 'e'));
    file->read(1, bytes);
    files.remove("EVENT.DAT");
    EXPECT_EQ(faults.operations() - before, 3);
}

TEST_F(Platform, TheSeamTellsEachOperationItsKind) {
    std::vector<std::pair<std::string, platform::Operation>> seen;
    // The callback runs inside each operation and notes it in order, so the list below also fixes
    // that opening a file reports Open once and nothing else.
    faults.onOperation = [&](int, const std::string& name, platform::Operation op) { seen.emplace_back(name, op); };
    auto records = files.openRecords("EVENT.DAT", 43, true);
    std::string bytes;
    records->write(1, std::string(43, 'e'));
    records->read(1, bytes);
    auto out = files.openOutput("PROPARAY.DAT");
    out->write("\"x\"\r\n");
    files.openInput("PROPARAY.DAT")->readItem();
    files.remove("EVENT.DAT");
    using Op = platform::Operation;
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, Op>>{{"EVENT.DAT", Op::Open},
                                                             {"EVENT.DAT", Op::Write},
                                                             {"EVENT.DAT", Op::Read},
                                                             {"PROPARAY.DAT", Op::Open},
                                                             {"PROPARAY.DAT", Op::Write},
                                                             {"PROPARAY.DAT", Op::Open},
                                                             {"PROPARAY.DAT", Op::Read},
                                                             {"EVENT.DAT", Op::Remove}}));
}

// A disk that fills up part-way through a commit, at any of its changes, a
// write torn half-way included: the write fails, the file keeps only what it
// held before, no journal is left, and a retry starts clean. Past the commit
// the write stands, and what is left of the tidy-up is finished later.
TEST_F(Platform, ACommitFailingAtAnyChangeLeavesTheFileAsItWas) {
    faults.tearWrites = true;
    auto records = files.openRecords("EVENT.DAT", 43, true);
    records->write(1, std::string(43, 'a'));
    auto out = files.openOutput("PROPARAY.DAT");
    out->write("\"one\"\r\n");
    // Reads the disk directly and not through `files`, so that what is compared is the bytes
    // really there and no armed fault can get in the way.
    auto bytesOf = [&](const char* name) {
        std::ifstream in(data.path() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The cases run in order on the same open files, and each begins with what the one before
    // left: the second expects 'c' in record 1 because the first put it there.
    struct Case {
        const char* file;
        std::function<void()> write;
        std::string before, after;
    } cases[] = {
        {"EVENT.DAT", [&] { records->write(1, std::string(43, 'c')); }, std::string(43, 'a'), std::string(43, 'c')},
        {"EVENT.DAT", [&] { records->write(2, std::string(43, 'b')); }, std::string(43, 'c'),
         std::string(43, 'c') + std::string(43, 'b')},
        {"PROPARAY.DAT", [&] { out->write("\"two\"\r\n"); }, "\"one\"\r\n", "\"one\"\r\n\"two\"\r\n"},
    };
    for (const Case& c : cases) {
        // Fails the first change of the write, then the second, and so on, with no upper bound.
        // The loop ends at the first n for which the write succeeds: either n is past its last
        // change, or the fault fell after the commit.
        for (int n = 1;; ++n) {
            SCOPED_TRACE(std::string(c.file) + " failing at change " + std::to_string(n));
            faults.failAtChange(n, 61);
            const int code = failureCode(c.write);
            // Disarmed before anything is checked: a fault whose change was never reached would
            // otherwise still be waiting for the recovery or the next case.
            faults.clear();
            if (code == 0) {
                // Cut in the tidy-up after the commit: the next unit finishes it.
                if (fs::exists(data.path() / "TALVERO.JNL")) {
                    // Recovery runs under the exclusive lock, and the lock is given back
                    // afterwards. A journal left after the commit has nothing to undo, so the
                    // answer is Clean and the new bytes must still be there below.
                    ASSERT_TRUE(files.tryLock(platform::LockMode::Exclusive));
                    EXPECT_EQ(files.recover(), platform::Recovery::Clean);
                    files.tryLock(platform::LockMode::None);
                }
                break;
            }
            EXPECT_EQ(code, 61);
            EXPECT_EQ(bytesOf(c.file), c.before);
            EXPECT_FALSE(fs::exists(data.path() / "TALVERO.JNL"));
        }
        // The same write has now been tried n times. Had a failed try left its bytes behind, the
        // appended "two" would stand here more than once.
        EXPECT_EQ(bytesOf(c.file), c.after) << c.file;
        EXPECT_FALSE(fs::exists(data.path() / "TALVERO.JNL"));
    }
}

// The test build asserts at each step of a commit what that step has put
// on the disk: a staged copy gone before its target is renamed stops it.
TEST_F(Platform, ACommitStepThatDoesNotStandOnTheDiskStopsTheTestBuild) {
    std::ofstream(data.path() / "PROPARAY.DAT") << "\"one\"\r\n";
    faults.onChange = [&](const std::string& what) {
        if (what.starts_with("renaming ") && what.ends_with("PROPARAY.DAT"))
            fs::remove(data.path() / "PROPARAY.DAT.new");
    };
    EXPECT_DEATH(files.openOutput("PROPARAY.DAT")->write("\"two\"\r\n"), "stepStandsOnDisk");
}

// A commit flushes a folder where a name in it changed, and only there:
// bytes written over a file change none; a file made, renamed or removed
// does. The journal of the data directory goes without a flush after it
// (one that comes back is only finished again), a drive's with one.
TEST_F(Platform, AFolderIsFlushedOnlyWhereANameInItChanged) {
    std::ofstream(data.path() / "EVENT.DAT") << std::string(43, 'e');
    std::ofstream(data.path() / "PROPARAY.DAT") << "\"one\"\r\n";
    std::ofstream(floppy.path() / "EVENT.DAT") << "old";
    const struct Case {
        const char* what;
        std::function<void()> change;
        int folderFlushes;
    } cases[] = {
        {"bytes written over a file: the journal's name alone",
         [&] { files.openRecords("EVENT.DAT", 43, true)->write(1, std::string(43, 'f')); }, 1},
        {"a file made: and its name",
         [&] { files.openRecords("BOOKING.DAT", 63, true)->write(1, std::string(63, 'b')); }, 2},
        {"a file replaced: NAME.old, NAME.new in its place, NAME.old gone",
         [&] { files.openOutput("PROPARAY.DAT")->write("\"two\"\r\n"); }, 4},
        {"a file replaced on a drive: and the journal gone", [&] { files.copyFile("EVENT.DAT", "a:\\EVENT.DAT"); }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int flushes = 0;
        faults.onChangeMade = [&](const platform::Change& change) {
            flushes += change.kind == platform::Change::Kind::SyncDir ? 1 : 0;
        };
        files.inOwnUnit(c.change);
        faults.onChangeMade = nullptr;
        EXPECT_EQ(flushes, c.folderFlushes);
    }
}

// Several errno values may share one code: a full disk and a used-up quota are both 61, and an I/O
// error, a read-only file system and a bad descriptor are all 57.
TEST_F(Platform, ErrnoTable) {
    struct Case {
        int err;
        int code;
    } cases[] = {
        {ENOENT, 53}, {ENOSPC, 61},       {EDQUOT, 61}, {EIO, 57},   {EROFS, 57}, {ENOMEM, 7},
        {EACCES, 70}, {ENAMETOOLONG, 64}, {EMFILE, 67}, {ENXIO, 71}, {EBADF, 57},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::codeForErrno(c.err), c.code) << c.err;

    using platform::Problem;
    const std::pair<Problem, int> found[] = {
        {Problem::NoDisk, 71},          {Problem::BadDrive, 52},        {Problem::MissingCopy, 52},
        {Problem::UnopenedChannel, 52}, {Problem::BadRecordNumber, 63}, {Problem::PrinterFault, 25},
        {Problem::OutOfMemory, 7},
    };
    for (const auto& [problem, code] : found) EXPECT_EQ(platform::codeFor(problem), code);
}

// The failure a file refused to this account gives, and the file it names.
std::string refusal(const std::function<void()>& action) {
    // Only Failure is turned into text, as in "70 EVENT.DAT"; another exception passes through. An
    // action that succeeds gives "none", which no expected refusal equals.
    try {
        action();
    } catch (const Failure& failure) {
        return std::to_string(failure.code) + " " + failure.dosName;
    }
    return "none";
}

TEST_F(Platform, ReadOnlyFileStillOpensForReading) {
    // The child builds its own FileSystem on `dir`. The fixture's one holds the full path, which
    // the child may be unable to walk once it is no longer root.
    const auto report = inDirWithoutRoot(data.path(), [](const fs::path& dir) -> std::string {
        std::ofstream(dir / "ROOMDSCR.DAT") << std::string(130, 'r');
        // The child wrote the file itself and so owns it, which makes the owner's bits the ones
        // that count. Without write permission there, only the open for writing may be refused.
        fs::permissions(dir / "ROOMDSCR.DAT", fs::perms::owner_read);
        platform::Faults faults;
        platform::FileSystem files{dir, faults};
        auto file = files.openRecords("ROOMDSCR.DAT", 130, false);
        std::string bytes;
        if (!file->read(1, bytes) || bytes != std::string(130, 'r')) return "record 1 did not read back";
        const std::string refused = refusal([&] { files.openRecords("ROOMDSCR.DAT", 130, true); });
        if (refused != "70 ROOMDSCR.DAT") return "opening for writing gave " + refused;
        return "";
    });
    if (!report) GTEST_SKIP() << "could not leave root here";
    EXPECT_EQ(*report, "");
}

// A copy brought up to date in place that its clerk may not write (made
// read-only) is replaced whole, as a copy always could be.
TEST_F(Platform, AReadOnlyCopyOfTheSameLengthIsReplacedWhole) {
    const auto report = inDirWithoutRoot(data.path(), [](const fs::path& dir) -> std::string {
        std::ofstream(dir / "EVENT.DAT") << std::string(43, 'n');
        std::ofstream(dir / "EVENT.TMP") << std::string(43, 'o');
        fs::permissions(dir / "EVENT.TMP", fs::perms::owner_read);
        platform::Faults faults;
        platform::FileSystem files{dir, faults};
        const std::string refused =
            refusal([&] { files.copyFile("EVENT.DAT", "EVENT.TMP", platform::FileSystem::CopyWay::InPlace); });
        if (refused != "none") return "the copy gave " + refused;
        std::ifstream in(dir / "EVENT.TMP", std::ios::binary);
        if (std::string(std::istreambuf_iterator<char>(in), {}) != std::string(43, 'n')) return "the copy differs";
        return "";
    });
    if (!report) GTEST_SKIP() << "could not leave root here";
    EXPECT_EQ(*report, "");
}

// A clerk with read rights only (neither the folder nor the lock file may be
// written) reads under a lock taken through a read-only descriptor; without
// a lock file, which nobody could make there, without a lock. Either way a
// change is refused at its commit, for the file it writes.
TEST_F(Platform, AReadOnlyDataDirectoryCanBeRead) {
    std::ofstream(data.path() / "EVENT.DAT") << std::string(43, 'e');
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // The folder as the test found it, for a clerk who is not root and so
    // stayed its owner.
    const auto writable = [&] { fs::permissions(data.path(), fs::perms::owner_all); };
    for (const bool lockFile : {true, false}) {
        SCOPED_TRACE(lockFile ? "with a lock file" : "without a lock file");
        if (lockFile) {
            std::ofstream(data.path() / "TALVERO.LCK");
            fs::permissions(data.path() / "TALVERO.LCK", readOnly);
        } else {
            fs::remove(data.path() / "TALVERO.LCK");
        }
        const auto report = inDirWithoutRoot(data.path(), [](const fs::path& dir) -> std::string {
            fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
            platform::Faults faults;
            platform::FileSystem files{dir, faults};
            if (!files.tryLock(platform::LockMode::Shared)) return "no shared lock";
            std::string bytes;
            if (!files.openRecords("EVENT.DAT", 43, false)->read(1, bytes)) return "record 1 did not read";
            if (!files.tryLock(platform::LockMode::Exclusive)) return "no lock to decide a change under";
            const std::string refused = refusal([&] { files.openOutput("PROPARAY.DAT"); });
            if (refused != "70 PROPARAY.DAT") return "a change gave " + refused;
            files.tryLock(platform::LockMode::None);
            return fs::exists(dir / "PROPARAY.DAT") ? "the change was made" : "";
        });
        writable();
        if (!report) GTEST_SKIP() << "could not leave root here";
        EXPECT_EQ(*report, "");
    }

    // A lock file nobody may open: told, for the screens and for check alike.
    std::ofstream(data.path() / "TALVERO.LCK");
    fs::permissions(data.path() / "TALVERO.LCK", fs::perms::none);
    const auto barred = inDirWithoutRoot(data.path(), [](const fs::path& dir) -> std::string {
        platform::Faults faults;
        platform::FileSystem files{dir, faults};
        platform::ReaderLock reader(dir);
        const std::string screens = refusal([&] { files.tryLock(platform::LockMode::Shared); });
        const std::string check = refusal([&] { reader.tryLock(); });
        return screens == "70 TALVERO.LCK" && check == "70 TALVERO.LCK" ? "" : "gave " + screens + " and " + check;
    });
    ASSERT_TRUE(barred.has_value());
    EXPECT_EQ(*barred, "");
}

// What the program makes or replaces keeps the mode and group of the file
// it replaces; a new file gets the group of a set-group-ID folder and its
// group write, so every account of the group can go on writing.
TEST_F(Platform, ReplacedAndNewFilesKeepTheirSharing) {
    if (geteuid() != 0) GTEST_SKIP() << "giving files another group needs root";
    const gid_t group = 65534;
    // An owner of -1 leaves the owner as it is and changes the group alone.
    ASSERT_EQ(chown(data.path().c_str(), static_cast<uid_t>(-1), group), 0);
    ASSERT_EQ(chmod(data.path().c_str(), 02775), 0);
    std::ofstream(data.path() / "PROPARAY.DAT") << "\"old\"\r\n";
    ASSERT_EQ(chown((data.path() / "PROPARAY.DAT").c_str(), static_cast<uid_t>(-1), group), 0);
    ASSERT_EQ(chmod((data.path() / "PROPARAY.DAT").c_str(), 0660), 0);
    // With this mask a file made with 0666 would come out as 0644. EVENT.DAT and the lock file are
    // expected at 0664, so the group's write must be added on purpose, while PROPARAY.DAT must
    // keep its 0660. The mask belongs to the whole process, so it is put back before the first
    // assertion that could leave the test.
    const mode_t saved = umask(022);
    files.openOutput("PROPARAY.DAT")->write("\"new\"\r\n");
    files.openRecords("EVENT.DAT", 43, true)->write(1, std::string(43, 'e'));
    umask(saved);
    struct Case {
        const char* name;
        mode_t mode;
    } cases[] = {{"PROPARAY.DAT", 0660}, {"EVENT.DAT", 0664}, {"TALVERO.LCK", 0664}};
    for (const Case& c : cases) {
        struct stat st {};
        ASSERT_EQ(stat((data.path() / c.name).c_str(), &st), 0) << c.name;
        // The mask drops the file type bits of st_mode and keeps the permissions and the set-ID
        // bits.
        EXPECT_EQ(st.st_mode & 07777, c.mode) << c.name;
        EXPECT_EQ(st.st_gid, group) << c.name;
    }
}

// Printed text is code page 437 and goes out as UTF-8, line ends (CR LF)
// kept; a lone CR or LF is its symbol.
TEST_F(Platform, FilePrinterAppendsUtf8) {
    fs::path out = data.path() / "printout";
    platform::FilePrinter printer(out, faults);
    printer.print("Caf\x82 \xc4\xc4\r\n");
    // "\n\r" is the wrong way round for a line end, so the LF and the CR each print as a symbol,
    // while the "\r\n" pairs pass unchanged.
    printer.print("2\n\r3\r\n\r\n");
    std::ifstream in(out, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // Both prints are in the file, the second after the first. The expected literal is split
    // before the 3 because a hex escape takes every hex digit that follows, and "\xaa3" would be
    // read as one.
    EXPECT_EQ(text,
              "Caf\xc3\xa9 \xe2\x94\x80\xe2\x94\x80\r\n2\xe2\x97\x99\xe2\x99\xaa"
              "3\r\n\r\n");

    // The file cannot be made in a folder that is missing, and this reaches the caller as the
    // device fault 25, not as a file error.
    platform::FilePrinter nowhere(data.path() / "no" / "dir", faults);
    EXPECT_EQ(failureCode([&] { nowhere.print("x"); }), 25);
}

// The system printer through a stand-in `lp` found on PATH.
struct LpPrinter : Platform {
    // PATH belongs to the process, so it is saved before the test body runs and put back
    // afterwards, even when an assertion fails.
    std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    void TearDown() override { setenv("PATH", savedPath.c_str(), 1); }
    // The stream is a temporary and is closed at the end of its statement; Linux refuses to run a
    // file still open for writing. The system directories stay on PATH for the cat, dirname and
    // sleep that the scripts call.
    void fakeLp(const std::string& body) {
        fs::path lp = data.path() / "lp";
        std::ofstream(lp) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(lp, fs::perms::owner_all);
        setenv("PATH", (data.path().string() + ":/usr/bin:/bin").c_str(), 1);
    }
};

TEST_F(LpPrinter, SendsTheTextOnStandardInput) {
    // The script stores its input beside itself and also writes to both outputs. Such chatter from
    // an lp that ends with status 0 must not make the print fail.
    fakeLp("cat > \"$(dirname \"$0\")/job\"; echo noise; echo more >&2");
    platform::LpPrinter printer(faults, nullptr);
    printer.print("Room \x82\r\n");
    std::ifstream in(data.path() / "job", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "Room \xc3\xa9\r\n");
}

// The failure's detail, which the clerk sees under the device fault.
std::string printerDetail(platform::Printer& printer, const std::string& text) {
    // Checks the code on the way, so callers compare only the detail. A print that succeeds is
    // recorded as a test failure here.
    try {
        printer.print(text);
    } catch (const platform::Failure& failure) {
        EXPECT_EQ(failure.code, 25);
        return failure.detail;
    }
    ADD_FAILURE() << "the print did not fail";
    return "";
}

TEST_F(LpPrinter, AFailingOrMissingLpIsADeviceFaultWithLpsOwnReason) {
    fakeLp("cat >/dev/null; echo; echo 'lp: Error - No default destination.  ' >&2; echo second >&2; exit 1");
    platform::LpPrinter printer(faults, nullptr);
    EXPECT_EQ(printerDetail(printer, std::string(200000, 'x')), "lp: Error - No default destination.");
    fakeLp("exit 3");
    EXPECT_EQ(printerDetail(printer, "x\r\n"), "lp ended with status 3");
    setenv("PATH", (data.path() / "empty").c_str(), 1);
    EXPECT_EQ(printerDetail(printer, "x\r\n"), "lp was not found: install the package cups-client");
}

// The fields of /proc/PID/stat after the program's name (state, parent,
// process group, ...); none when there is no such process.
std::vector<std::string> procStat(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    std::istringstream rest(line.substr(line.rfind(')') + 1));
    return {std::istream_iterator<std::string>(rest), {}};
}

// A print server that never answers: lp is ended at the time limit, or at
// once when the program is told to end, and never outlives the print; nor
// does a program it started, which shares lp's own process group.
TEST_F(LpPrinter, AnLpThatHangsIsEndedWithWhatItStartedAtTheLimitOrWhenStopped) {
    fakeLp("cd \"$(dirname \"$0\")\"; sleep 60 & echo $! > helper; echo $$ > pid; exec sleep 60");
    const auto pidIn = [&](const char* name) {
        std::ifstream in(data.path() / name);
        pid_t pid = 0;
        in >> pid;
        return pid;
    };
    // Gone, or only a zombie that its new parent has yet to reap.
    const auto gone = [&](const char* name) {
        const std::vector<std::string> stat = procStat(pidIn(name));
        return pidIn(name) > 0 && (stat.empty() || stat[0] == "Z");
    };
    bool ownGroup = false;
    const auto lookAtLp = [&] {
        const pid_t lp = pidIn("pid");
        const std::vector<std::string> stat = lp > 0 ? procStat(lp) : std::vector<std::string>{};
        if (stat.size() > 2) ownGroup = stat[2] == std::to_string(lp) && std::stoi(stat[2]) != ::getpgrp();
        return true;
    };
    platform::LpPrinter limited(faults, lookAtLp, std::chrono::milliseconds(300));
    EXPECT_EQ(printerDetail(limited, "x\r\n"), "lp did not finish within 1 s");
    EXPECT_TRUE(ownGroup);
    EXPECT_TRUE(gone("pid"));
    EXPECT_TRUE(gone("helper"));

    for (const char* name : {"pid", "helper"}) fs::remove(data.path() / name);
    int asked = 0;
    platform::LpPrinter stopped(faults, [&] { return ++asked < 3 || pidIn("pid") == 0; });
    EXPECT_EQ(printerDetail(stopped, std::string(1 << 20, 'x')), "lp was stopped");
    EXPECT_TRUE(gone("pid"));
    EXPECT_TRUE(gone("helper"));
}

// Only the shape can be checked, as the value changes daily: 2 + 1 + 2 + 1 + 4 characters, with
// dashes at 2 and 5.
TEST(Clock, SystemDateIsMonthDayYear) {
    std::string date = platform::SystemClock().systemDate();
    ASSERT_EQ(date.size(), 10u);
    EXPECT_EQ(date[2], '-');
    EXPECT_EQ(date[5], '-');
}

}  // namespace
