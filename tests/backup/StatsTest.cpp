/*
 * Opens the statistics screen over files of known content and reads its eleven boxes: record
 * counts, file sizes and their total. The count is checked at its ends, with empty files and with
 * the highest record number, and with a read that fails partway. When the property file is missing
 * the figures must stay as they were, so that case compares the boxes before and after.
 */
#include <array>

#include <gtest/gtest.h>

#include "backup/Fixture.h"
#include "platform/ErrorCodes.h"
#include "store/Backup.h"
#include "store/Channels.h"
#include "store/Stats.h"
#include "support/TestApp.h"

namespace {

using namespace fixture;

struct StatsTest : ::testing::Test {
    TestApp t;
    App& app = t.app;

    // propertyLines ... totalBytes.
    std::array<std::string, 11> boxes() const {
        const StatsScreen& s = app.statsScreen;
        return {s.propertyLines.text(),   s.roomRecords.text(),   s.bookingRecords.text(), s.eventRecords.text(),
                s.scheduleRecords.text(), s.propertyBytes.text(), s.roomBytes.text(),      s.bookingBytes.text(),
                s.eventBytes.text(),      s.scheduleBytes.text(), s.totalBytes.text()};
    }
    void show() {
        t.act([&] { showStats(app); });
    }
};

std::string times(const std::string& record, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += record;
    return out;
}

// Only the property file has to be there beforehand; the four record files are created with no
// bytes by showing the screen.
TEST_F(StatsTest, EmptyFilesCountNothingAndMissingRecordFilesAreMadeEmpty) {
    t.writeFile("PROPARAY.DAT", "");
    show();
    EXPECT_TRUE(t.desktop.isFront(app.statsScreen));
    for (const std::string& box : boxes()) EXPECT_EQ(box, " 0");
    for (const char* name : {"ROOMDSCR.DAT", "BOOKING.DAT", "EVENT.DAT", "ROOMSCHD.DAT"}) {
        EXPECT_TRUE(t.exists(name)) << name;
        EXPECT_EQ(t.fileBytes(name), "") << name;
    }
}

TEST_F(StatsTest, CountsFreeRecordsAndAddsTheSizesBeyondSixteenBits) {
    t.writeFile("PROPARAY.DAT", propertyLine("Projector") + propertyLine("Whiteboard") + propertyLine("Sink"));
    t.writeFile("ROOMDSCR.DAT", room("101", "12") + room("", ""));
    t.writeFile("BOOKING.DAT", booking({"SMITH", "JB", 1, 1}) + freeBooking() + booking({"JONES", "AK", 2, 1}) +
                                   freeBooking() + booking({"BROWN", "C", 3, 1}));
    t.writeFile("EVENT.DAT", times(event({1, 0, 1, "101", "19950620", "09:00a", "10:00a", 1}), 4));
    t.writeFile("ROOMSCHD.DAT", times(schedule("101", "19950620", {}), 100));
    show();
    // Sizes are count times record length: 3 x 24 = 72, 2 x 130 = 260, 5 x 63 = 315, 4 x 43 = 172
    // and 100 x 354 = 35400. They add up to 36219, more than the 32767 a signed 16-bit number
    // holds.
    EXPECT_EQ(boxes(), (std::array<std::string, 11>{" 3", " 2", " 5", " 4", " 100", " 72", " 260", " 315", " 172",
                                                    " 35400", " 36219"}));
    EXPECT_TRUE(t.dialogs.shown().empty());
}

// The last record a 16-bit record number reaches is counted, and the count
// stops there.
TEST_F(StatsTest, AFullFileCountsItsLastRecord) {
    t.writeFile("PROPARAY.DAT", "");
    // 32767 records of 43 bytes make 1408981; the other files are empty, so the total is the same.
    t.writeFile("EVENT.DAT", times(event({1, 0, 1, "101", "19950620", "09:00a", "10:00a", 1}), 32767));
    show();
    EXPECT_TRUE(t.dialogs.shown().empty());
    EXPECT_EQ(app.statsScreen.eventRecords.text(), " 32767");
    EXPECT_EQ(app.statsScreen.eventBytes.text(), " 1408981");
    EXPECT_EQ(app.statsScreen.totalBytes.text(), " 1408981");
}

TEST_F(StatsTest, MissingPropertyFileIsReportedAndTheBoxesKeepTheirContents) {
    std::array<std::string, 11> designed;
    // The boxes start as Text1 to Text11, in the order boxes() reads them.
    for (int i = 0; i < 11; ++i) designed[static_cast<std::size_t>(i)] = "Text" + std::to_string(i + 1);
    EXPECT_EQ(boxes(), designed);

    t.dialogs.expect("Bad file name.  Check your files... correct floppy?...Do a restore?", "WARNING", true);
    show();
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(boxes(), designed);
    EXPECT_TRUE(t.desktop.isFront(app.openingScreen));

    t.writeFile("PROPARAY.DAT", propertyLine("Projector"));
    t.writeFile("BOOKING.DAT", booking({"SMITH", "JB", 1, 1}));
    show();
    const auto filled = boxes();
    EXPECT_EQ(filled[2], " 1");
    std::filesystem::remove(t.dir.path() / "PROPARAY.DAT");
    // Emptying the bookings as well would turn box 2 from 1 to 0 if any counting went on after the
    // warning.
    t.writeFile("BOOKING.DAT", "");
    t.dialogs.expect("Bad file name.  Check your files... correct floppy?...Do a restore?", "WARNING", true);
    show();
    EXPECT_EQ(boxes(), filled);
}

// A read whose failure is skipped ends the count with what the reads before
// it found, under the lock the count takes: 64 records are known to be there
// when the read of record 96 is skipped (never counted on from a read that
// did not happen).
TEST_F(StatsTest, ASkippedReadEndsTheCountWithWhatIsKnown) {
    t.writeFile("PROPARAY.DAT", "");
    t.writeFile("EVENT.DAT", times(event({1, 0, 1, "101", "19950620", "09:00a", "10:00a", 1}), 100));
    // The open and the reads of records 16384 down to 64 go through.
    t.faults.failFileAfter("EVENT.DAT", platform::kFileNotFound, 10);
    show();
    EXPECT_EQ(app.statsScreen.eventRecords.text(), " 64");
    EXPECT_TRUE(t.dialogs.shown().empty());
}

}  // namespace
