/*
 * Books rooms through the booking screen and compares the data files byte for byte with the
 * expected records. A request is filled in, a search picks the room, and SAVE writes a booking, an
 * event and a room schedule, then copies the .DAT files to .TMP. The records refer to one another
 * by record number, so the expected numbers follow from the order of the saves. Whether a save
 * extends the last booking or starts a new one depends on app.booking, which carries over between
 * saves. For refused saves the tests check that the files are unchanged and what state the screen
 * is left in.
 */
#include <gtest/gtest.h>

#include "BookingFixture.h"

namespace {

using bk::booking;
using bk::event;
using bk::Request;
using bk::schedule;
using bk::span;

// The tests count on a current date of 14 June 1995: it is stored as the date of each new booking,
// and it decides which requested dates have passed. A test that needs another room catalogue calls
// open() again.
struct Reservation : bk::BookingScreenTest {
    void SetUp() override { open(); }
};

// The expected records are spelled out here instead of being built with booking(), event() and
// schedule(), so a mistake in those helpers would show up in this test.
TEST_F(Reservation, AFirstBookingIntoEmptyFilesWritesThreeRecordsAndTheSafetyCopy) {
    bookOk(Request{.notes = "Budget review"});

    // A booking takes 63 bytes: name 15, initials 4, notes 24, date 8, phone 8, then two 16-bit
    // numbers, low byte first: the record of its first event and its number of events. The length
    // 4 must be given because the text holds zero bytes, where a plain C string would end.
    const std::string bookingBytes =
        std::string("SMITH          JB  Budget review           19950614555-1234") + std::string("\x01\x00\x01\x00", 4);
    // An event takes 43 bytes. It opens with three 16-bit links: the previous event, or the
    // booking record if it is the first; the next event, 0 at the end of the chain; and the
    // schedule record. After the times comes its position within the booking, here 1.
    const std::string eventBytes = std::string("\x01\x00\x00\x00\x01\x00", 6) + "101       19950620a09:00a10:00a" +
                                   std::string("\x01\x00\x00\x00\x00\x00", 6);
    // A slot is half an hour, and slots count from 1 while the string counts from 0. With 09:00a
    // at slot 17, 01:00p is 17 + 4 * 2 = 25. The slot that begins at the end time stays free.
    std::string flags(48, ' ');
    flags[16] = flags[17] = 'X';  // slots 17 and 18: 09:00 to 10:00
    std::string data;
    // Each slot has six characters: the number of the booking record that holds it, or 99999 when
    // it is free. It is not the event number, which shows once a booking has a second event.
    for (int slot = 1; slot <= 48; ++slot) data += (slot == 17 || slot == 18) ? " 1    " : " 99999";
    const std::string scheduleBytes = "101       19950620" + flags + data;

    EXPECT_EQ(t.fileBytes("BOOKING.DAT"), bookingBytes);
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), eventBytes);
    EXPECT_EQ(t.fileBytes("ROOMSCHD.DAT"), scheduleBytes);
    EXPECT_EQ(t.fileBytes("BOOKING.TMP"), bookingBytes);
    EXPECT_EQ(t.fileBytes("EVENT.TMP"), eventBytes);
    EXPECT_EQ(t.fileBytes("ROOMSCHD.TMP"), scheduleBytes);
    // The safety copy takes in the room and property files too, not just the three files that
    // received records.
    EXPECT_EQ(t.fileBytes("ROOMDSCR.TMP"), t.fileBytes("ROOMDSCR.DAT"));
    EXPECT_EQ(t.fileBytes("PROPARAY.TMP"), t.fileBytes("PROPARAY.DAT"));

    EXPECT_EQ(items(f.comListNamesBk), (std::vector<std::string>{"SMITH           JB  "}));
    EXPECT_FALSE(app.booking.bookingInProgress);
    EXPECT_TRUE(app.shared.backupDue);
    EXPECT_EQ(f.txtContactBk.text(), "SMITH");  // the screen keeps its fields
    EXPECT_TRUE(t.dialogs.shown().empty());
}

TEST_F(Reservation, AnEndSlotIsFreeButAnOverlapIsRefusedWithNothingWritten) {
    bookOk(Request{});
    bookOk(Request{.name = "JONES", .start = "10:00a", .end = "11:00a"});
    // Both bookings share one schedule record because room and date are the same. The outer span()
    // adds its slots to those of the inner one.
    EXPECT_EQ(t.fileBytes("ROOMSCHD.DAT"), schedule("101", "19950620", span(19, 20, 2, span(17, 18, 1))));

    const auto before = allFiles();
    // 09:30 to 10:30 needs slots 18 and 19, so it meets the last slot of SMITH and the first of
    // JONES. The refusal goes to the message line, not to a dialog.
    Request brown{.name = "BROWN", .start = "09:30a", .end = "10:30a"};
    book(brown);
    EXPECT_EQ(f.txtComment.text(), "REQUESTED TIME NOT AVAILABLE FOR THIS ROOM");
    EXPECT_EQ(allFiles(), before);
    EXPECT_EQ(f.comListNamesBk.count(), 2);
    EXPECT_TRUE(app.booking.bookingInProgress);

    // Given by duration, the same clash.
    brown.end = "";
    // The end time had to be emptied first, since SAVE refuses an end time together with a
    // duration. 09:30 plus 01:00 gives the same 10:30.
    brown.duration = "01:00";
    book(brown);
    EXPECT_EQ(f.txtComment.text(), "REQUESTED TIME NOT AVAILABLE FOR THIS ROOM");
    EXPECT_EQ(allFiles(), before);
    EXPECT_TRUE(t.dialogs.shown().empty());
}

TEST_F(Reservation, OneNameOnTwoDatesExtendsOneBooking) {
    bookOk(Request{});
    bookOk(Request{.date = "19950621", .start = "01:00p", .end = "", .duration = "01:30"});

    EXPECT_EQ(t.fileBytes("BOOKING.DAT"), booking("SMITH", "JB", "", "19950614", "555-1234", 1, 2));
    // Extending changes an old record as well: event 1 gets 2 as its next link, and event 2 points
    // back to 1. The duration becomes an end time, 01:00p + 01:30 = 02:30p, which fills slots 25
    // to 27.
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), event(1, 2, 1, "101", "19950620", "09:00a", "10:00a", 1) +
                                            event(1, 0, 2, "101", "19950621", "01:00p", "02:30p", 2));
    EXPECT_EQ(t.fileBytes("ROOMSCHD.DAT"),
              schedule("101", "19950620", span(17, 18, 1)) + schedule("101", "19950621", span(25, 27, 1)));
    EXPECT_EQ(f.comListNamesBk.count(), 1);
    EXPECT_EQ(t.fileBytes("EVENT.TMP"), t.fileBytes("EVENT.DAT"));
}

TEST_F(Reservation, TheSameRoomAndDateAgainStartsANewBooking) {
    bookOk(Request{});
    bookOk(Request{.inits = "K", .phone = "555-9999", .start = "02:00p", .end = "03:00p"});

    // Each booking has one event, and neither chain continues: both next links are 0, and each
    // event's first link is its own booking record. They still share schedule record 1.
    EXPECT_EQ(t.fileBytes("BOOKING.DAT"), booking("SMITH", "JB", "", "19950614", "555-1234", 1, 1) +
                                              booking("SMITH", "K", "", "19950614", "555-9999", 2, 1));
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), event(1, 0, 1, "101", "19950620", "09:00a", "10:00a", 1) +
                                            event(2, 0, 1, "101", "19950620", "02:00p", "03:00p", 1));
    EXPECT_EQ(t.fileBytes("ROOMSCHD.DAT"), schedule("101", "19950620", span(27, 28, 2, span(17, 18, 1))));
    EXPECT_EQ(items(f.comListNamesBk), (std::vector<std::string>{"SMITH           JB  ", "SMITH           K   "}));
}

TEST_F(Reservation, RoomARoomBRoomAGivesOneBookingWithTwoSpansInA) {
    bookOk(Request{});
    bookOk(Request{.seats = "15"});  // only 102 seats 15
    // This repeats the room and date of the first save and still extends the booking, because the
    // comparison is with the reservation made last, which was in 102.
    bookOk(Request{.start = "11:00a", .end = "12:00p"});

    EXPECT_EQ(t.fileBytes("BOOKING.DAT"), booking("SMITH", "JB", "", "19950614", "555-1234", 1, 3));
    // The chain runs 1, 2, 3 across the rooms. The third event points back to event 2 but has
    // schedule link 1, since 101 already has a record for that date.
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), event(1, 2, 1, "101", "19950620", "09:00a", "10:00a", 1) +
                                            event(1, 3, 2, "102", "19950620", "09:00a", "10:00a", 2) +
                                            event(2, 0, 1, "101", "19950620", "11:00a", "12:00p", 3));
    EXPECT_EQ(t.fileBytes("ROOMSCHD.DAT"), schedule("101", "19950620", span(21, 22, 1, span(17, 18, 1))) +
                                               schedule("102", "19950620", span(17, 18, 1)));
}

TEST_F(Reservation, TheRoomNumberMayBeRetypedInLowerCase) {
    open(bk::room("B-12", "10"));
    fill(Request{});
    click(f.cmdFindBk);
    // Typed in lower case and without padding, the number must still match the room found. The
    // files get the catalogue's spelling, B-12.
    f.txtRmNoBk.setText("b-12");
    click(f.cmdSaveBk);
    EXPECT_EQ(f.txtComment.text(), "THE RESERVATION IS MADE.");
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), event(1, 0, 1, "B-12", "19950620", "09:00a", "10:00a", 1));
    EXPECT_EQ(t.fileBytes("ROOMSCHD.DAT"), schedule("B-12", "19950620", span(17, 18, 1)));

    // The room as the search put it there is the same room: a save for it
    // on the same date starts a new booking.
    bookOk(Request{.start = "11:00a", .end = "12:00p"});
    EXPECT_EQ(t.fileBytes("BOOKING.DAT"), booking("SMITH", "JB", "", "19950614", "555-1234", 1, 1) +
                                              booking("SMITH", "JB", "", "19950614", "555-1234", 2, 1));
}

TEST_F(Reservation, SaveRefusalsWriteNothing) {
    struct Case {
        const char* what;
        std::function<void()> change;
        std::string warning;
    };
    // Each change spoils one thing in a request that is otherwise ready to save. An empty date is
    // reported as passed, not as unreal. 10.6 seats count as more than the 10 searched for. The
    // duration case only adds a duration, because the default request already has an end time.
    const Case cases[] = {
        {"yesterday", [&] { f.txtDateBk.setText("19950613"); }, "This date has passed."},
        {"no date", [&] { f.txtDateBk.setText(""); }, "This date has passed."},
        {"30 February", [&] { f.txtDateBk.setText("20270230"); },
         "The date is not a real calendar date.  Enter it as YYYYMMDD."},
        {"letters", [&] { f.txtDateBk.setText("2027ab01"); },
         "The date is not a real calendar date.  Enter it as YYYYMMDD."},
        {"month 13", [&] { f.txtDateBk.setText("19951301"); },
         "The date is not a real calendar date.  Enter it as YYYYMMDD."},
        {"too long", [&] { f.txtDateBk.setText("199506201"); },
         "The date is not a real calendar date.  Enter it as YYYYMMDD."},
        {"properties", [&] { requireProperty("Projector"); }, "Properties have changed. Click on FIND before SAVE"},
        {"more seats", [&] { f.txtRmSizeBk.setText("10.6"); },
         "Required seating has increased.  Click on FIND before SAVE"},
        {"no start", [&] { f.comListTimeBk.text = ""; }, "Start time is required"},
        {"end and duration", [&] { pick(f.comListDurBk, "01:00"); }, "Select End Time OR Duration"},
        {"end before start", [&] { pick(f.comListEtimeBk, "08:30a"); }, "Time conflict"},
        {"other room", [&] { f.txtRmNoBk.setText("102"); },
         "Room No. has been changed or is invalid.  Click on FIND before SAVE"},
        {"no name", [&] { f.txtContactBk.setText(""); }, "Enter all personal details"},
        {"blank initials", [&] { f.txtInitsBk.setText("   "); }, "Enter all personal details"},
        {"no phone", [&] { f.txtPhoneNoBk.setText(""); }, "Enter all personal details"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill(Request{.seats = "10"});
        // A new search in each pass clears propertiesChanged and takes the seating now in the
        // field as the one to compare with, so the change of one case does not cause the refusal
        // in the next.
        click(f.cmdFindBk);
        ASSERT_EQ(f.txtComment.text(), "A room HAS been found");
        c.change();
        t.dialogs.expect(c.warning, "WARNING", true);
        click(f.cmdSaveBk);
        EXPECT_TRUE(t.dialogs.done());
        EXPECT_FALSE(t.exists("EVENT.DAT"));
        EXPECT_EQ(t.fileBytes("BOOKING.DAT"), "");  // created empty when the names were loaded
        EXPECT_TRUE(app.booking.bookingInProgress);
    }
}

// Both values sit on the allowed side of a check: a date counts as passed only from yesterday
// back, and asking for 4 seats after a search for 10 needs no new search.
TEST_F(Reservation, TodayAndFewerSeatsPassTheChecks) {
    fill(Request{.seats = "10", .date = "19950614"});
    click(f.cmdFindBk);
    f.txtRmSizeBk.setText("4");
    click(f.cmdSaveBk);
    EXPECT_EQ(f.txtComment.text(), "THE RESERVATION IS MADE.");
}

TEST_F(Reservation, WithoutASearchThereIsNoRoomToSave) {
    fill(Request{.seats = ""});
    t.dialogs.expect("Room No. is required.  Click on FIND", "WARNING", true);
    click(f.cmdSaveBk);
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_FALSE(t.exists("EVENT.DAT"));
}

TEST_F(Reservation, TheNinetySixthEventOverTheLimitIsTakenBack) {
    const bk::FullBooking full = bk::fullBooking();
    const std::string& bookings = full.bookings;
    const std::string& events = full.events;
    const std::string& schedules = full.schedules;
    const std::vector<std::string>& dates = full.dates;
    full.write(t);
    // The files alone are not enough. SAVE extends a booking only if the run state says it was the
    // last one made, so that state has to be set to match them.
    full.madeInThisRun(app);
    BookingState& b = app.booking;

    // The booking stands at 995 events, so dates[995] is the first unused date and this save makes
    // event 996. The dialogs are listed in the order they come; true answers OK, which confirms
    // the deletion.
    const Request r{.date = dates[995]};
    t.dialogs.expect("The application is limited to 1000 events per booking.", "WARNING", true)
        .expect("You are deleting an event", "CONFIRM DELETE", true);
    book(r);
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(f.txtComment.text(), "The booking is not made.");
    EXPECT_FALSE(b.tooManyEvents);
    EXPECT_EQ(t.fileBytes("BOOKING.DAT"), bookings);
    // Taking the event back does not shorten the files: its event and schedule records stay at the
    // end, marked as free.
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), events + bk::freeEvent());
    EXPECT_EQ(t.fileBytes("ROOMSCHD.DAT"), schedules + bk::freeSchedule());
    // The safety copy is made after the take-back: confirmRestoreFromSafetyCopy never brings it back.
    for (const char* name : {"BOOKING", "EVENT", "ROOMSCHD"}) {
        EXPECT_EQ(t.fileBytes(std::string(name) + ".TMP"), t.fileBytes(std::string(name) + ".DAT")) << name;
    }

    // Cancel at the confirmation keeps the event, and the message line says so.
    b.lastContact = "SMITH";
    // These fields describe the full booking again, with event 995 as its last, so the next save
    // extends it and meets the limit a second time.
    b.lastDate = dates[994];
    b.madeEventCount = 995;
    b.lastEventRec = 995;
    app.booking.currentBookingRec = 1;
    t.dialogs.expect("The application is limited to 1000 events per booking.", "WARNING", true)
        .expect("You are deleting an event", "CONFIRM DELETE", false);
    book(r);
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(f.txtComment.text(), "THE RESERVATION IS MADE, OVER THE EVENT LIMIT.");
    EXPECT_EQ(t.fileBytes("BOOKING.DAT"), booking("SMITH", "JB", "", "19950614", "555-1234", 1, 996));
    // Byte 995 * 43 is where event record 996 begins. The text from there to the end of the file
    // is one event, so the freed record was used again and nothing was appended.
    EXPECT_EQ(t.fileBytes("EVENT.DAT").substr(995 * 43),
              event(995, 0, 996, "101", dates[995], "09:00a", "10:00a", 996));
    EXPECT_FALSE(b.tooManyEvents);
}

// A file of n records in use, from a template record.
std::string records(const std::string& record, int n) {
    std::string out;
    // 32767 events of 43 bytes come to 1,408,981 bytes, so the space is reserved once before the
    // loop.
    out.reserve(record.size() * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) out += record;
    return out;
}

TEST_F(Reservation, AFullEventFileRefusesTheSaveBeforeAnythingIsWritten) {
    const std::string used = event(1, 0, 1, "999", "19900101", "09:00a", "10:00a", 1);
    // Record numbers are stored in 16 bits, and 32767 is the highest signed value. All the records
    // are in use, so there is no free one to take either. The copies do not form real chains; only
    // the file being full matters here.
    t.writeFile("EVENT.DAT", records(used, 32767));
    t.writeFile("BOOKING.DAT", booking("OTHER", "X", "", "19900101", "1", 1, 1));
    t.writeFile("ROOMSCHD.DAT", schedule("999", "19900101", span(17, 18, 1)));
    const auto before = allFiles();
    t.dialogs.expect("The system is reaching capacity.  Contact Technical Support.", "WARNING", true);
    book(Request{});
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(allFiles(), before);
    EXPECT_EQ(f.txtComment.text(), "");
    EXPECT_TRUE(app.booking.bookingInProgress);
}

TEST_F(Reservation, ARecordNumberFrom32000OnWarnsButTheReservationIsMade) {
    const std::string used = bk::booking("OTHER", "X", "", "19950101", "1", 1, 1);
    // With 31999 records in use the new booking becomes number 32000, the first that brings the
    // warning. It starts at byte 31999 * 63, and its event carries 32000 as its first link.
    t.writeFile("BOOKING.DAT", records(used, 31999));
    t.dialogs.expect("The system is reaching capacity.  Contact Technical Support.", "WARNING", true);
    bookOk(Request{});
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(t.fileBytes("BOOKING.DAT").substr(31999u * 63), booking("SMITH", "JB", "", "19950614", "555-1234", 1, 1));
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), event(32000, 0, 1, "101", "19950620", "09:00a", "10:00a", 1));
}

// The reservation is committed before its safety copy: a full disk then
// says so, and the booking screen stays with the reservation made.
TEST_F(Reservation, AFullDiskAtTheSafetyCopySaysTheReservationIsMade) {
    // The first reservation leaves a good EVENT.TMP to compare with. After the failed copy that
    // file must still hold this older content, while EVENT.DAT already has both events.
    bookOk(Request{});
    const std::string copy = t.fileBytes("EVENT.TMP");
    t.faults.failFile("EVENT.TMP", 61);
    t.dialogs.expect("Disk full  THE RESERVATION IS MADE.  Its safety copy on the hard drive is not.", "WARNING", true);
    bookOk(Request{.date = "19950621"});
    t.faults.clear();
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_TRUE(t.desktop.isFront(f));
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), event(1, 2, 1, "101", "19950620", "09:00a", "10:00a", 1) +
                                            event(1, 0, 2, "101", "19950621", "09:00a", "10:00a", 2));
    EXPECT_EQ(t.fileBytes("EVENT.TMP"), copy);
    EXPECT_FALSE(app.booking.bookingInProgress);
}

}  // namespace
