// The files as check and export read them, record by record, with a change
// that did not finish undone on the way.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/Journal.h"
#include "snapshot/Source.h"
#include "store/Records.h"
#include "support/OldJournal.h"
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
    const platform::Journal journal{{
                                        {.existed = true,
                                         .name = "EVENT.DAT",
                                         .length = events.size(),
                                         .originals = {{at, events.substr(at, 100)}}},
                                        {.kind = Entry::Kind::Replaced,
                                         .existed = true,
                                         .name = "BOOKING.DAT",
                                         .oldLength = bookings.size(),
                                         .oldCrc = platform::crc32(bookings)},
                                        {.existed = false, .name = "ROOMSCHD.DAT"},
                                    },
                                    false};
    writeBytes(dir.path() / "TALVERO.JNL", platform::encodeJournal(journal));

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

// Only what the next start puts back is undone: a NAME.old that is not the
// file the journal replaced (BOOKING.DAT still is) stays beside it, and what
// a journal of an earlier layout names in a drive folder is never applied.
TEST(Source, OnlyWhatTheRecoveryPutsBackIsUndone) {
    const std::string events = pattern(3 * kEventRecordLength, 1);
    const std::string bookings = pattern(2 * kBookingRecordLength, 2);
    const std::string eventsBefore =
        pattern(kEventRecordLength, 3) + events.substr(kEventRecordLength, kEventRecordLength);
    const std::string firstBefore = eventsBefore.substr(0, kEventRecordLength);
    auto patch = [](char place, std::uint64_t length, const std::string& original) {
        return std::string("\x01\x03") + place + littleEndian(9, 2) + "EVENT.DAT" + littleEndian(length, 8) + u32(1) +
               littleEndian(0, 8) + u32(static_cast<std::uint32_t>(original.size())) + original;
    };
    const std::string drive = "/media/a";
    const struct {
        const char* name;
        std::string journal;
        std::string eventsRead;
    } cases[] = {
        {"a stale BOOKING.DAT.old",
         platform::encodeJournal({{{.kind = Entry::Kind::Replaced,
                                    .existed = true,
                                    .name = "BOOKING.DAT",
                                    .oldLength = bookings.size(),
                                    .oldCrc = platform::crc32(bookings)}},
                                  false}),
         events},
        {"the second layout",
         oldJournal("TALVJNL2", 2, "A" + littleEndian(drive.size(), 2) + drive,
                    patch('\0', eventsBefore.size(), firstBefore) + patch('A', 0, "")),
         eventsBefore},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        writeBytes(dir.path() / "EVENT.DAT", events);
        writeBytes(dir.path() / "BOOKING.DAT", bookings);
        // Of the same length as the file replaced, but not it.
        writeBytes(dir.path() / "BOOKING.DAT.old", pattern(bookings.size(), 4));
        writeBytes(dir.path() / "TALVERO.JNL", c.journal);
        snapshot::Source source = snapshot::Source::ofDirectory(dir.path());
        ASSERT_EQ(source.journalState(), platform::JournalState::Hot);
        ASSERT_TRUE(source.rollBack());
        EXPECT_EQ(source.whole(DataFile::Booking), bookings);
        EXPECT_EQ(source.whole(DataFile::Event), c.eventsRead);
    }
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
