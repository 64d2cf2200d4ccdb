// The files as check and export read them, record by record, with a change
// that did not finish undone on the way.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/Journal.h"
#include "snapshot/Source.h"
#include "store/Records.h"
#include "support/TestMachine.h"

namespace {

namespace fs = std::filesystem;
using snapshot::DataFile;
using Entry = platform::JournalEntry;

// Bytes that differ from place to place, so that a piece read from the
// wrong place shows.
std::string pattern(std::size_t length, int seed) {
    std::string out(length, '\0');
    for (std::size_t i = 0; i < length; ++i) out[i] = static_cast<char>((i * 7 + static_cast<std::size_t>(seed)) % 251);
    return out;
}

// A change cut off in the middle: EVENT.DAT patched across the boundary of
// the blocks it is read in and grown by three records, BOOKING.DAT
// replaced (the old one waiting beside it), ROOMSCHD.DAT made anew.
TEST(Source, AChangeThatDidNotFinishIsUndoneAsItIsRead) {
    TempDir dir;
    const std::string events = pattern(2000 * kEventRecordLength, 1);
    const std::string bookings = pattern(10 * kBookingRecordLength, 2);
    const std::size_t at = 64 * 1024 - 30;

    std::string eventsNow = events + pattern(3 * kEventRecordLength, 3);
    eventsNow.replace(at, 100, pattern(100, 4));
    writeBytes(dir.path() / "EVENT.DAT", eventsNow);
    writeBytes(dir.path() / "BOOKING.DAT", pattern(4 * kBookingRecordLength, 5));
    writeBytes(dir.path() / "BOOKING.DAT.old", bookings);
    writeBytes(dir.path() / "ROOMSCHD.DAT", pattern(kScheduleRecordLength, 6));
    writeBytes(
        dir.path() / "TALVERO.JNL",
        platform::encodeJournal(
            {{},
             {
                 {Entry::Kind::Patched, true, true, 0, "EVENT.DAT", events.size(), {{at, events.substr(at, 100)}}},
                 {Entry::Kind::Replaced, true, true, 0, "BOOKING.DAT", bookings.size(), {}},
                 {Entry::Kind::Patched, false, true, 0, "ROOMSCHD.DAT", 0, {}},
             },
             false}));

    snapshot::Source source = snapshot::Source::ofDirectory(dir.path());
    ASSERT_TRUE(source.rollBack());
    EXPECT_EQ(source.length(DataFile::Event), events.size());
    EXPECT_EQ(source.whole(DataFile::Event), events);
    std::string read;
    int last = 0;
    source.forEachRecord(DataFile::Event, [&](int n, std::string_view record) {
        EXPECT_EQ(n, last + 1);
        last = n;
        read += record;
    });
    EXPECT_EQ(read, events);
    EXPECT_EQ(source.whole(DataFile::Booking), bookings);
    EXPECT_FALSE(source.present(DataFile::Schedule));
    EXPECT_FALSE(source.journal());
    EXPECT_EQ(readBytes(dir.path() / "EVENT.DAT"), eventsNow) << "nothing is written";
}

// A partial record at the end is not one of the records.
TEST(Source, RecordsLeaveOutAPartialTail) {
    snapshot::FileBytes bytes;
    bytes.event = pattern(3 * kEventRecordLength + 5, 7);
    const snapshot::Source source = snapshot::Source::ofBytes(bytes);
    int records = 0;
    source.forEachRecord(DataFile::Event, [&](int, std::string_view) { ++records; });
    EXPECT_EQ(records, 3);
    EXPECT_EQ(source.length(DataFile::Event), 3 * kEventRecordLength + 5);
    source.forEachRecord(DataFile::Booking, [](int, std::string_view) { ADD_FAILURE() << "no BOOKING.DAT"; });
}

}  // namespace
