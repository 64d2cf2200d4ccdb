#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "Bytes.h"
#include "check/Check.h"
#include "platform/ErrorCodes.h"
#include "platform/Journal.h"
#include "shell/MainMenu.h"
#include "shell/Shell.h"
#include "store/FailureCode.h"
#include "support/OldJournal.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using platform::JournalEntry;

platform::Journal twoEntries() {
    const JournalEntry patched{.kind = JournalEntry::Kind::Patched,
                               .existed = true,
                               .name = "EVENT.DAT",
                               .length = 43,
                               .originals = {{0, "ab"}}};
    const JournalEntry replaced{.kind = JournalEntry::Kind::Replaced,
                                .existed = true,
                                .present = false,
                                .name = "BOOKING.DAT",
                                .oldLength = 63,
                                .oldCrc = 0x04030201u};
    return {{patched, replaced}, false};
}

TEST(Journal, TheChecksumIsTheStandardCrc32) {
    EXPECT_EQ(platform::crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(platform::crc32(""), 0u);
}

TEST(Journal, LayoutByteForByte) {
    const std::string body = std::string("\x01\x03") + le(9, 0) + "EVENT.DAT" + le(43, 0) + zeros(6) + u32(1) +
                             zeros(8) + u32(2) + "ab" + "\x02\x01" + le(11, 0) + "BOOKING.DAT" + le(63, 0) + zeros(6) +
                             "\x01\x02\x03\x04";
    std::string header = "TALVJNL3" + u32(2) + u32(0) + le(static_cast<unsigned char>(body.size()), 0) + zeros(6) +
                         u32(platform::crc32(body));
    header += u32(platform::crc32(header));
    const std::string bytes = platform::encodeJournal(twoEntries());
    EXPECT_EQ(bytes, header + body);

    const auto back = platform::decodeJournal(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_FALSE(back->committed);
    ASSERT_EQ(back->entries.size(), 2u);
    const JournalEntry& first = back->entries[0];
    EXPECT_EQ(first.name, "EVENT.DAT");
    EXPECT_EQ(first.length, 43u);
    EXPECT_EQ(first.originals, (std::vector<std::pair<std::uint64_t, std::string>>{{0, "ab"}}));
    EXPECT_TRUE(first.existed && first.present && !first.elsewhere);
    const JournalEntry& second = back->entries[1];
    EXPECT_EQ(second.kind, JournalEntry::Kind::Replaced);
    EXPECT_TRUE(second.existed && !second.present && second.oldKnown);
    EXPECT_EQ(second.oldLength, 63u);
    EXPECT_EQ(second.oldCrc, 0x04030201u);

    // The commit record, at the next 4 KiB boundary.
    const std::string done = "TALVDONE" + header.substr(28, 4);
    const std::string record = done + u32(platform::crc32(done));
    EXPECT_EQ(platform::commitRecord(bytes), record);
    EXPECT_EQ(platform::commitOffset(bytes), 4096u);
    const auto committed = platform::decodeJournal(bytes + zeros(4096 - bytes.size()) + record);
    ASSERT_TRUE(committed.has_value());
    EXPECT_TRUE(committed->committed);
}

// The layouts of earlier versions read as they say; what they name in
// another folder is marked so, never to be applied.
TEST(Journal, EarlierLayoutsAreRead) {
    const std::string patchedEvent = le(9, 0) + "EVENT.DAT" + le(43, 0) + zeros(6) + u32(1) + zeros(8) + u32(2) + "ab";
    const std::string second =
        oldJournal("TALVJNL2", 2, "A" + le(2, 0) + "/x",
                   std::string("\x01\x01") + zeros(1) + patchedEvent + "\x02\x03" + "A" + le(11, 0) + "BOOKING.DAT");
    const auto two = platform::decodeJournal(second);
    ASSERT_TRUE(two.has_value());
    EXPECT_EQ(two->layout, 2);
    ASSERT_EQ(two->entries.size(), 2u);
    EXPECT_TRUE(!two->entries[0].elsewhere && !two->entries[0].present);
    EXPECT_EQ(two->entries[0].originals, (std::vector<std::pair<std::uint64_t, std::string>>{{0, "ab"}}));
    EXPECT_TRUE(two->entries[1].elsewhere && !two->entries[1].oldKnown);

    const std::string first = oldJournal(
        "TALVJNL1", 2, "", std::string("\x01\x03") + patchedEvent + "\x02\x01" + le(16, 0) + "/media/EVENT.DAT");
    const auto one = platform::decodeJournal(first);
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->layout, 1);
    EXPECT_FALSE(one->committed);
    ASSERT_EQ(one->entries.size(), 2u);
    EXPECT_TRUE(!one->entries[0].elsewhere && one->entries[0].present);
    EXPECT_TRUE(one->entries[1].elsewhere);
}

// A journal cut short or with any byte changed is not a journal: it is
// never applied, half or whole. A commit record cut short or changed leaves
// the journal hot.
TEST(Journal, TornOrDamagedIsRecognised) {
    const std::string bytes = platform::encodeJournal(twoEntries());
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(platform::decodeJournal(bytes.substr(0, length))) << "cut to " << length;
    }
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string damaged = bytes;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x10);
        EXPECT_FALSE(platform::decodeJournal(damaged)) << "byte " << at;
    }
    const std::string whole = bytes + zeros(4096 - bytes.size()) + platform::commitRecord(bytes);
    for (std::size_t length = bytes.size(); length < whole.size(); ++length) {
        const auto journal = platform::decodeJournal(whole.substr(0, length));
        ASSERT_TRUE(journal.has_value()) << "cut to " << length;
        EXPECT_FALSE(journal->committed) << "cut to " << length;
    }
    for (std::size_t at = 4096; at < whole.size(); ++at) {
        std::string damaged = whole;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x10);
        EXPECT_FALSE(platform::decodeJournal(damaged)->committed) << "byte " << at;
    }
}

struct Recovery : ::testing::Test {
    TestApp t;
    App& app = t.app;
    const std::string events = std::string(43, 'n') + std::string(43, 'm');
    void SetUp() override {
        t.writeFile("EVENT.DAT", events);
        t.writeFile("PROPARAY.DAT", "\"new\"\r\n");
    }
    // A journal of a unit that changed record 1 of EVENT.DAT (43 bytes 'o'
    // before), appended record 2, and replaced PROPARAY.DAT (the old one
    // waiting as PROPARAY.DAT.old).
    std::string hotJournal() {
        const JournalEntry events{
            .existed = true, .name = "EVENT.DAT", .length = 43, .originals = {{0, std::string(43, 'o')}}};
        const JournalEntry properties{.kind = JournalEntry::Kind::Replaced,
                                      .existed = true,
                                      .name = "PROPARAY.DAT",
                                      .oldLength = kOldList.size(),
                                      .oldCrc = platform::crc32(kOldList)};
        return platform::encodeJournal({{events, properties}, false});
    }
    const std::string kOldList = "\"old\"\r\n";
};

TEST_F(Recovery, AHotJournalIsRolledBackSilentlyAtStart) {
    t.writeFile("PROPARAY.DAT.old", "\"old\"\r\n");
    t.writeFile("TALVERO.JNL", hotJournal());
    t.act([&] { Mdir001_Load(app); });
    EXPECT_TRUE(t.dialogs.shown().empty());
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), std::string(43, 'o'));
    EXPECT_EQ(t.fileBytes("PROPARAY.DAT"), "\"old\"\r\n");
    for (const char* left : {"TALVERO.JNL", "PROPARAY.DAT.old"}) EXPECT_FALSE(t.exists(left)) << left;
}

// A torn journal was still being written: no file had been touched. It is
// dropped, with what a commit stages beside the files.
TEST_F(Recovery, ATornJournalIsDroppedAndTheFilesStay) {
    const std::string journal = hotJournal();
    t.writeFile("TALVERO.JNL", journal.substr(0, journal.size() - 5));
    t.writeFile("PROPARAY.DAT.new", "\"staged\"\r\n");
    t.act([&] { Mdir001_Load(app); });
    EXPECT_TRUE(t.dialogs.shown().empty());
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), events);
    EXPECT_EQ(t.fileBytes("PROPARAY.DAT"), "\"new\"\r\n");
    for (const char* left : {"TALVERO.JNL", "PROPARAY.DAT.new"}) EXPECT_FALSE(t.exists(left)) << left;
}

// A journal that cannot be rolled back (the disk refuses): the clerk is told,
// nothing else changes, and every writing action is refused the same way
// until it can be.
TEST_F(Recovery, AJournalThatCannotBeRolledBackStopsEveryChange) {
    const std::string kStuck =
        "The data files could not be put back as they were before an interrupted action.  "
        "Nothing more will be changed.  Contact Technical Support.";
    t.writeFile("PROPARAY.DAT.old", "\"old\"\r\n");
    t.writeFile("TALVERO.JNL", hotJournal());
    t.faults.failAtChange(1, 57);
    t.dialogs.expect(kStuck, "WARNING", true);
    t.act([&] { Mdir001_Load(app); });
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), events);
    EXPECT_TRUE(t.exists("TALVERO.JNL"));

    // Reading is refused too: the files are half changed.
    t.faults.failAtChange(1, 57);
    t.dialogs.expect(kStuck, "WARNING", true);
    t.act([&] { mnuEtProps_Click(app); });
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(t.fileBytes("PROPARAY.DAT"), "\"new\"\r\n");
    EXPECT_TRUE(t.exists("TALVERO.JNL"));

    // The disk is well again: the next action rolls the journal back first.
    t.act([&] { mnuEtProps_Click(app); });
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), std::string(43, 'o'));
    EXPECT_FALSE(t.exists("TALVERO.JNL"));
    app.propertyListScreen.newProperty.setText("Catering");
    t.act([&] { app.propertyListScreen.cmdAdd.onClick(); });
    t.act([&] { app.propertyListScreen.cmdSave.onClick(); });
    EXPECT_EQ(t.fileBytes("PROPARAY.DAT"), "\"Catering" + sp(12) + "\"\r\n\"old" + sp(17) + "\"\r\n");
}

// A backup's journal lies in the drive folder it writes: it is rolled back
// there the next time the drive is used, before anything is read from it.
TEST_F(Recovery, ADrivesJournalIsRolledBackWhenTheDriveIsUsed) {
    TempDir drive;
    const std::string copy = std::string(63, 'c');
    writeBytes(drive.path() / "BOOKING.DAT", "new copy");
    writeBytes(drive.path() / "BOOKING.DAT.old", copy);
    writeBytes(drive.path() / "EVENT.DAT.new", "staged");
    const JournalEntry booking{.kind = JournalEntry::Kind::Replaced,
                               .existed = true,
                               .name = "BOOKING.DAT",
                               .oldLength = copy.size(),
                               .oldCrc = platform::crc32(copy)};
    writeBytes(drive.path() / "TALVERO.JNL", platform::encodeJournal({{booking}, false}));
    t.files.setDrive('a', drive.path());
    t.act([&] { Mdir001_Load(app); });
    EXPECT_EQ(readBytes(drive.path() / "BOOKING.DAT"), "new copy") << "not touched before the drive is used";

    ASSERT_TRUE(t.files.tryLock(platform::LockMode::Exclusive));
    EXPECT_TRUE(t.files.exists("a:\\BOOKING.DAT"));
    t.files.tryLock(platform::LockMode::None);
    EXPECT_EQ(readBytes(drive.path() / "BOOKING.DAT"), copy);
    for (const char* left : {"TALVERO.JNL", "BOOKING.DAT.old", "EVENT.DAT.new"})
        EXPECT_FALSE(fs::exists(drive.path() / left)) << left;

    // A drive journal the program cannot trust keeps the drive from use.
    writeBytes(drive.path() / "TALVERO.JNL",
               platform::encodeJournal({{JournalEntry{.existed = true, .name = "EVENT.TMP", .length = 0}}, false}));
    ASSERT_TRUE(t.files.tryLock(platform::LockMode::Exclusive));
    EXPECT_EQ(failureCode([&] { t.files.exists("a:\\BOOKING.DAT"); }), platform::kForeignJournal);
    t.files.tryLock(platform::LockMode::None);
    EXPECT_EQ(readBytes(drive.path() / "BOOKING.DAT"), copy);
}

// A journal an earlier version left is rolled back as its layout says; what
// it names in a drive folder, by a path anyone who may write the data
// directory can write, is never applied.
TEST_F(Recovery, AnEarlierLayoutsJournalIsRolledBackInTheDataDirectoryOnly) {
    TempDir drive;
    writeBytes(drive.path() / "BOOKING.DAT", "the drive's copy");
    t.files.setDrive('a', drive.path());
    const std::string folder = drive.path().string();
    const std::string patchedEvent =
        le(9, 0) + "EVENT.DAT" + le(43, 0) + zeros(6) + u32(1) + zeros(8) + u32(43) + std::string(43, 'o');
    const std::string planted =
        le(11, 0) + "BOOKING.DAT" + le(6, 0) + zeros(6) + u32(1) + zeros(8) + u32(8) + "ATTACKER";
    struct Case {
        const char* name;
        std::string journal;
    } cases[] = {
        {"the second layout",
         oldJournal("TALVJNL2", 2, "A" + le(static_cast<unsigned char>(folder.size()), 0) + folder,
                    std::string("\x01\x03") + zeros(1) + patchedEvent + "\x01\x03" + "A" + planted)},
        {"the first layout", oldJournal("TALVJNL1", 2, "",
                                        std::string("\x01\x03") + patchedEvent + "\x01\x01" +
                                            le(static_cast<unsigned char>(folder.size() + 12), 0) + folder +
                                            "/BOOKING.DAT" + planted.substr(13))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(platform::decodeJournal(c.journal).has_value());
        t.writeFile("EVENT.DAT", events);
        t.writeFile("TALVERO.JNL", c.journal);
        t.act([&] { Mdir001_Load(app); });
        EXPECT_TRUE(t.dialogs.shown().empty());
        EXPECT_EQ(t.fileBytes("EVENT.DAT"), std::string(43, 'o'));
        EXPECT_FALSE(t.exists("TALVERO.JNL"));
        EXPECT_EQ(readBytes(drive.path() / "BOOKING.DAT"), "the drive's copy");
    }
}

// A NAME.old that is not the file the journal replaced (a stale one of an
// earlier change) is never put over the file: when NAME is that file, it
// stays; when neither is, everything is kept and the clerk is told.
TEST_F(Recovery, AStaleNameOldIsNotPutBack) {
    t.writeFile("PROPARAY.DAT.old", "\"stale\"\r\n");
    t.writeFile("PROPARAY.DAT", kOldList);
    t.writeFile("TALVERO.JNL", hotJournal());
    t.act([&] { Mdir001_Load(app); });
    EXPECT_TRUE(t.dialogs.shown().empty());
    EXPECT_EQ(t.fileBytes("PROPARAY.DAT"), kOldList);
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), std::string(43, 'o'));
    EXPECT_FALSE(t.exists("TALVERO.JNL"));

    t.writeFile("EVENT.DAT", events);
    t.writeFile("PROPARAY.DAT", "\"new\"\r\n");
    t.writeFile("TALVERO.JNL", hotJournal());
    t.dialogs.expect(
        "The data files could not be put back as they were before an interrupted action.  Nothing more will be "
        "changed.  Contact Technical Support.\r\nPROPARAY.DAT.old is not the file that the action replaced: every "
        "file is kept as it is.",
        "WARNING", true);
    t.act([&] { Mdir001_Load(app); });
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), events);
    EXPECT_EQ(t.fileBytes("PROPARAY.DAT"), "\"new\"\r\n");
    EXPECT_EQ(t.fileBytes("PROPARAY.DAT.old"), "\"stale\"\r\n");
    EXPECT_TRUE(t.exists("TALVERO.JNL"));
}

// A commit whose tidy-up was cut short: the new files stand, the NAME.old
// it names goes, and check has nothing to report meanwhile; nor for an
// empty journal.
TEST_F(Recovery, AFinishedJournalIsTidiedNotRolledBack) {
    const JournalEntry properties{.kind = JournalEntry::Kind::Replaced, .existed = true, .name = "PROPARAY.DAT"};
    const std::string journal = platform::encodeJournal({{properties}, false});
    t.writeFile("TALVERO.JNL", journal + std::string(platform::commitOffset(journal) - journal.size(), '\0') +
                                   platform::commitRecord(journal));
    t.writeFile("PROPARAY.DAT.old", "\"old\"\r\n");
    EXPECT_EQ(t.files.journalState(), platform::JournalState::Finished);
    std::ostringstream out, err;
    check::runCheck(t.dir.path(), false, out, err);
    EXPECT_EQ(out.str().find("TALVERO.JNL"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("PROPARAY.DAT.old"), std::string::npos) << out.str();

    t.act([&] { Mdir001_Load(app); });
    EXPECT_TRUE(t.dialogs.shown().empty());
    EXPECT_EQ(t.fileBytes("PROPARAY.DAT"), "\"new\"\r\n");
    EXPECT_FALSE(t.exists("PROPARAY.DAT.old"));
    EXPECT_FALSE(t.exists("TALVERO.JNL"));

    t.writeFile("TALVERO.JNL", "");
    EXPECT_EQ(t.files.journalState(), platform::JournalState::None);
}

// A finished journal found on the disk, saying that its change removed the
// file, never removes the only copy left of it.
TEST_F(Recovery, AFinishedJournalKeepsTheOnlyCopy) {
    const JournalEntry removed{.kind = JournalEntry::Kind::Replaced,
                               .existed = true,
                               .present = false,
                               .name = "PROPARAY.DAT",
                               .oldLength = kOldList.size(),
                               .oldCrc = platform::crc32(kOldList)};
    const std::string journal = platform::encodeJournal({{removed}, false});
    t.writeFile("TALVERO.JNL", journal + std::string(platform::commitOffset(journal) - journal.size(), '\0') +
                                   platform::commitRecord(journal));
    fs::remove(t.dir.path() / "PROPARAY.DAT");
    t.writeFile("PROPARAY.DAT.old", kOldList);
    ASSERT_TRUE(t.files.tryLock(platform::LockMode::Exclusive));
    EXPECT_EQ(t.files.recover(), platform::Recovery::Clean);
    EXPECT_EQ(t.fileBytes("PROPARAY.DAT.old"), kOldList);
    EXPECT_FALSE(t.exists("TALVERO.JNL"));
}

}  // namespace
