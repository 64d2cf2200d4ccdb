/*
 * Exercises the numbered file channels, their record and text formats, error boxes, transactions
 * and the search for a free record. Tests prepare raw bytes in a data directory, open a channel,
 * read or write through it, and compare records or the bytes left on disk. Opening a channel
 * closes the others, so a file is reopened whenever a test changes direction. Expected boxes are
 * registered before the call that fails, and that call then leaves by AbandonAction.
 */
#include <gtest/gtest.h>

#include "Bytes.h"
#include "store/Channels.h"
#include "store/Locked.h"
#include "store/Scan.h"
#include "store/Transaction.h"
#include "support/TestApp.h"

namespace {

// Shown when a channel that is not open is read or tested for its end.
const std::string kBadName = "Bad file name.  Check your files... correct floppy?...Do a restore?";

// A booking record as raw bytes: 15 for the name, 44 blanks, then two low-first numbers, 63 in
// all. The last number is the event count.
std::string booking(const std::string& name, unsigned char count) {
    return field(name, 15) + sp(4 + 24 + 8 + 8) + le(1, 0) + le(count, 0);
}

// `app` refers into `t`, so `t` has to be declared first.
struct Channels : ::testing::Test {
    TestApp t;
    App& app = t.app;
};

TEST_F(Channels, RecordChannelCreatesAMissingFileEmpty) {
    openFile(app, kEventIn);
    closeAll(app);
    EXPECT_TRUE(t.exists("EVENT.DAT"));
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), "");
}

// A write-protected disk refuses the open of a write channel: the message
// says writing, whatever the operation before it was; a read channel's
// open says reading.
TEST_F(Channels, AFailingOpenIsWordedByItsChannel) {
    const char* const files[] = {"BOOKING.DAT", "EVENT.DAT", "ROOMSCHD.DAT", "ROOMDSCR.DAT", "PROPARAY.DAT"};
    // A missing property file would be skipped on opening for reading, and the fault would never
    // be met.
    t.writeFile("PROPARAY.DAT", "");
    for (int channel = kBookingIn; channel <= kPropertyOut; ++channel) {
        // Channels come in pairs, reading on the odd number and writing on the even one: 3 and 4
        // both give index 1, EVENT.DAT.
        const bool writing = channel % 2 == 0;
        const std::string file = files[(channel - 1) / 2];
        SCOPED_TRACE(file + (writing ? " for writing" : " for reading"));
        // The direction is preset to the opposite one, so a message built from the stale value
        // would be worded wrongly and fail the test.
        app.store.ioDirection = writing ? Direction::Read : Direction::Write;
        app.store.ioOperationCode = static_cast<std::int16_t>((channel + 1) / 2);
        t.faults.failFile(file, 57);
        t.dialogs.expect("I/O error " + std::string(writing ? "writing " : "reading ") + file +
                             " - hard drive.  Record error and contact technical support.",
                         "WARNING", true);
        EXPECT_THROW(openFile(app, channel), platform::AbandonAction);
        EXPECT_TRUE(t.dialogs.done());
        t.faults.clear();
    }
}

// The code depends on the drive as well as the name: BOOKING.DAT is 1 without a drive and 11 on
// B:. Names without a code, such as the journal, give 0.
TEST_F(Channels, EachFileItsCode) {
    const std::pair<const char*, int> cases[] = {
        {"BOOKING.DAT", 1},       {"PROPARAY.DAT", 5},     {"EVENT.TMP", 7},     {"PROPARAY.TMP", 10},
        {"A:\\ROOMDSCR.DAT", 14}, {"B:\\BOOKING.DAT", 11}, {"A:\\EVENT.TMP", 0}, {"TALVERO.JNL", 0},
    };
    for (const auto& [name, code] : cases) EXPECT_EQ(ioCodeOfFile(name), code) << name;
}

// A commit that the disk refuses names the file it was writing.
TEST_F(Channels, AFailedCommitNamesItsFile) {
    t.writeFile("PROPARAY.DAT", "\"Projector           \"\r\n");
    // The fault strikes a later disk change on each pass. Every pass must leave the old list
    // whole, which is also what the next pass starts from.
    for (int change = 1; change <= 3; ++change) {
        SCOPED_TRACE("change " + std::to_string(change));
        t.faults.failAtChange(change, 57);
        t.dialogs.expect("I/O error writing PROPARAY.DAT - hard drive.  Record error and contact technical support.",
                         "WARNING", true);
        t.act([&] {
            underLock(app, DataLock::Mode::Exclusive, [&] {
                // The transaction lives entirely inside the exclusive lock: it is opened, written
                // through and committed before the lock is let go.
                Transaction save(app);
                openFile(app, kPropertyOut);
                writeProperty(app, "Whiteboard          ");
                save.commit();
            });
        });
        EXPECT_TRUE(t.dialogs.done());
        t.faults.clear();
        EXPECT_EQ(t.fileBytes("PROPARAY.DAT"), "\"Projector           \"\r\n");
    }
}

// A transaction abandoned without a failure (the take-back question of a
// save) puts back at once the files and the state it was handed, and ends:
// a commit after it writes nothing.
TEST_F(Channels, AnAbandonedTransactionPutsBackTheFilesAndTheStateItWasHanded) {
    const std::string before = "\"Projector           \"\r\n";
    t.writeFile("PROPARAY.DAT", before);
    int kept = 1;
    t.act([&] {
        underLock(app, DataLock::Mode::Exclusive, [&] {
            // The copy is taken here, while `kept` is 1, so that is the value abandoning must
            // bring back.
            Transaction save(app, keptCopy(kept));
            openFile(app, kPropertyOut);
            writeProperty(app, "Whiteboard          ");
            kept = 2;
            // This flag is not handed over explicitly, yet abandoning restores it too.
            app.shared.backupDue = true;
            save.abandon();
            EXPECT_EQ(kept, 1);
            EXPECT_FALSE(app.shared.backupDue);
            save.commit();
        });
    });
    EXPECT_EQ(t.fileBytes("PROPARAY.DAT"), before);
    EXPECT_TRUE(t.dialogs.shown().empty());
}

// Records are numbered from 1 and lie end to end, so record 2 of a 63-byte layout starts at offset
// 63 and two records make 126 bytes.
TEST_F(Channels, WriteThenReadPastTheEnd) {
    BookingRecord written;
    written.LastName = "SMITH";
    written.EventCount = 1;
    openFile(app, kBookingOut);
    writeRecord(app, 1, written);
    written.LastName = "JONES";
    writeRecord(app, 2, written);
    EXPECT_EQ(app.store.ioDirection, Direction::Write);
    closeAll(app);
    ASSERT_EQ(t.fileBytes("BOOKING.DAT").size(), 126u);
    EXPECT_EQ(t.fileBytes("BOOKING.DAT").substr(63, 5), "JONES");

    openFile(app, kBookingIn);
    const BookingRecord first = readBooking(app, 1);
    EXPECT_EQ(app.store.ioDirection, Direction::Read);
    EXPECT_FALSE(endOfFile(app, kBookingIn));
    EXPECT_EQ(first.LastName.str(), "SMITH" + sp(10));

    // Reading beyond the last record is no error: it sets the end-of-file state and yields a
    // record of zero bytes.
    const BookingRecord pastEnd = readBooking(app, 3);
    EXPECT_TRUE(endOfFile(app, kBookingIn));
    EXPECT_EQ(pastEnd.encode(), zeros(63));
    EXPECT_EQ(pastEnd.EventCount, 0);
}

// An event is 43 bytes: two low-first links, then 39 more. Past the end even the text fields hold
// zero bytes, not blanks, so a test for blanks does not recognise such a record.
TEST_F(Channels, ReadingRecordNPlusOneOfEventsGivesZeros) {
    t.writeFile("EVENT.DAT", le(3, 0) + le(9, 0) + std::string(39, 'x'));
    openFile(app, kEventIn);
    EXPECT_EQ(readEvent(app, 1).NextRec, 9);
    const EventRecord pastEnd = readEvent(app, 2);
    EXPECT_TRUE(endOfFile(app, kEventIn));
    EXPECT_EQ(pastEnd.PrevRec, 0);
    EXPECT_EQ(pastEnd.NextRec, 0);
    EXPECT_EQ(pastEnd.RoomNo.str(), zeros(10));
}

// A file cut in the middle of a record: the partial tail reads as past the
// end, and writing the next record replaces it.
TEST_F(Channels, DamagedLengthTailReadsAsPastTheEnd) {
    // 63 bytes and a tail of 7, so record 2 exists only in part.
    t.writeFile("BOOKING.DAT", booking("SMITH", 1) + "GARBAGE");
    openFile(app, kBookingIn);
    int reads = 0;
    app.store.recordNo = 0;
    BookingRecord read;
    // The end is known only after a read has failed to fill a record, so the loop reads first and
    // tests afterwards. It stops with recordNo at 2, one beyond the last whole record.
    do {
        ++app.store.recordNo;
        read = readBooking(app, app.store.recordNo);
        // Ends the test if the end of the file is never reported, where the loop would otherwise
        // run forever.
        ASSERT_LT(++reads, 5);
    } while (!endOfFile(app, kBookingIn));
    EXPECT_EQ(app.store.recordNo, 2);
    EXPECT_EQ(read.encode(), zeros(63));

    openFile(app, kBookingOut);
    writeRecord(app, 2, BookingRecord::decode(booking("JONES", 1)));
    closeAll(app);
    EXPECT_EQ(t.fileBytes("BOOKING.DAT"), booking("SMITH", 1) + booking("JONES", 1));
}

// The lower-case file must be found and read; no second file in capitals may appear beside it.
TEST_F(Channels, ExistingFileOfAnyCaseIsUsed) {
    t.writeFile("roomdscr.dat", "101" + sp(127));
    openFile(app, kRoomIn);
    EXPECT_EQ(readRoom(app, 1).RoomNo.str(), "101" + sp(7));
    closeAll(app);
    EXPECT_FALSE(t.exists("ROOMDSCR.DAT"));
}

// The booking channel was opened first, but opening the event channel closed it, so reading it
// fails like a channel never opened.
TEST_F(Channels, OpenFileClosesEveryOtherChannel) {
    openFile(app, kBookingIn);
    openFile(app, kEventIn);
    app.store.ioOperationCode = kIoBooking;
    t.dialogs.expect(kBadName, "WARNING", true);
    EXPECT_THROW(readBooking(app, 1), platform::AbandonAction);

    openFile(app, kEventIn);
    openFile(app, 0);  // only closes
    t.dialogs.expect(kBadName, "WARNING", true);
    EXPECT_THROW(endOfFile(app, kEventIn), platform::AbandonAction);
}

// Too high a number reads as zeros, but 0 names no record at all and is refused.
TEST_F(Channels, RecordNumberBelowOneIsBadRecordNumber) {
    openFile(app, kScheduleIn);
    t.dialogs.expect("Bad record number.  Halt the application and call technical support.", "WARNING", true);
    EXPECT_THROW(readSchedule(app, 0), platform::AbandonAction);
}

// Only whole records count: 47 bytes hold one 43-byte record, so 2 may be written and 3 may not.
// The refused write must leave even the damaged tail untouched.
TEST_F(Channels, AWritePastTheRecordAfterTheLastIsRefusedAndLeavesNoGap) {
    t.writeFile("EVENT.DAT", zeros(43) + "half");  // one record and a damaged tail
    openFile(app, kEventOut);
    t.dialogs.expect("Bad record number.  Halt the application and call technical support.", "WARNING", true);
    EXPECT_THROW(writeRecord(app, 3, EventRecord{}), platform::AbandonAction);
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), zeros(43) + "half");
    openFile(app, kEventOut);
    writeRecord(app, 2, EventRecord{});  // the one after the last overwrites the tail
    closeAll(app);
    EXPECT_EQ(t.fileBytes("EVENT.DAT").size(), 86u);
}

// Each item is written in quotes and ended by CR LF. Reading strips the quotes but keeps the
// padding blanks inside them, so a 20-character name comes back whole.
TEST_F(Channels, PropertyChannelsReadAndWriteQuotedLines) {
    openFile(app, kPropertyOut);
    writeProperty(app, "Projector" + sp(11));
    writeProperty(app, "Flip chart" + sp(10));
    closeAll(app);
    EXPECT_EQ(t.fileBytes("PROPARAY.DAT"), "\"Projector" + sp(11) + "\"\r\n\"Flip chart" + sp(10) + "\"\r\n");

    openFile(app, kPropertyIn);
    std::vector<std::string> names;
    // Unlike record channels, a text channel is tested before each read, because reading with no
    // line left is an error.
    while (!endOfFile(app, kPropertyIn)) {
        std::string name;
        readProperty(app, name);
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Projector" + sp(11), "Flip chart" + sp(10)}));

    openFile(app, kPropertyOut);  // empties the file
    closeAll(app);
    EXPECT_EQ(t.fileBytes("PROPARAY.DAT"), "");
}

// Files written elsewhere: LF-only lines, an end-of-file mark, blank lines
// at the end, unquoted items. No entry appears that was not in the file.
TEST_F(Channels, PropertyReaderToleratesForeignTextFiles) {
    // Quoted items keep their inner blanks, unquoted ones lose them at both ends, and a quote left
    // open closes at the end of its line.
    struct Case {
        std::string file;
        std::vector<std::string> names;
    } cases[] = {
        {"", {}},
        {"\r\n\r\n", {}},
        {"\"A\"\n\"B  \"\n", {"A", "B  "}},
        {"\"One\"\r\n\x1a", {"One"}},
        {"\"One\"\r\n\r\n  \r\n", {"One"}},
        {"  Plain name   \r\n\"Quoted\"", {"Plain name", "Quoted"}},
        {"\"Open quote\r\n\"Next\"\r\n", {"Open quote", "Next"}},
    };
    for (const auto& c : cases) {
        t.writeFile("PROPARAY.DAT", c.file);
        openFile(app, kPropertyIn);
        std::vector<std::string> names;
        // The cap of 10 stops a reader that never reports the end; no case has more than two
        // names.
        while (!endOfFile(app, kPropertyIn) && names.size() < 10) {
            std::string name;
            readProperty(app, name);
            names.push_back(name);
        }
        EXPECT_EQ(names, c.names) << c.file;
    }
}

TEST_F(Channels, ReadingPastTheLastPropertyLineIsInputPastEnd) {
    // The file has to exist, though empty: a missing one would leave the channel unopened and give
    // the bad file name box instead.
    t.writeFile("PROPARAY.DAT", "");
    openFile(app, kPropertyIn);
    app.store.ioOperationCode = kIoProperty;
    t.dialogs.expect(
        "Error  62.   Your last command did not complete.  Return to screen through the "
        "OPTIONS menu and repeat the process.",
        "WARNING", true);
    std::string name;
    EXPECT_THROW(readProperty(app, name), platform::AbandonAction);
}

// A missing PROPARAY.DAT: the open is skipped silently and the first test
// of the unopened channel reports it.
TEST_F(Channels, MissingPropertyFileFailsAtFirstUse) {
    // Record channels create a missing file when opened for reading, but this one does not, so an
    // absent list stays distinguishable from an empty one.
    app.store.ioOperationCode = kIoProperty;
    openFile(app, kPropertyIn);
    EXPECT_TRUE(t.dialogs.shown().empty());
    EXPECT_FALSE(t.exists("PROPARAY.DAT"));
    t.dialogs.expect(kBadName, "WARNING", true);
    EXPECT_THROW(endOfFile(app, kPropertyIn), platform::AbandonAction);

    // Opened again to show that a read without a preceding end test meets the same box.
    openFile(app, kPropertyIn);
    t.dialogs.expect(kBadName, "WARNING", true);
    std::string name;
    EXPECT_THROW(readProperty(app, name), platform::AbandonAction);
}

// The search returns the record's number together with its contents. With no free record it gives
// the number after the last, so an empty file gives 1 and five used bookings give 6.
TEST_F(Channels, AllocationTakesTheLowestFreeRecord) {
    auto used = [](const std::string& name) { return booking(name, 1); };
    // A freed booking: 59 blanks and two zero numbers, the same 63 bytes as a used one.
    auto freed = sp(59) + le(0, 0) + le(0, 0);
    app.store.ioOperationCode = kIoBooking;

    EXPECT_EQ(firstFreeRecord<BookingRecord>(app).recordNo, 1);  // empty file
    t.writeFile("BOOKING.DAT", used("A") + used("B") + used("C") + used("D") + used("E"));
    EXPECT_EQ(firstFreeRecord<BookingRecord>(app).recordNo, 6);
    t.writeFile("BOOKING.DAT", used("A") + freed + used("C") + freed + used("E"));
    EXPECT_EQ(firstFreeRecord<BookingRecord>(app).recordNo, 2);
    // Record 2 is taken again, so the search moves on to the other free one, 4.
    t.writeFile("BOOKING.DAT", used("A") + used("F") + used("C") + freed + used("E"));
    EXPECT_EQ(firstFreeRecord<BookingRecord>(app).recordNo, 4);

    // An event with only PrevRec 0 is still in a chain.
    t.writeFile("EVENT.DAT", le(0, 0) + le(2, 0) + zeros(39) + zeros(43));
    // Record 1 links on to 2 and so is in use; record 2 has both links zero and is free.
    EXPECT_EQ(firstFreeRecord<EventRecord>(app).recordNo, 2);
    // A schedule record with a blank date is free even with a room number.
    t.writeFile("ROOMSCHD.DAT", "101" + sp(7) + "19950614" + sp(336) + "102" + sp(7) + sp(344));
    const NumberedRecord<RoomScheduleRecord> freeSchedule = firstFreeRecord<RoomScheduleRecord>(app);
    EXPECT_EQ(freeSchedule.recordNo, 2);
    // The free record comes back with what it held on disk, here its room number, not blanked.
    EXPECT_EQ(freeSchedule.record.RoomNo.str(), "102" + sp(7));
    // Zero bytes past the end are not a blank room number.
    t.writeFile("ROOMDSCR.DAT", "101" + sp(127));
    // The only room is in use, so the answer is the record after it.
    EXPECT_EQ(firstFreeRecord<RoomDescriptionRecord>(app).recordNo, 2);
}

}  // namespace
