/*
 * Deletes events through the booking screen and compares the bytes of the data files afterwards
 * with records built by the fixtures. Most events are first booked on the same screen, so their
 * record numbers follow from the order of the bookings, and the expected links, slots and freed
 * records rest on those numbers. Some tests go round the screen and call the purge's deletion or
 * the owner lookup directly, and one writes its files by hand to get a chain that runs in a
 * circle.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "BookingFixture.h"
#include "store/Locked.h"

namespace {

using bk::booking;
using bk::event;
using bk::freeBooking;
using bk::freeEvent;
using bk::freeSchedule;
using bk::Request;
using bk::schedule;
using bk::span;

Request on(const std::string& date) { return Request{.date = date}; }

// SMITH JB on 20 June from `start` for `duration`.
Request lasting(const std::string& start, const std::string& duration) {
    // The end is blanked because its initializer, 10:00a, would otherwise be picked beside the
    // duration. From 11:00a, a duration of 01:00 takes slots 21 and 22.
    return Request{.start = start, .end = "", .duration = duration};
}

// Booked in this order into an empty directory, a date's position is also its event and schedule
// record number, as room 101 gets one schedule record a day.
const char* const kThreeDays[] = {"19950620", "19950621", "19950622"};

struct Deletion : bk::BookingScreenTest {
    void SetUp() override { open(); }
};

// SMITH JB books room 101 from 09:00a to 10:00a on 20, 21 and 22 June:
// one booking (record 1), events 1-3, schedule records 1-3.
void bookThreeDays(bk::Screen& s) {
    for (const char* date : kThreeDays) s.bookOk(on(date));
}

TEST_F(Deletion, DeletingOneOfThreeEventsKeepsTheChainWhole) {
    struct Case {
        const char* date;
        std::string bookingBytes;
        std::string eventBytes;
    };
    const std::string e1 = event(1, 2, 1, "101", "19950620", "09:00a", "10:00a", 1);
    const Case cases[] = {
        {"19950620", booking("SMITH", "JB", "", "19950614", "555-1234", 2, 2),
         freeEvent() + event(1, 3, 2, "101", "19950621", "09:00a", "10:00a", 1) +
             event(2, 0, 3, "101", "19950622", "09:00a", "10:00a", 2)},
        {"19950621", booking("SMITH", "JB", "", "19950614", "555-1234", 1, 2),
         event(1, 3, 1, "101", "19950620", "09:00a", "10:00a", 1) + freeEvent() +
             event(1, 0, 3, "101", "19950622", "09:00a", "10:00a", 2)},
        {"19950622", booking("SMITH", "JB", "", "19950614", "555-1234", 1, 2),
         e1 + event(1, 0, 2, "101", "19950621", "09:00a", "10:00a", 2) + freeEvent()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        // A deletion changes the files, so each case books its three events on a screen and
        // directory of its own and leaves the fixture's alone.
        bk::Screen fresh;
        fresh.open();
        bookThreeDays(fresh);
        fresh.deleteEvent("101", c.date, "SMITH", "JB", "09:00a");
        EXPECT_TRUE(fresh.t.dialogs.done());
        EXPECT_EQ(fresh.f.txtComment.text(), "The event is deleted");
        EXPECT_EQ(fresh.t.fileBytes("BOOKING.DAT"), c.bookingBytes);
        EXPECT_EQ(fresh.t.fileBytes("EVENT.DAT"), c.eventBytes);
        std::string schedules;
        // The deleted day's schedule record held nothing else, so it becomes a free record in its
        // place, and the other days keep their record numbers.
        for (const char* date : kThreeDays)
            schedules += date == std::string(c.date) ? freeSchedule() : schedule("101", date, span(17, 18, 1));
        EXPECT_EQ(fresh.t.fileBytes("ROOMSCHD.DAT"), schedules);
        // Forgetting the last name booked keeps the next save from extending this booking, even
        // for the same name.
        EXPECT_EQ(fresh.app.booking.lastContact, "");
        EXPECT_TRUE(fresh.app.shared.backupDue);
    }
}

TEST_F(Deletion, TheOnlyEventTakesItsBookingAndNameWithIt) {
    bookOk(Request{});
    bookOk(Request{.name = "JONES", .inits = "A", .start = "11:00a", .end = "12:00p"});
    // Cleared after the two saves, so that the check below shows the deletion itself setting it.
    app.shared.backupDue = false;

    deleteEvent("101", "19950620", "JONES", "A", "11:00a");
    EXPECT_EQ(f.txtComment.text(), "The event is deleted");
    EXPECT_EQ(t.fileBytes("BOOKING.DAT"), booking("SMITH", "JB", "", "19950614", "555-1234", 1, 1) + freeBooking());
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), event(1, 0, 1, "101", "19950620", "09:00a", "10:00a", 1) + freeEvent());
    // Both bookings shared this record: JONES's slots 21 and 22 are gone, and it stays in use for
    // SMITH's 17 and 18.
    EXPECT_EQ(t.fileBytes("ROOMSCHD.DAT"), schedule("101", "19950620", span(17, 18, 1)));
    EXPECT_EQ(items(f.comListNamesBk), (std::vector<std::string>{"SMITH           JB  "}));
    EXPECT_TRUE(app.shared.backupDue);

    // SMITH's only event empties the schedule record; the next room and
    // date reuse the freed records before any file grows.
    deleteEvent("101", "19950620", "SMITH", "JB", "09:00a");
    EXPECT_EQ(t.fileBytes("BOOKING.DAT"), freeBooking() + freeBooking());
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), freeEvent() + freeEvent());
    EXPECT_EQ(t.fileBytes("ROOMSCHD.DAT"), freeSchedule());
    EXPECT_EQ(f.comListNamesBk.count(), 0);

    // Fifteen seats rule out room 101 with its 10, so 102 is booked. The schedule record freed by
    // 101 now serves another room and date, and no file is longer than before.
    bookOk(Request{.name = "BROWN", .seats = "15", .date = "19950701"});
    EXPECT_EQ(t.fileBytes("BOOKING.DAT"), booking("BROWN", "JB", "", "19950614", "555-1234", 1, 1) + freeBooking());
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), event(1, 0, 1, "102", "19950701", "09:00a", "10:00a", 1) + freeEvent());
    EXPECT_EQ(t.fileBytes("ROOMSCHD.DAT"), schedule("102", "19950701", span(17, 18, 1)));
}

TEST_F(Deletion, RefusalsChangeNothing) {
    bookOk(Request{});
    const auto before = allFiles();
    struct Case {
        const char* what;
        std::string room, date, name, inits, start;
        std::string warning;  // empty: Cancel at the confirmation
    };
    // The start must be the event's own: 09:30a lies inside 09:00a to 10:00a and still finds
    // nothing. Initials must match whole, so J does not stand for JB.
    const Case cases[] = {
        {"cancel", "101", "19950620", "SMITH", "JB", "09:00a", ""},
        {"another name", "101", "19950620", "JONES", "JB", "09:00a", "A booking for this name has not been found."},
        {"other initials", "101", "19950620", "SMITH", "J", "09:00a", "A booking for this name has not been found."},
        {"other start", "101", "19950620", "SMITH", "JB", "09:30a", "Event not found."},
        {"other date", "101", "19950621", "SMITH", "JB", "09:00a", "Event not found."},
        {"no room", "", "19950620", "SMITH", "JB", "09:00a", "Enter Room#, Date, Name, Initials, and Start Time."},
        {"no initials", "101", "19950620", "SMITH", "", "09:00a", "Enter Room#, Date, Name, Initials, and Start Time."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.txtRmNoBk.setText(c.room);
        f.txtDateBk.setText(c.date);
        f.txtContactBk.setText(c.name);
        f.txtInitsBk.setText(c.inits);
        pick(f.comListTimeBk, c.start);
        // Text and focus start from other values, so that the cleared line and the move to the
        // name field must come from the click.
        f.txtComment.setText("kept?");
        f.setFocus(f.txtRmNoBk);
        // The confirmation comes before the fields are checked, so it is expected even with no
        // room entered. Only the case without a warning cancels it.
        t.dialogs.expect("You are deleting an event", "CONFIRM DELETE", !c.warning.empty());
        if (!c.warning.empty()) t.dialogs.expect(c.warning, "WARNING", true);
        click(f.cmdDelEv);
        EXPECT_TRUE(t.dialogs.done());
        EXPECT_EQ(allFiles(), before);
        EXPECT_EQ(f.txtComment.text(), "");
        // A refused deletion leaves the session's last booking remembered, unlike one that goes
        // through, which empties lastContact.
        EXPECT_EQ(app.booking.lastContact, "SMITH");
        if (c.warning.rfind("Enter", 0) == 0) {
            EXPECT_EQ(f.focus(), &f.txtContactBk);
        }
    }
    EXPECT_EQ(f.comListNamesBk.count(), 1);
}

TEST_F(Deletion, TheKeyIsUpperCasedAndTheNextSaveStartsANewBooking) {
    bookThreeDays(*this);
    deleteEvent("101", "19950621", "smith", "jb", "09:00a");
    EXPECT_EQ(f.txtComment.text(), "The event is deleted");

    // SMITH's booking still has two events, yet this save makes booking 2 under the same name,
    // because the deletion made the session forget the first.
    bookOk(on("19950623"));
    EXPECT_EQ(t.fileBytes("BOOKING.DAT"), booking("SMITH", "JB", "", "19950614", "555-1234", 1, 2) +
                                              booking("SMITH", "JB", "", "19950614", "555-1234", 2, 1));
    // The freed event record 2 and schedule record 2 are reused.
    EXPECT_EQ(t.fileBytes("EVENT.DAT").substr(43, 43), event(2, 0, 2, "101", "19950623", "09:00a", "10:00a", 1));
    // Schedule records are 354 bytes long, so an offset of one length reads record 2. Its slots
    // now carry booking number 2.
    EXPECT_EQ(t.fileBytes("ROOMSCHD.DAT").substr(354, 354), schedule("101", "19950623", span(17, 18, 2)));
}

TEST_F(Deletion, TwoSpansOfOneBookingInOneRoomAreFreedOneAtATime) {
    bookOk(Request{});                   // 101, 09:00a-10:00a
    bookOk(Request{.seats = "15"});      // 102
    bookOk(lasting("11:00a", "01:00"));  // 101 again, same booking
    ASSERT_EQ(t.fileBytes("ROOMSCHD.DAT").substr(0, 354),
              schedule("101", "19950620", span(21, 22, 1, span(17, 18, 1))));

    // Both spans in 101 carry booking number 1, so the number alone does not tell which to free:
    // this deletion must clear 21 and 22 and leave 17 and 18.
    deleteEvent("101", "19950620", "SMITH", "JB", "11:00a");
    EXPECT_EQ(t.fileBytes("ROOMSCHD.DAT"),
              schedule("101", "19950620", span(17, 18, 1)) + schedule("102", "19950620", span(17, 18, 1)));
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), event(1, 2, 1, "101", "19950620", "09:00a", "10:00a", 1) +
                                            event(1, 0, 2, "102", "19950620", "09:00a", "10:00a", 2) + freeEvent());

    // The remaining span in 101 is still booked: another booking cannot take it.
    book(Request{.name = "JONES", .start = "09:30a"});
    // FIND still reports a room, as book requires; it is SAVE that refuses, since 09:30a to 10:00a
    // is slot 18, held by SMITH.
    EXPECT_EQ(f.txtComment.text(), "REQUESTED TIME NOT AVAILABLE FOR THIS ROOM");

    deleteEvent("101", "19950620", "SMITH", "JB", "09:00a");
    EXPECT_EQ(t.fileBytes("ROOMSCHD.DAT"), freeSchedule() + schedule("102", "19950620", span(17, 18, 1)));
    EXPECT_EQ(t.fileBytes("BOOKING.DAT"), booking("SMITH", "JB", "", "19950614", "555-1234", 2, 1));
}

// An event to midnight ends at 12:00p, as one to noon does; from an
// afternoon or a morning start it frees its slots to the last, and keeps
// the booking's other span in the room.
TEST_F(Deletion, AnEventToMidnightFreesItsSlotsToTheLast) {
    struct Case {
        const char* start;
        const char* duration;
        int first;
    };
    // Seven hours from 05:00p are 14 slots, 33 to 46, and fourteen hours from 10:00a are 28 slots,
    // 19 to 46. Slot 46 is the half hour from 11:30p to midnight.
    for (const Case& c : {Case{"05:00p", "07:00", 33}, Case{"10:00a", "14:00", 19}}) {
        SCOPED_TRACE(c.start);
        bk::Screen s;
        s.open();
        s.bookOk(lasting(c.start, c.duration));
        // The stored end is the same text that an event to noon has, so the end time alone does
        // not tell how many slots to free.
        ASSERT_EQ(s.t.fileBytes("EVENT.DAT"), event(1, 0, 1, "101", "19950620", c.start, "12:00p", 1));
        ASSERT_EQ(s.t.fileBytes("ROOMSCHD.DAT"), schedule("101", "19950620", span(c.first, 46, 1)));
        const Request early{.seats = "15", .start = "07:00a", .end = "08:00a"};
        s.bookOk(early);  // 102, so the booking also holds another room
        Request again = early;
        again.seats = "8";
        s.bookOk(again);  // 101 again: slots 13-14 beside the evening

        s.deleteEvent("101", "19950620", "SMITH", "JB", c.start);
        EXPECT_EQ(s.t.fileBytes("ROOMSCHD.DAT").substr(0, 354), schedule("101", "19950620", span(13, 14, 1)));
    }
}

// From the end-time list 12:00p is noon: the booking's span from noon on
// in the same room stays.
TEST_F(Deletion, AMorningEventToNoonKeepsTheBookingsAfternoonSpan) {
    const Request morning{.start = "10:00a", .end = "12:00p"};
    bookOk(morning);
    Request other = morning;
    other.seats = "15";
    bookOk(other);                       // 102
    bookOk(lasting("12:00p", "02:00"));  // 101 again
    // The two spans touch: 10:00a to 12:00p is 19 to 22, and two hours from 12:00p are 23 to 26,
    // all with booking number 1. The record shows one unbroken run, and the deletion has to stop
    // at 22.
    ASSERT_EQ(t.fileBytes("ROOMSCHD.DAT").substr(0, 354), schedule("101", "19950620", span(19, 26, 1)));
    deleteEvent("101", "19950620", "SMITH", "JB", "10:00a");
    EXPECT_EQ(t.fileBytes("ROOMSCHD.DAT").substr(0, 354), schedule("101", "19950620", span(23, 26, 1)));
}

TEST_F(Deletion, ThePurgesDeletionAsksNothingAndLeavesTheMessageLine) {
    bookOk(Request{});
    f.txtComment.setText("untouched");
    EventKey key;
    key.roomNo = "101";
    key.date = "19950620";
    key.startTime = "09:00a";
    key.lastName = "SMITH";
    key.initials = "JB";
    f.txtRmNoBk.setText("");  // the screen plays no part
    // The exclusive lock is taken here, around the call, and the event is given by record number
    // and key instead of through the screen's fields.
    t.act([&] { underLock(app, DataLock::Mode::Exclusive, [&] { deleteEventAt(app, app.booking, 1, key); }); });
    EXPECT_TRUE(t.dialogs.shown().empty());
    EXPECT_EQ(f.txtComment.text(), "untouched");
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), freeEvent());
    EXPECT_EQ(t.fileBytes("ROOMSCHD.DAT"), freeSchedule());
}

TEST_F(Deletion, ABrokenChainStopsWithTheFatalMessageAndWritesNothing) {
    // Event 2 claims to be second in a chain whose links run in a circle.
    t.writeFile("BOOKING.DAT", booking("SMITH", "JB", "", "19950614", "1", 1, 2));
    t.writeFile("EVENT.DAT", event(2, 2, 1, "101", "19950620", "09:00a", "10:00a", 2) +
                                 event(1, 0, 1, "101", "19950620", "11:00a", "12:00p", 2));
    t.writeFile("ROOMSCHD.DAT", schedule("101", "19950620", span(21, 22, 1, span(17, 18, 1))));
    const auto before = allFiles();
    const char* fatal = "A fatal system error has occurred. Record Error Code 110 and contact Technical Support.";
    deleteEvent("101", "19950620", "SMITH", "JB", "11:00a", fatal);
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(allFiles(), before);

    // The purge's owner lookup finds no owner and says nothing.
    const std::size_t shown = t.dialogs.shown().size();
    for (const std::int16_t eventNo : {1, 2}) {
        // Starts at -1, so the 0 that stands for no owner must have come from the lookup.
        std::int16_t owner = -1;
        t.act([&] { owner = soundOwner(app, eventNo).recordNo; });
        EXPECT_EQ(owner, 0);
    }
    EXPECT_EQ(t.dialogs.shown().size(), shown);

    // A first event whose booking link is 0 is broken as well.
    t.writeFile("EVENT.DAT", event(0, 0, 1, "101", "19950620", "09:00a", "10:00a", 1));
    deleteEvent("101", "19950620", "SMITH", "JB", "09:00a", fatal);
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(t.fileBytes("BOOKING.DAT"), before.at("BOOKING.DAT"));
}

TEST_F(Deletion, TheOwnerOfASoundChainIsReturnedWithItsRecord) {
    bookOk(Request{});
    bookOk(on("19950621"));
    bookOk(Request{.name = "JONES", .start = "01:00p", .end = "02:00p"});
    // Event 3 is the first of JONES's booking, so its link back of 2 means booking 2, not event 2.
    // Event 2 is reached through event 1, which leads to booking 1.
    for (const auto& [eventNo, bookingNo, name] : {std::tuple<std::int16_t, int, const char*>{1, 1, "SMITH          "},
                                                   {2, 1, "SMITH          "},
                                                   {3, 2, "JONES          "}}) {
        SCOPED_TRACE(eventNo);
        NumberedRecord<BookingRecord> owner;
        t.act([&] { owner = soundOwner(app, eventNo); });
        EXPECT_EQ(owner.recordNo, bookingNo);
        // The decoded name keeps the trailing blanks of its fixed width, so the expected names are
        // padded too.
        EXPECT_EQ(owner.record.LastName.str(), name);
    }
}

}  // namespace
