#include <sys/stat.h>

#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Bytes.h"
#include "platform/Faults.h"
#include "platform/FileSystem.h"
#include "shell/MainMenu.h"
#include "store/Copy.h"
#include "store/DataFiles.h"
#include "store/SafetyCopy.h"
#include "support/TestApp.h"

namespace {

// Boxes are matched by their text, so the run of 28 blanks between the two sentences belongs to
// it.
const std::string kConfirm =
    "You are restoring all data files from temporary backup on the hard drive." + sp(28) + "Click OK to continue.";
const std::string kMissingCopy = "You are attempting to restore from non-existant files or you are improperly set up.";
// Names without extension, so that a test can build the .DAT or the .TMP name from them.
const char* const kNames[] = {"BOOKING", "EVENT", "ROOMSCHD", "ROOMDSCR", "PROPARAY"};

// Five small data files, each with bytes of its own.
std::map<std::string, std::string> dataFiles() {
    // Every record here has its full length: two bookings of 63 bytes, one event of 43, one
    // schedule of 354, two rooms of 130 and two property lines of 24. The second booking's count
    // is FF 7F, or 32767, the largest signed 16-bit value.
    return {
        {"BOOKING.DAT", field("SMITH", 15) + "JB  " + sp(24) + "19950614" + "555-1234" + le(1, 0) + le(1, 0) +
                            field("JONES", 15) + sp(44) + le(2, 0) + le(0xFF, 0x7F)},
        {"EVENT.DAT", le(1, 0) + le(0, 0) + le(1, 0) + field("101", 10) + "19950614" + "a" + "09:00a" + "10:00a" +
                          le(1, 0) + "\x01\x02\x03\x04"},
        {"ROOMSCHD.DAT", field("101", 10) + "19950614" + std::string(48, 'X') + std::string(288, '9')},
        {"ROOMDSCR.DAT", field("101", 10) + field("12", 20) + field("Projector", 20) + sp(80) + field("102", 10) +
                             field("8", 20) + sp(100)},
        {"PROPARAY.DAT", "\"Projector" + sp(11) + "\"\r\n\"Whiteboard" + sp(10) + "\"\r\n"},
    };
}

struct SafetyCopy : ::testing::Test {
    TestApp t;
    // Refers into t, so it must stay declared after it.
    App& app = t.app;

    void write(const std::map<std::string, std::string>& files) {
        for (const auto& [name, bytes] : files) t.writeFile(name, bytes);
    }
    void expectFiles(const std::map<std::string, std::string>& files, const std::string& ext) {
        for (const auto& [name, bytes] : files) {
            // The names end in a three-letter extension, which is swapped for ext: EVENT.DAT with
            // TMP gives EVENT.TMP.
            std::string file = name.substr(0, name.size() - 3) + ext;
            EXPECT_EQ(t.fileBytes(file), bytes) << file;
        }
    }
};

TEST_F(SafetyCopy, CopyThenRestoreGivesTheFilesBackByteForByte) {
    const auto original = dataFiles();
    write(original);
    t.writeFile("EVENT.TMP", std::string(43 * 3, 'z'));  // older, longer copy
    updateSafetyCopy(app);
    expectFiles(original, "TMP");
    expectFiles(original, "DAT");

    std::map<std::string, std::string> changed;
    for (const auto& [name, bytes] : original) changed[name] = bytes + bytes;
    changed["PROPARAY.DAT"] = "";
    write(changed);

    t.dialogs.expect(kConfirm, "CONFIRM BACK-UP", true);
    confirmRestoreFromSafetyCopy(app);
    EXPECT_TRUE(t.dialogs.done());
    expectFiles(original, "DAT");
}

TEST_F(SafetyCopy, EmptyAndOneLinePropertyFiles) {
    for (const std::string& list : {std::string(), "\"Projector" + sp(11) + "\"\r\n"}) {
        t.writeFile("PROPARAY.DAT", list);
        updateSafetyCopy(app);
        EXPECT_EQ(t.fileBytes("PROPARAY.TMP"), list);
        t.writeFile("PROPARAY.DAT", "\"Other\"\r\n\"Lines\"\r\n");
        restoreFromSafetyCopy(app);
        EXPECT_EQ(t.fileBytes("PROPARAY.DAT"), list);
    }
}

TEST_F(SafetyCopy, RestHardWithACopyMissingChangesNothing) {
    write(dataFiles());
    updateSafetyCopy(app);
    std::map<std::string, std::string> changed;
    for (const auto& [name, bytes] : dataFiles()) changed[name] = "new " + bytes;
    write(changed);

    for (const char* missing : kNames) {
        SCOPED_TRACE(missing);
        std::string copy = std::string(missing) + ".TMP";
        std::string kept = t.fileBytes(copy);
        std::filesystem::remove(t.dir.path() / copy);
        t.dialogs.expect(kConfirm, "CONFIRM BACK-UP", true).expect(kMissingCopy, "WARNING", true);
        t.act([&] { confirmRestoreFromSafetyCopy(app); });
        EXPECT_TRUE(t.dialogs.done());
        expectFiles(changed, "DAT");
        EXPECT_EQ(app.store.ioDirection, Direction::Read);
        t.writeFile(copy, kept);
    }
}

TEST_F(SafetyCopy, RestHardCancelledDoesNothing) {
    write(dataFiles());
    updateSafetyCopy(app);
    t.writeFile("EVENT.DAT", "");
    t.dialogs.expect(kConfirm, "CONFIRM BACK-UP", false);
    confirmRestoreFromSafetyCopy(app);
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), "");
}

TEST_F(SafetyCopy, NoDataFilesYetGivesEmptyCopies) {
    t.writeFile("PROPARAY.DAT", "");
    updateSafetyCopy(app);
    for (const char* name : {"EVENT", "BOOKING", "ROOMSCHD", "ROOMDSCR", "PROPARAY"}) {
        EXPECT_TRUE(t.exists(std::string(name) + ".TMP"));
        EXPECT_EQ(t.fileBytes(std::string(name) + ".TMP"), "");
    }
}

// The copy is one whole set or none: a missing property file fails it, and
// no copy is left of the files before it.
TEST_F(SafetyCopy, AMissingPropertyFileMakesNoCopyAtAll) {
    t.dialogs.expect("Bad file name.  Check your files... correct floppy?...Do a restore?", "WARNING", true);
    t.act([&] { updateSafetyCopy(app); });
    for (const char* name : {"EVENT", "BOOKING", "ROOMSCHD", "ROOMDSCR", "PROPARAY"}) {
        EXPECT_FALSE(t.exists(std::string(name) + ".TMP")) << name;
    }
    EXPECT_EQ(app.store.ioOperationCode, 5);
}

// The file codes follow each step: a failing read or write names its file.
TEST_F(SafetyCopy, FailuresNameTheFileInUse) {
    write(dataFiles());
    struct Case {
        const char* file;
        int skip;  // operations on the file before the failing one
        bool restore;
        std::string text;
    } cases[] = {
        {"EVENT.DAT", 1, false, "I/O error reading EVENT.DAT - hard drive."},  // open, read
        {"EVENT.TMP", 0, false, "I/O error writing EVENT.TMP - hard drive."},  // write
        {"ROOMDSCR.TMP", 0, false, "I/O error writing ROOMDSCR.TMP - hard drive."},
        {"PROPARAY.TMP", 0, false, "I/O error writing PROPARAY.TMP - hard drive."},
        {"BOOKING.TMP", 0, true, "I/O error reading BOOKING.TMP - hard drive."},  // open
        {"ROOMSCHD.DAT", 0, true, "I/O error writing ROOMSCHD.DAT - hard drive."},
        {"PROPARAY.TMP", 0, true, "I/O error reading PROPARAY.TMP - hard drive."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        updateSafetyCopy(app);
        t.faults.failFileAfter(c.file, 57, c.skip);
        t.dialogs.expect(c.text + "  Record error and contact technical support.", "WARNING", true);
        t.act([&] {
            if (c.restore)
                restoreFromSafetyCopy(app);
            else
                updateSafetyCopy(app);
        });
        EXPECT_TRUE(t.dialogs.done());
        t.faults.clear();
    }
}

// All five data files are restored, or none.
TEST_F(SafetyCopy, RestoreStoppedPartWayChangesNothing) {
    write(dataFiles());
    updateSafetyCopy(app);
    const std::map<std::string, std::string> changed{
        {"EVENT.DAT", "e"}, {"BOOKING.DAT", "b"}, {"ROOMSCHD.DAT", "s"}, {"ROOMDSCR.DAT", "r"}};
    write(changed);
    t.faults.failFile("ROOMSCHD.TMP", 57);
    t.dialogs.expect("I/O error reading ROOMSCHD.TMP - hard drive.  Record error and contact technical support.",
                     "WARNING", true);
    t.act([&] { restoreFromSafetyCopy(app); });
    for (const auto& [name, bytes] : changed) EXPECT_EQ(t.fileBytes(name), bytes) << name;
}

// Copies keep the bytes whatever they hold: a record cut short, a file
// longer than a 16-bit record number reaches, a quotation mark inside a
// property line.
TEST_F(SafetyCopy, DamagedFilesAreCopiedAndRestoredByteForByte) {
    const std::string room = field("101", 10) + field("12", 20) + sp(100);
    const std::string events(32768u * 43 + 20, 'x');
    const std::map<std::string, std::string> damaged{{"ROOMDSCR.DAT", room + "101   "},
                                                     {"EVENT.DAT", events},
                                                     {"BOOKING.DAT", ""},
                                                     {"ROOMSCHD.DAT", ""},
                                                     {"PROPARAY.DAT", "\"Pro\"jector           \"\r\n\"Tail"}};
    write(damaged);
    updateSafetyCopy(app);
    for (const auto& [name, bytes] : damaged) {
        EXPECT_EQ(t.fileBytes(name.substr(0, name.find('.')) + ".TMP"), bytes) << name;
        t.writeFile(name, "");
    }
    t.dialogs.expect(kConfirm, "CONFIRM BACK-UP", true);
    confirmRestoreFromSafetyCopy(app);
    for (const auto& [name, bytes] : damaged) EXPECT_EQ(t.fileBytes(name), bytes) << name;
}

// A restore from a drive without the file, or from a drive text that is no
// drive, reports the restore message and leaves the target as it was.
TEST_F(SafetyCopy, PropertyCopyFromAMissingSourceLeavesTheTarget) {
    t.writeFile("PROPARAY.DAT", "\"Kept\"\r\n");
    std::filesystem::create_directory(t.dir.path() / "floppy");
    t.files.setDrive('a', t.dir.path() / "floppy");
    for (const char* source : {"a:\\PROPARAY.DAT", "ab:\\PROPARAY.DAT", "c:\\PROPARAY.DAT", ":\\PROPARAY.DAT"}) {
        SCOPED_TRACE(source);
        app.store.ioDirection = Direction::Read;
        t.dialogs.expect(kMissingCopy, "WARNING", true);
        t.act([&] { copyDataFile(app, kDataFiles[4], {source, 15}, {"PROPARAY.DAT", 5}); });
        EXPECT_TRUE(t.dialogs.done());
        EXPECT_EQ(t.fileBytes("PROPARAY.DAT"), "\"Kept\"\r\n");
    }
}

}  // namespace

namespace {

// 100 event records, each of bytes of its own.
std::string manyEvents() {
    std::string out;
    for (int i = 0; i < 100; ++i) out += std::string(43, static_cast<char>('!' + i % 90));
    return out;
}

ino_t inodeOf(const std::filesystem::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_ino;
}

}  // namespace

// A copy of the data file's length keeps its place and has only the blocks
// written that differ, whoever changed them: record 50 of the data file,
// and a byte of the copy that something else wrote.
TEST_F(SafetyCopy, ACopyOfTheSameLengthIsWrittenOnlyWhereItDiffers) {
    auto files = dataFiles();
    files["EVENT.DAT"] = manyEvents();
    write(files);
    updateSafetyCopy(app);
    files["EVENT.DAT"].replace(49 * 43, 43, std::string(43, 'N'));
    write(files);
    std::string copy = t.fileBytes("EVENT.TMP");
    copy[10] = '~';
    t.writeFile("EVENT.TMP", copy);
    const ino_t before = inodeOf(t.dir.path() / "EVENT.TMP");

    std::vector<platform::Change> made;
    t.faults.onChangeMade = [&](const platform::Change& c) { made.push_back(c); };
    updateSafetyCopy(app);
    t.faults.onChangeMade = nullptr;

    expectFiles(files, "TMP");
    EXPECT_EQ(inodeOf(t.dir.path() / "EVENT.TMP"), before);
    std::vector<std::pair<std::uint64_t, std::size_t>> written;
    for (const platform::Change& c : made) {
        if (c.kind == platform::Change::Kind::SyncDir) continue;
        const std::string name = c.path.filename().string();
        // Nothing but the journal and the copy that differs is written.
        EXPECT_TRUE(name == "TALVERO.JNL" || name == "EVENT.TMP") << name;
        EXPECT_NE(c.kind, platform::Change::Kind::Rename) << name;
        if (name == "EVENT.TMP" && c.kind == platform::Change::Kind::Write)
            written.emplace_back(c.offset, c.bytes.size());
    }
    // The blocks of byte 10 and of record 50 (bytes 2107 to 2149).
    const std::vector<std::pair<std::uint64_t, std::size_t>> blocks{{0, 512}, {2048, 512}};
    EXPECT_EQ(written, blocks);
}

// Where it cannot be brought up to date in place, the copy is made whole
// as before: another length, or more of it differing than not.
TEST_F(SafetyCopy, ACopyOfAnotherLengthOrMostlyOtherBytesIsMadeWhole) {
    const std::string events = manyEvents();
    std::string mostlyOther = events;
    for (std::size_t i = 0; i < 3000; ++i) mostlyOther[i] = 'o';
    for (const std::string& copy : {events.substr(43), events + events.substr(0, 43), mostlyOther}) {
        SCOPED_TRACE(copy.size());
        t.writeFile("EVENT.DAT", events);
        t.writeFile("PROPARAY.DAT", "");
        t.writeFile("EVENT.TMP", copy);
        const ino_t before = inodeOf(t.dir.path() / "EVENT.TMP");
        updateSafetyCopy(app);
        EXPECT_EQ(t.fileBytes("EVENT.TMP"), events);
        EXPECT_NE(inodeOf(t.dir.path() / "EVENT.TMP"), before);
    }
}

// The copy is compared with the data file as the action has it, its own
// changes included, not as the disk has it yet.
TEST_F(SafetyCopy, ACopyInTheActionThatChangedTheFileTakesTheChange) {
    const std::string events = manyEvents();
    t.writeFile("EVENT.DAT", events);
    t.writeFile("EVENT.TMP", events);
    ASSERT_TRUE(t.files.tryLock(platform::LockMode::Exclusive));
    t.files.begin();
    t.files.openRecords("EVENT.DAT", 43, true)->write(2, std::string(43, 'N'));
    t.files.copyFile("EVENT.DAT", "EVENT.TMP", platform::FileSystem::CopyWay::InPlace);
    std::string record(43, '\0');
    EXPECT_TRUE(t.files.openRecords("EVENT.TMP", 43, false)->read(2, record));
    EXPECT_EQ(record, std::string(43, 'N')) << "as the action has it";
    t.files.commit();
    t.files.tryLock(platform::LockMode::None);
    std::string want = events;
    want.replace(43, 43, std::string(43, 'N'));
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), want);
    EXPECT_EQ(t.fileBytes("EVENT.TMP"), want);
}

// A disk that refuses the copy's commit: the message names the copy's first
// file, and the old copy stays whole.
TEST_F(SafetyCopy, AFailedCommitNamesTheFirstCopy) {
    write(dataFiles());
    updateSafetyCopy(app);
    const std::string before = t.fileBytes("EVENT.TMP");
    t.writeFile("EVENT.DAT", std::string(43, 'x'));
    t.faults.failAtChange(1, 57);
    t.dialogs.expect("I/O error writing EVENT.TMP - hard drive.  Record error and contact technical support.",
                     "WARNING", true);
    t.act([&] { updateSafetyCopy(app); });
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(t.fileBytes("EVENT.TMP"), before);
}
