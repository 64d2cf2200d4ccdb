/*
 * Drives the backup and restore screens against folders that stand for drives A: and B:, and
 * compares bytes, boxes, screen texts and the reminder flag. A typical test writes the data files,
 * copies in one or both directions, then checks the disk and the hard drive. An expected box is
 * queued before the click that raises it, and dialogs.done() afterwards shows that it came. A test
 * that injects a fault clears it before the next copy that has to succeed.
 */
#include <gtest/gtest.h>

#include "backup/DriveFixture.h"
#include "shell/Shell.h"
#include "store/Backup.h"

namespace {

using drive::DriveTest;
using drive::kFiles;

// The restore's refusal, the same for a missing copy, for text that names no drive and for a drive
// that is the data directory.
const std::string kNoCopy = "You are attempting to restore from non-existant files or you are improperly set up.";
// The backup's refusal, for text that names no drive and for a drive that is the data directory.
const std::string kBadName = "Bad file name.  Check your files... correct floppy?...Do a restore?";

// The text typed and the drive it must reach are kept apart, because "A" and "a" both mean drive
// 'a'.
struct DriveCase {
    std::string text;
    char letter;
};

// Joins the drive fixture to a DriveCase parameter, so one test body runs for each drive text
// listed at the instantiation.
class BackupRoundTrip : public DriveTest, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(BackupRoundTrip, BackupThenRestoreGivesBackEveryFileByteForByte) {
    const auto data = drive::dataSet();
    writeData(data);
    // Set beforehand, so that the false checked after the backup can only come from the backup.
    app.shared.backupDue = true;
    // Chosen by letter, not by text: the case {"A", 'a'} must land in diskA just as "a" does.
    const auto& disk = GetParam().letter == 'a' ? diskA : diskB;
    const auto& other = GetParam().letter == 'a' ? diskB : diskA;

    backUp(GetParam().text);
    expectDisk(disk.path(), data);
    // The drive that was not named must stay empty.
    EXPECT_TRUE(std::filesystem::is_empty(other.path()));
    EXPECT_EQ(app.backupScreen.txtMsg.text(), "     Backup Completed");
    EXPECT_FALSE(app.shared.backupDue);

    // Later changes: longer files, one file gone.
    app.shared.backupDue = true;
    // Doubled contents make the files longer than their copies, so a restore that overwrote
    // without cutting the file would leave a tail behind.
    for (const auto& [name, bytes] : data) t.writeFile(name, bytes + bytes);
    // The restore has to create this file anew, not just overwrite one.
    std::filesystem::remove(t.dir.path() / "ROOMDSCR.DAT");

    restore(GetParam().text);
    expectHardDrive(data);
    EXPECT_EQ(app.restoreScreen.txtMsg.text(), "     Restore Completed");
    EXPECT_TRUE(app.shared.backupDue) << "a restore leaves the reminder as it was";
    EXPECT_TRUE(t.dialogs.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(AnyCase, BackupRoundTrip,
                         ::testing::Values(DriveCase{"a", 'a'}, DriveCase{"A", 'a'}, DriveCase{"b", 'b'},
                                           DriveCase{"B", 'b'}),
                         [](const ::testing::TestParamInfo<DriveCase>& info) {
                             // The test framework needs distinct names of letters, digits and
                             // underscores; "Drivea" and "DriveA" differ by case, which is enough.
                             return std::string("Drive") + info.param.text;
                         });

// A folder whose file system does not flush folders cannot keep a commit
// safe from a power cut: the clerk is told once a run, for the data
// directory at the start and for a drive at its first backup, and the
// backup goes on.
TEST_F(DriveTest, AFolderThatDoesNotFlushIsToldOnce) {
    const auto data = drive::dataSet();
    writeData(data);
    // Set before the first load, since the data directory is checked there and the drive only at
    // its backup.
    t.faults.foldersRefuseFlush = true;
    const std::string tail =
        " is on a file system that does not flush its folders to the disk.  A power cut may lose or undo the last "
        "change made there.";
    t.dialogs.expect("The data directory" + tail, "WARNING", true);
    t.act([&] { Mdir001_Load(app); });
    t.dialogs.expect("The folder of drive A:" + tail, "WARNING", true);
    backUp("a");
    EXPECT_TRUE(t.dialogs.done());
    expectDisk(diskA.path(), data);
    // No box is queued for this second backup and load, so a repeated warning would raise the
    // count below above two: one for the data directory, one for drive A:.
    backUp("a");
    t.act([&] { Mdir001_Load(app); });
    EXPECT_EQ(t.dialogs.shown().size(), 2u) << "told once";
}

TEST_F(DriveTest, BackupOverOlderLongerCopiesLeavesNoStaleRecords) {
    using namespace fixture;
    const auto data = drive::dataSet();
    writeData(data);
    // Old copies three times as long: a copy written over them without cutting would keep records
    // past its own end.
    for (const auto& [name, bytes] : data) writeBytes(diskA.path() / name, bytes + bytes + bytes);
    // An old copy in lower case is the same file on a DOS disk.
    std::filesystem::rename(diskA.path() / "BOOKING.DAT", diskA.path() / "booking.dat");

    backUp("a");
    // The new copy replaces the old one under its name: never two files
    // that a DOS disk would see as one.
    EXPECT_EQ(readBytes(diskA.path() / "booking.dat"), data.at("BOOKING.DAT"));
    // On a file system that tells case apart, this name would be a second file beside booking.dat.
    EXPECT_FALSE(std::filesystem::exists(diskA.path() / "BOOKING.DAT"));
    // BOOKING.DAT was compared above under its lower-case name, so it is left out of the set
    // checked here.
    auto others = data;
    others.erase("BOOKING.DAT");
    expectDisk(diskA.path(), others);
}

TEST_F(DriveTest, PropertyFileOfOneLineOrNoneIsCopiedExactlyBothWays) {
    // The empty string gives a file of zero bytes, which must still be copied as a file and not be
    // taken for a missing one.
    for (const std::string& properties : {std::string(), fixture::propertyLine("Projector")}) {
        SCOPED_TRACE(properties);
        auto data = drive::dataSet();
        data["PROPARAY.DAT"] = properties;
        writeData(data);
        backUp("a");
        expectDisk(diskA.path(), data);

        // Puts other contents in place, so that the short or empty file can only have come back
        // through the restore.
        t.writeFile("PROPARAY.DAT", drive::dataSet().at("PROPARAY.DAT"));
        restore("a");
        EXPECT_EQ(t.fileBytes("PROPARAY.DAT"), properties);
        EXPECT_EQ(app.restoreScreen.txtMsg.text(), "     Restore Completed");
    }
    EXPECT_TRUE(t.dialogs.shown().empty());
}

TEST_F(DriveTest, RestoreWithACopyMissingChangesNothingAndSaysSo) {
    const auto data = drive::dataSet();
    // Each file takes its turn as the missing one, so the check cannot depend on which copy is
    // looked for first.
    for (const std::string& missing : kFiles) {
        SCOPED_TRACE(missing);
        writeData(data);
        for (const auto& [name, bytes] : data) {
            // These contents differ from the data, so even one file restored despite the refusal
            // would show in expectHardDrive.
            if (name != missing) writeBytes(diskA.path() / name, "old " + name);
        }
        // The disk is carried over from round to round: the file missing now was written there in
        // an earlier round and has to go.
        std::filesystem::remove(diskA.path() / missing);
        // Leaves the text of an earlier success standing; the refused restore must blank it.
        app.restoreScreen.txtMsg.setText("     Restore Completed");

        t.dialogs.expect(kNoCopy, "WARNING", true);
        restore("a");
        EXPECT_TRUE(t.dialogs.done());
        expectHardDrive(data);
        EXPECT_TRUE(t.desktop.isFront(app.openingScreen));
        EXPECT_EQ(app.restoreScreen.txtMsg.text(), "");
    }
}

TEST_F(DriveTest, DriveTextThatIsNotADriveCopiesNothing) {
    const auto data = drive::dataSet();
    writeData(data);
    app.shared.backupDue = true;
    // Only a lone drive letter counts. "a:" and " a" show that the text is neither cut nor trimmed
    // to fit, and ".." and "/" would reach real folders if the text were used as a path.
    for (const std::string text : {"", "c", "ab", "a:", "..", "a\\", " a", "/"}) {
        SCOPED_TRACE("drive text [" + text + "]");
        t.dialogs.expect(kBadName, "WARNING", true);
        backUp(text);
        t.dialogs.expect(kNoCopy, "WARNING", true);
        restore(text);
        EXPECT_TRUE(t.dialogs.done());
        EXPECT_TRUE(app.shared.backupDue);
        EXPECT_TRUE(t.desktop.isFront(app.openingScreen));
    }
    EXPECT_TRUE(std::filesystem::is_empty(diskA.path()));
    EXPECT_TRUE(std::filesystem::is_empty(diskB.path()));
    expectHardDrive(data);
    // Gathers the names in the data directory. Their number must equal that of the data files,
    // since comparing the known files alone could miss an extra one.
    std::map<std::string, std::string> onlyData;
    for (const auto& entry : std::filesystem::directory_iterator(t.dir.path())) {
        onlyData[entry.path().filename().string()] = "";
    }
    EXPECT_EQ(onlyData.size(), data.size()) << "no file was made under another name";
}

// A drive set to the data directory would have the backup delete each data
// file before copying it onto itself.
TEST_F(DriveTest, DriveThatIsTheDataDirectoryIsRefusedAndNothingIsLost) {
    const auto data = drive::dataSet();
    writeData(data);
    t.files.setDrive('a', t.dir.path());
    app.shared.backupDue = true;
    t.dialogs.expect(kBadName, "WARNING", true);
    backUp("a");
    t.dialogs.expect(kNoCopy, "WARNING", true);
    restore("a");
    EXPECT_TRUE(t.dialogs.done());
    // Both refusals must come before any file is deleted or written, as source and target are the
    // same files here.
    expectHardDrive(data);
    EXPECT_TRUE(app.shared.backupDue);
    EXPECT_TRUE(t.desktop.isFront(app.openingScreen));
}

TEST_F(DriveTest, NoDiskThenTheDiskIsInsertedAndOkGoesOn) {
    const auto data = drive::dataSet();
    writeData(data);
    // The drive has a folder name, but the folder does not exist yet: that is a drive without a
    // disk.
    const auto disk = diskA.path() / "mounted";
    t.files.setDrive('a', disk);

    // These dialogs run a callback while the box is up, which lets the test insert the disk
    // between the failure and the retry.
    drive::HookDialogs dialogs;
    App hooked(t.services, t.desktop, dialogs);
    int asked = 0;
    dialogs.onMessage = [&](const std::string& text, const std::string& title) {
        EXPECT_EQ(text, "Disk not in drive.");
        EXPECT_EQ(title, "ERROR");
        ++asked;
        // Creating the folder inserts the disk; returning true answers OK, and the copy runs
        // again.
        std::filesystem::create_directory(disk);
        return true;
    };
    hooked.shared.backupDue = true;
    hooked.backupScreen.txtDrive.setText("a");
    t.act([&] { hooked.backupScreen.cmdCopy.onClick(); });
    EXPECT_EQ(asked, 1);
    expectDisk(disk, data);
    EXPECT_FALSE(hooked.shared.backupDue);
    EXPECT_EQ(hooked.backupScreen.txtMsg.text(), "     Backup Completed");

    // The disk is taken out; the restore asks for it before it changes anything.
    const auto saved = diskB.path() / "saved";
    // Moving the folder away takes the disk out with its copies intact, ready to be put back from
    // inside the next box.
    std::filesystem::rename(disk, saved);
    for (const auto& [name, bytes] : data) t.writeFile(name, "changed");
    dialogs.onMessage = [&](const std::string& text, const std::string&) {
        EXPECT_EQ(text, "Disk not in drive.");
        ++asked;
        // Looked at while the box is up: at that moment no data file may have been changed.
        for (const auto& [name, bytes] : data) EXPECT_EQ(t.fileBytes(name), "changed");
        std::filesystem::rename(saved, disk);
        return true;
    };
    hooked.restoreScreen.txtDrive.setText("a");
    t.act([&] { hooked.restoreScreen.cmdCopy.onClick(); });
    // The counter runs on from the backup, so 2 means one box for each direction.
    EXPECT_EQ(asked, 2);
    expectHardDrive(data);
    EXPECT_EQ(hooked.restoreScreen.txtMsg.text(), "     Restore Completed");
}

// A failure at every single file operation in turn, answered with OK at
// "Disk not in drive.": the box comes with the lock given back, and the
// backup or restore runs again from its start and copies every file.
TEST_F(DriveTest, RetryAtAnyStepRunsTheCopyAgainToItsEnd) {
    const auto data = drive::dataSet();
    writeData(data);
    drive::HookDialogs dialogs;
    App hooked(t.services, t.desktop, dialogs);
    int asked = 0;
    dialogs.onMessage = [&](const std::string& text, const std::string&) {
        EXPECT_EQ(text, "Disk not in drive.");
        ++asked;
        return true;
    };
    hooked.backupScreen.txtDrive.setText("b");
    hooked.restoreScreen.txtDrive.setText("b");
    // Fails each operation of `copy` in turn, from `reset`; `check` after each.
    const auto everyStep = [&](const std::function<void()>& copy, const std::function<void()>& reset,
                               const std::function<void()>& check) {
        reset();
        // Read after the reset, so that the difference taken below covers the copy alone. With 40
        // before and 52 after, for instance, steps is 12 and the loop fails operations 1 to 12.
        const int first = t.faults.operations();
        t.act(copy);
        const int steps = t.faults.operations() - first;
        // Guards the loop: with a count near zero it would pass while proving almost nothing.
        ASSERT_GT(steps, 5);
        for (int n = 1; n <= steps; ++n) {
            SCOPED_TRACE("operation " + std::to_string(n));
            // Without a reset in each round, the check could pass on files left by the round
            // before.
            reset();
            asked = 0;
            t.faults.failNth(n, 71);
            t.act(copy);
            t.faults.clear();
            // One box exactly: the fault strikes once, and the run after OK meets no other.
            EXPECT_EQ(asked, 1);
            check();
        }
    };
    everyStep([&] { hooked.backupScreen.cmdCopy.onClick(); },
              [&] {
                  // An emptied drive makes the check depend on every copy being written in this
                  // round.
                  std::filesystem::remove_all(diskB.path());
                  std::filesystem::create_directory(diskB.path());
              },
              [&] { expectDisk(diskB.path(), data); });
    everyStep([&] { hooked.restoreScreen.cmdCopy.onClick(); },
              [&] {
                  // The added tail makes each file differ from its copy and run longer, so both a
                  // skipped file and an uncut one would show.
                  for (const auto& [name, bytes] : data) t.writeFile(name, bytes + "tail");
              },
              [&] { expectHardDrive(data); });
}

TEST_F(DriveTest, AbandonedBackupLeavesTheOlderCopiesAndTheReminder) {
    const auto data = drive::dataSet();
    writeData(data);
    struct Failing {
        int code;
        std::string message;
        std::string title;
    };
    // Two kinds of failure, a missing disk and a write error, must leave the same state behind.
    for (const Failing& f : {Failing{71, "Disk not in drive.", "ERROR"},
                             Failing{57,
                                     "I/O error writing ROOMSCHD.DAT - floppy drive.  Record error and contact "
                                     "technical support.",
                                     "WARNING"}}) {
        SCOPED_TRACE(f.code);
        std::map<std::string, std::string> older;
        for (const std::string& name : kFiles) older[name] = "older " + name;
        for (const auto& [name, bytes] : older) writeBytes(diskA.path() / name, bytes);
        app.shared.backupDue = true;
        // The path names the copy on the drive, not the ROOMSCHD.DAT in the data directory.
        t.faults.failFile("a:\\ROOMSCHD.DAT", f.code);
        t.dialogs.expect(f.message, f.title, false);
        backUp("a");
        t.faults.clear();
        EXPECT_TRUE(t.dialogs.done());
        EXPECT_TRUE(app.shared.backupDue);
        EXPECT_TRUE(t.desktop.isFront(app.openingScreen));
        // The text stays at the file that failed, which shows how far the backup got.
        EXPECT_EQ(app.backupScreen.txtMsg.text(), "Backing-up   ROOMSCHD.DAT");
        // Files handled before ROOMSCHD.DAT must keep their older copies too: the disk holds the
        // whole old set or the whole new one.
        expectDisk(diskA.path(), older);
    }
    expectHardDrive(data);
}

TEST_F(DriveTest, RestoreAbandonedPartWayChangesNothing) {
    const auto data = drive::dataSet();
    writeData(data);
    backUp("a");
    for (const auto& [name, bytes] : data) t.writeFile(name, "newer " + name);

    t.faults.failFile("a:\\ROOMSCHD.DAT", 71);
    t.dialogs.expect("Disk not in drive.", "ERROR", false);
    restore("a");
    t.faults.clear();
    for (const auto& [name, bytes] : data) EXPECT_EQ(t.fileBytes(name), "newer " + name);
    // The text names BOOKING.DAT although the fault is on ROOMSCHD.DAT, so it does not tell which
    // copy failed.
    EXPECT_EQ(app.restoreScreen.txtMsg.text(), "Restoring   BOOKING.DAT");

    // With the fault cleared the same disk restores in full, so the abandoned run did not harm the
    // copies.
    restore("a");
    expectHardDrive(data);
}

// A drive whose folder was never named cannot get a disk: the box says
// which setting names it, and nothing is copied either way.
TEST_F(DriveTest, ADriveWithoutAFolderNamesItsSetting) {
    const auto data = drive::dataSet();
    writeData(data);
    // No folder at all, unlike a folder that is named but absent: inserting a disk cannot help
    // here.
    t.files.setDrive('a', std::nullopt);
    t.files.setDrive('b', std::nullopt);
    for (const char* letter : {"a", "B"}) {
        SCOPED_TRACE(letter);
        // The box gives the drive in upper case whatever was typed: "a" leads to "Drive A:".
        const std::string upper(1, static_cast<char>(std::toupper(letter[0])));
        const std::string text = "Disk not in drive.\r\nDrive " + upper + ": is not set up: TALVERO_DRIVE_" + upper +
                                 " must name the folder that stands for it.";
        app.shared.backupDue = true;
        t.dialogs.expect(text, "ERROR", false);
        backUp(letter);
        t.dialogs.expect(text, "ERROR", false);
        restore(letter);
        EXPECT_TRUE(t.dialogs.done());
        EXPECT_TRUE(app.shared.backupDue);
        expectHardDrive(data);
        EXPECT_TRUE(std::filesystem::is_empty(diskA.path()));
        EXPECT_TRUE(std::filesystem::is_empty(diskB.path()));
    }
}

}  // namespace
