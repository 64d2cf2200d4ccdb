#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "Bytes.h"
#include "check/Check.h"
#include "platform/Journal.h"
#include "shell/MainMenu.h"
#include "shell/Shell.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using platform::JournalEntry;

std::string u32(std::uint32_t v) {
    std::string out;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    return out;
}

platform::Journal twoEntries() {
    const JournalEntry patched{.kind = JournalEntry::Kind::Patched,
                               .existed = true,
                               .name = "EVENT.DAT",
                               .length = 43,
                               .originals = {{0, "ab"}}};
    const JournalEntry replaced{
        .kind = JournalEntry::Kind::Replaced, .existed = false, .place = 'A', .name = "EVENT.DAT"};
    return {{{'A', "/x"}}, {patched, replaced}, false};
}

TEST(Journal, TheChecksumIsTheStandardCrc32) {
    EXPECT_EQ(platform::crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(platform::crc32(""), 0u);
}

TEST(Journal, LayoutByteForByte) {
    const std::string body = std::string("A") + le(2, 0) + "/x" + "\x01\x03" + zeros(1) + le(9, 0) + "EVENT.DAT" +
                             le(43, 0) + zeros(6) + u32(1) + zeros(8) + u32(2) + "ab" + "\x02\x02" + "A" + le(9, 0) +
                             "EVENT.DAT";
    std::string header = "TALVJNL2" + u32(2) + u32(1) + le(static_cast<unsigned char>(body.size()), 0) + zeros(6) +
                         u32(platform::crc32(body));
    header += u32(platform::crc32(header));
    const std::string bytes = platform::encodeJournal(twoEntries());
    EXPECT_EQ(bytes, header + body);

    const auto back = platform::decodeJournal(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_FALSE(back->committed);
    ASSERT_EQ(back->drives.size(), 1u);
    EXPECT_EQ(back->drives[0].letter, 'A');
    EXPECT_EQ(back->drives[0].folder, "/x");
    ASSERT_EQ(back->entries.size(), 2u);
    const JournalEntry& first = back->entries[0];
    EXPECT_EQ(first.name, "EVENT.DAT");
    EXPECT_EQ(first.length, 43u);
    EXPECT_EQ(first.originals, (std::vector<std::pair<std::uint64_t, std::string>>{{0, "ab"}}));
    EXPECT_TRUE(first.existed && first.present && first.place == 0);
    const JournalEntry& second = back->entries[1];
    EXPECT_EQ(second.kind, JournalEntry::Kind::Replaced);
    EXPECT_TRUE(!second.existed && second.present && second.place == 'A');

    // The commit record, at the next 4 KiB boundary.
    const std::string done = "TALVDONE" + header.substr(28, 4);
    const std::string record = done + u32(platform::crc32(done));
    EXPECT_EQ(platform::commitRecord(bytes), record);
    EXPECT_EQ(platform::commitOffset(bytes), 4096u);
    const auto committed = platform::decodeJournal(bytes + zeros(4096 - bytes.size()) + record);
    ASSERT_TRUE(committed.has_value());
    EXPECT_TRUE(committed->committed);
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
        const JournalEntry properties{.kind = JournalEntry::Kind::Replaced, .existed = true, .name = "PROPARAY.DAT"};
        return platform::encodeJournal({{}, {events, properties}, false});
    }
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

// A backup's journal names drive a: where it was. When the drive is set to
// another folder, or its folder is gone, nothing is rolled back or swept
// there: the journal is kept and the clerk told, until the drive is back.
TEST_F(Recovery, AJournalOfADriveThatIsNotWhereItWasIsKept) {
    TempDir was;
    TempDir now;
    const std::string copy = std::string(63, 'c');
    for (const fs::path& dir : {was.path(), now.path()}) {
        writeBytes(dir / "BOOKING.DAT", "new copy");
        writeBytes(dir / "BOOKING.DAT.old", copy);
    }
    const JournalEntry booking{
        .kind = JournalEntry::Kind::Replaced, .existed = true, .place = 'A', .name = "BOOKING.DAT"};
    t.writeFile("TALVERO.JNL", platform::encodeJournal({{{'A', was.path().string()}}, {booking}, false}));
    t.files.setDrive('a', now.path());
    const std::string kStuck =
        "The data files could not be put back as they were before an interrupted action.  "
        "Nothing more will be changed.  Contact Technical Support.";
    t.dialogs.expect(kStuck, "WARNING", true);
    t.act([&] { Mdir001_Load(app); });
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_TRUE(t.exists("TALVERO.JNL"));
    for (const fs::path& dir : {was.path(), now.path()}) {
        EXPECT_TRUE(fs::exists(dir / "BOOKING.DAT.old")) << dir;
        EXPECT_TRUE(fs::exists(dir / "BOOKING.DAT")) << dir;
    }
    EXPECT_EQ(t.files.journalState(), platform::JournalState::DriveAway);

    // The drive is back where the journal says: rolled back there only.
    t.files.setDrive('a', was.path());
    t.act([&] { Mdir001_Load(app); });
    EXPECT_TRUE(t.dialogs.shown().size() == 1);
    EXPECT_FALSE(t.exists("TALVERO.JNL"));
    EXPECT_EQ(readBytes(was.path() / "BOOKING.DAT"), copy);
    EXPECT_FALSE(fs::exists(was.path() / "BOOKING.DAT.old"));
    EXPECT_TRUE(fs::exists(now.path() / "BOOKING.DAT.old")) << "not this journal's";
}

// A commit whose tidy-up was cut short: the new files stand, the NAME.old
// it names goes, and check has nothing to report meanwhile; nor for an
// empty journal.
TEST_F(Recovery, AFinishedJournalIsTidiedNotRolledBack) {
    const JournalEntry properties{.kind = JournalEntry::Kind::Replaced, .existed = true, .name = "PROPARAY.DAT"};
    const std::string journal = platform::encodeJournal({{}, {properties}, false});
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

}  // namespace
