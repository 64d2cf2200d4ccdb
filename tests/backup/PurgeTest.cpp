/*
 * Runs the purge on small hand-built booking, event and schedule files under a fixed date, then
 * compares the files byte for byte. A purged event has to leave all three files in step: its own
 * record, the chain and count of its booking, and the slots of its room's schedule. Records refer
 * to each other by number, counted from 1, so the order inside each join matters. The tests cover
 * whole and partial bookings, broken chains, a full event file and a purge cut short by a read
 * error.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backup/Fixture.h"
#include "screens/BookingScreen.h"
#include "shell/Shell.h"
#include "support/TestApp.h"

namespace {

using namespace fixture;

// Today is 14 June 1995.
struct PurgeTest : ::testing::Test {
    // File dates are written year first, so they sort as text in time order: "19950613" comes
    // before "19950614" and is past, while "19950614" itself is today and stays.
    TestApp t{"06-14-1995"};
    App& app = t.app;

    void purge() {
        t.act([&] { purgeOnFirstExit(app); });
    }
};

TEST_F(PurgeTest, PastEventsGoEvenInConsecutiveRecordsAndTodaysStays) {
    // After name and initials come the number of the booking's first event and its count of
    // events.
    t.writeFile("BOOKING.DAT",
                join({booking({"SMITH", "JB", 1, 1}), booking({"JONES", "AK", 2, 1}), booking({"BROWN", "C", 3, 1})}));
    // The numbers that open an event are its link back (the booking for a first event, otherwise
    // the event before), the next event or 0, and its schedule record. The last number is its
    // place in the booking's chain.
    t.writeFile("EVENT.DAT", join({event({1, 0, 1, "101", "19950613", "09:00a", "10:00a", 1}),
                                   event({2, 0, 2, "102", "19941231", "01:00p", "02:30p", 1}),
                                   event({3, 0, 3, "101", "19950614", "09:00a", "10:00a", 1})}));
    const std::string today = schedule("101", "19950614", {{"09:00a", "10:00a", 3}});
    t.writeFile("ROOMSCHD.DAT", join({schedule("101", "19950613", {{"09:00a", "10:00a", 1}}),
                                      schedule("102", "19941231", {{"01:00p", "02:30p", 2}}), today}));
    // What the screen shows while the purge runs.
    std::vector<std::string> drawn;
    // Records the opening text and status line at each redraw, since the status is blank again by
    // the time the purge returns.
    t.desktop.presenter = [&] { drawn.push_back(app.openingScreen.openText.text() + " | " + t.desktop.status); };
    purge();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front(), "Purging.  Please wait... | Past events purged: 1  (event record 1)");
    EXPECT_EQ(t.desktop.status, "");
    EXPECT_TRUE(t.dialogs.shown().empty());
    // Freed records keep their places and the file is not closed up: BROWN stays record 3, so
    // links by number still hold.
    EXPECT_EQ(t.fileBytes("BOOKING.DAT"), join({freeBooking(), freeBooking(), booking({"BROWN", "C", 3, 1})}));
    EXPECT_EQ(t.fileBytes("EVENT.DAT"),
              join({freeEvent(), freeEvent(), event({3, 0, 3, "101", "19950614", "09:00a", "10:00a", 1})}));
    EXPECT_EQ(t.fileBytes("ROOMSCHD.DAT"), join({freeSchedule(), freeSchedule(), today}));
    EXPECT_TRUE(t.desktop.isFront(app.openingScreen));
    EXPECT_EQ(app.openingScreen.openText.text(), "Purging.  Please wait...");
    // The purge does not stop the exit from being counted.
    EXPECT_EQ(app.shell.exitCount, 1);
}

TEST_F(PurgeTest, NothingPastLeavesTheFilesAndTheOpeningTextAlone) {
    const std::string bookings = booking({"BROWN", "C", 1, 1});
    const std::string events = event({1, 0, 1, "101", "19950615", "09:00a", "10:00a", 1});
    const std::string schedules = schedule("101", "19950615", {{"09:00a", "10:00a", 1}});
    // A free record has a blank date, which sorts before any day.
    t.writeFile("BOOKING.DAT", bookings);
    t.writeFile("EVENT.DAT", freeEvent() + events);
    t.writeFile("ROOMSCHD.DAT", schedules);
    purge();
    EXPECT_TRUE(t.dialogs.shown().empty());
    EXPECT_EQ(t.fileBytes("BOOKING.DAT"), bookings);
    // The free record with its blank date must not be taken for a past event and purged.
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), freeEvent() + events);
    EXPECT_EQ(t.fileBytes("ROOMSCHD.DAT"), schedules);
    // A purge that finds something leaves its wait text standing, so a blank text here shows that
    // it was not put up.
    EXPECT_EQ(app.openingScreen.openText.text(), "");
}

TEST_F(PurgeTest, BookingWithAPastAndAFutureEventKeepsTheFutureOne) {
    // Booking 2 owns event 1 (past) then event 2 (future); booking 1 is free.
    t.writeFile("BOOKING.DAT", join({freeBooking(), booking({"SMITH", "JB", 1, 2})}));
    // Event 1 links back to booking 2 and on to event 2; event 2 links back to event 1 and ends
    // the chain with 0.
    t.writeFile("EVENT.DAT", join({event({2, 2, 1, "101", "19950610", "09:00a", "10:00a", 1}),
                                   event({1, 0, 2, "101", "19950620", "02:00p", "03:00p", 2})}));
    const std::string future = schedule("101", "19950620", {{"02:00p", "03:00p", 2}});
    t.writeFile("ROOMSCHD.DAT", join({schedule("101", "19950610", {{"09:00a", "10:00a", 2}}), future}));
    purge();
    EXPECT_TRUE(t.dialogs.shown().empty());
    // The booking's first event moves from 1 to 2 and its count drops from 2 to 1.
    EXPECT_EQ(t.fileBytes("BOOKING.DAT"), join({freeBooking(), booking({"SMITH", "JB", 2, 1})}));
    // Event 2 is now the first of its chain: its link back changes from event 1 to booking 2, and
    // its place from 2 to 1.
    EXPECT_EQ(t.fileBytes("EVENT.DAT"),
              join({freeEvent(), event({2, 0, 2, "101", "19950620", "02:00p", "03:00p", 1})}));
    // The slot of the 10th was the only one in its schedule record, so the whole record is freed.
    EXPECT_EQ(t.fileBytes("ROOMSCHD.DAT"), join({freeSchedule(), future}));
}

// A broken chain is left as it is, without a word, for the check of the
// files to report: deleting from it would only break it further.
TEST_F(PurgeTest, ABookingWithABrokenChainIsLeftAloneAndTheRestArePurged) {
    // Event 1 claims to be the second of its booking but points back to no event.
    const std::string orphan = event({0, 0, 1, "101", "19950601", "09:00a", "10:00a", 2});
    // This booking starts at event 2 and counts one event, a sound chain that must go although
    // event 1 is broken.
    t.writeFile("BOOKING.DAT", booking({"SMITH", "JB", 2, 1}));
    t.writeFile("EVENT.DAT", join({orphan, event({1, 0, 2, "102", "19950613", "09:00a", "10:00a", 1})}));
    // The slot carries booking 7, which has no record here; it must stay just as the orphan does.
    const std::string orphanSlots = schedule("101", "19950601", {{"09:00a", "10:00a", 7}});
    t.writeFile("ROOMSCHD.DAT", join({orphanSlots, schedule("102", "19950613", {{"09:00a", "10:00a", 1}})}));
    purge();
    EXPECT_TRUE(t.dialogs.shown().empty());
    EXPECT_EQ(t.fileBytes("BOOKING.DAT"), freeBooking());
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), join({orphan, freeEvent()}));
    EXPECT_EQ(t.fileBytes("ROOMSCHD.DAT"), join({orphanSlots, freeSchedule()}));

    // Chains that walk back to their booking but break further on: the last
    // event goes round to the first; the count is one short of the events;
    // an event links back to the wrong one. Every event of them stays.
    const std::vector<std::vector<std::string>> broken{
        {booking({"SMITH", "JB", 1, 2}), event({1, 2, 1, "101", "19950601", "09:00a", "10:00a", 1}),
         event({1, 1, 1, "101", "19950602", "09:00a", "10:00a", 2})},
        {booking({"SMITH", "JB", 1, 1}), event({1, 2, 1, "101", "19950601", "09:00a", "10:00a", 1}),
         event({1, 0, 1, "101", "19950602", "09:00a", "10:00a", 2})},
        {booking({"SMITH", "JB", 1, 2}), event({1, 2, 1, "101", "19950601", "09:00a", "10:00a", 1}),
         event({2, 0, 1, "101", "19950602", "09:00a", "10:00a", 2})},
    };
    // All these events are past, so only the broken chain keeps them. In the first set event 2
    // leads on to event 1 instead of 0; in the second the booking counts 1 for two events; in the
    // third event 2 links back to 2, itself, instead of 1.
    for (const auto& files : broken) {
        SCOPED_TRACE(&files - broken.data());
        t.writeFile("BOOKING.DAT", files[0]);
        t.writeFile("EVENT.DAT", join({files[1], files[2]}));
        t.writeFile("ROOMSCHD.DAT", orphanSlots);
        // The purge before left the count at 1; set back to 0, each round is a first exit again.
        app.shell.exitCount = 0;
        purge();
        EXPECT_TRUE(t.dialogs.shown().empty());
        EXPECT_EQ(t.fileBytes("BOOKING.DAT"), files[0]);
        EXPECT_EQ(t.fileBytes("EVENT.DAT"), join({files[1], files[2]}));
        EXPECT_EQ(t.fileBytes("ROOMSCHD.DAT"), orphanSlots);
    }
}

// The scan ends at the last record a 16-bit record number reaches.
TEST_F(PurgeTest, AFullEventFileIsPurgedToItsLastRecord) {
    std::string events;
    // Adds 32766 free records, so the past event becomes record 32767, the largest number a signed
    // 16-bit integer holds. A scan that stepped on to 32768 in that type could not tell it was at
    // the end.
    for (int i = 1; i < 32767; ++i) events += freeEvent();
    const std::string past = event({1, 0, 1, "101", "19950613", "09:00a", "10:00a", 1});
    t.writeFile("BOOKING.DAT", booking({"SMITH", "JB", 32767, 1}));
    t.writeFile("EVENT.DAT", events + past);
    t.writeFile("ROOMSCHD.DAT", schedule("101", "19950613", {{"09:00a", "10:00a", 1}}));
    purge();
    EXPECT_TRUE(t.dialogs.shown().empty());
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), events + freeEvent());
    EXPECT_EQ(t.fileBytes("BOOKING.DAT"), freeBooking());
    EXPECT_TRUE(t.desktop.isFront(app.openingScreen));
}

TEST_F(PurgeTest, AnAbandonedPurgeLeavesDeleteEventWorkingFromTheScreen) {
    const std::string bookings = booking({"SMITH", "JB", 1, 1});
    t.writeFile("BOOKING.DAT", bookings);
    t.writeFile("EVENT.DAT", event({1, 0, 1, "101", "19950613", "09:00a", "10:00a", 1}));
    t.writeFile("ROOMSCHD.DAT", schedule("101", "19950613", {{"09:00a", "10:00a", 1}}));
    // The event is past and gets found, but its booking cannot be read, so the purge breaks off in
    // the middle of its work.
    t.faults.failFile("BOOKING.DAT", 57);
    t.dialogs.expect("I/O error reading BOOKING.DAT - hard drive.  Record error and contact technical support.",
                     "WARNING", true);
    purge();
    // Cleared before DELETE EVENT, so that what follows shows the state the purge left and not the
    // fault.
    t.faults.clear();
    EXPECT_TRUE(t.dialogs.done());
    // The exit is counted even when the purge is abandoned.
    EXPECT_EQ(app.shell.exitCount, 1);
    EXPECT_TRUE(t.desktop.isFront(app.openingScreen));
    // DELETE EVENT then asks, and takes its key from the booking screen's
    // fields, here blank.
    t.dialogs.expect("You are deleting an event", "CONFIRM DELETE", true)
        .expect("Enter Room#, Date, Name, Initials, and Start Time.", "WARNING", true);
    t.act([&] { cmdDelEv_Click(app); });
    EXPECT_TRUE(t.dialogs.done());
    // Neither the abandoned purge nor the refused delete may have touched the event or its
    // booking.
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), event({1, 0, 1, "101", "19950613", "09:00a", "10:00a", 1}));
    EXPECT_EQ(t.fileBytes("BOOKING.DAT"), bookings);
}

}  // namespace
