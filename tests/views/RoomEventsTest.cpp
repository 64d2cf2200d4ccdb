/*
 * Checks how a room's day is looked up, drawn as a text grid, shown on the room events screen and
 * printed. Each test writes fixed-layout booking, schedule and room files, puts a room and date
 * into the booking screen, and runs the view or the reader beneath it. The schedule record of that
 * room and date gives spans of half-hour slots, and each span points to a booking record whose
 * details fill the line. The calendar tests build on a view already shown, because picking another
 * day keeps its room. The booking, schedule and room files must exist before the view runs, and an
 * expected dialog is registered before the action that raises it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ViewFixtures.h"
#include "platform/ErrorCodes.h"
#include "screens/CalendarScreen.h"
#include "shell/CalendarHandOver.h"
#include "support/TestApp.h"
#include "views/Views.h"

namespace {

using namespace views_fixture;

struct RoomEvents : ::testing::Test {
    // Must stay declared before f, which is bound to a screen inside it; members are initialised
    // in declaration order.
    TestApp t;
    RoomEventsScreen& f = t.app.roomEventsScreen;

    // Record numbers follow the order of the vectors, counted from 1, so a span ending in 2 means
    // the second booking passed here. R101 is written as the second room on purpose: a lookup that
    // took the first record would show R102's size of 10 instead of 25.
    void writeDay(const std::vector<std::string>& bookings, const std::vector<std::string>& schedules) {
        t.writeFile("BOOKING.DAT", join(bookings));
        t.writeFile("ROOMSCHD.DAT", join(schedules));
        t.writeFile("ROOMDSCR.DAT", join({room("R102", "10"), room("R101", "25", {"Projector", "Whiteboard"})}));
    }
    // The view takes no arguments for room and date; it reads them from the booking screen's two
    // boxes, so they are filled in first.
    void view(const std::string& roomNo, const std::string& date) {
        t.app.bookingScreen.txtRmNoBk.setText(roomNo);
        t.app.bookingScreen.txtDateBk.setText(date);
        t.act([&] { showRoomEvents(t.app); });
    }
    // Turns a caption into the index that onClickIndex expects, which is a position in the grid
    // and not the day number. Captions are compared whole, including the leading blank of " 13".
    // It gives -1 when no cell matches, and the callers pass that on unchecked, so ask only for
    // days of the month on display.
    int dayCell(const std::string& caption) {
        for (int i = 0; i < t.app.calendarScreen.dayGrid.count(); ++i)
            if (t.app.calendarScreen.dayGrid[i].caption == caption) return i;
        return -1;
    }
};

// The 80 bytes include the closing CR and LF, and a line for a free time is 21 bytes with them.
// The expected grids below are joined from such pieces, so a wrong width here would explain
// failures there.
TEST_F(RoomEvents, LineLayouts) {
    EXPECT_EQ(kSep.size(), 80u);
    EXPECT_EQ(smithLine("09:00", "10:30").size(), 80u);
    EXPECT_EQ(std::string(" 01:00       | am  \r\n").size(), 21u);
}

TEST_F(RoomEvents, GridOfADay) {
    // These bookings carry dates from 1 to 3 June, yet their lines appear on 14 June: the day
    // comes from the schedule record, not from the booking.
    const Booking jones{"JONES", "AK", "Board", "19950602", "555-9876", 2, 1};
    const Booking blankNotes{"SMITH", "JB", "", "19950601", "555-1234", 1, 1};
    const Booking smithK{"SMITH", "K", "All day", "19950603", "555-0000", 3, 1};
    struct Case {
        const char* name;
        std::vector<std::string> bookings;
        std::vector<Span> spans;
        std::string grid;
    };
    // A span is first slot, last slot, booking record. Slot 1 starts at 01:00 and each slot lasts
    // half an hour, with the last one included: {17, 19} starts at 1:00 plus 16 halves, 09:00, and
    // slot 19 runs from 10:00 to 10:30. Free time after an event is marked by its end with am or
    // pm, and noon gets a line of its own unless an event covers it or ends there. Nothing follows
    // an event that ends at midnight. Neighbouring spans of the same booking merge into one line,
    // as 17-18 and 19-22 give 09:00-12:00.
    const std::vector<Case> cases = {
        {"nine to half past ten", {booking(kSmith)}, {{17, 19, 1}}, kSmithNineToTenThirty},
        {"eleven to one in the afternoon", {booking(kSmith)}, {{21, 24, 1}}, kSmithElevenToOne},
        {"two adjacent bookings",
         {booking(kSmith), booking(jones)},
         {{17, 18, 1}, {19, 20, 2}},
         kSep + " 01:00       | am  \r\n" + kSep + smithLine("09:00", "10:00") + kSep +
             " 10:00-11:00 | JONES           | AK   | 555-9876 | Board                    | \r\n" + kSep +
             " 11:00       | am  \r\n" + kSep + " 12:00       | pm  \r\n" + kSep},
        {"one in the afternoon is slot 25", {booking(kSmith)}, {{25, 26, 1}}, kSmithOneToTwoPm},
        {"blank notes",
         {booking(blankNotes)},
         {{13, 14, 1}},
         kSep + " 01:00       | am  \r\n" + kSep +
             " 07:00-08:00 | SMITH           | JB   | 555-1234 |                          | \r\n" + kSep +
             " 08:00       | am  \r\n" + kSep + " 12:00       | pm  \r\n" + kSep},
        {"until midnight",
         {booking(kSmith)},
         {{45, 46, 1}},
         kSep + " 01:00       | am  \r\n" + kSep + " 12:00       | pm  \r\n" + kSep + smithLine("11:00", "12:00") +
             kSep},
        // Both lines end at 08:00 and start with SMITH: still two events.
        {"ends twelve hours apart",
         {booking(kSmith), booking(smithK)},
         {{13, 14, 1}, {15, 38, 2}},
         kSep + " 01:00       | am  \r\n" + kSep + smithLine("07:00", "08:00") + kSep +
             " 08:00-08:00 | SMITH           | K    | 555-0000 | All day                  | \r\n" + kSep +
             " 08:00       | pm  \r\n" + kSep},
        {"two events of one booking in a row",
         {booking(kSmith)},
         {{17, 18, 1}, {19, 22, 1}},
         kSep + " 01:00       | am  \r\n" + kSep + smithLine("09:00", "12:00") + kSep + " 12:00       | pm  \r\n" +
             kSep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new application for each case keeps files, screen text and dialogs of one grid from
        // reaching the next; the fixture's own t stays unused here.
        TestApp fresh;
        fresh.writeFile("BOOKING.DAT", join(c.bookings));
        fresh.writeFile("ROOMSCHD.DAT", schedule("R101", "19950614", c.spans));
        fresh.writeFile("ROOMDSCR.DAT", room("R101", "25"));
        fresh.app.bookingScreen.txtRmNoBk.setText("R101");
        fresh.app.bookingScreen.txtDateBk.setText("19950614");
        fresh.act([&] { showRoomEvents(fresh.app); });
        // The screen and the stored report text must hold the same bytes.
        EXPECT_EQ(fresh.app.roomEventsScreen.txtEventsViewRm.text(), c.grid);
        EXPECT_EQ(fresh.app.screens.reportText, c.grid);
        EXPECT_TRUE(fresh.dialogs.done());
    }
}

TEST_F(RoomEvents, ShowsTheRoomOfTheBookingScreenAndChangesNoFile) {
    // The first record has the right room on the wrong day and the second the right day in the
    // wrong room, so only a match on both reaches record 3.
    writeDay({booking(kSmith)},
             {schedule("R101", "19950613", {{13, 14, 1}}), schedule("R102", "19950614", {{13, 14, 1}}),
              schedule("R101", "19950614", {{17, 19, 1}})});
    const std::string before = t.fileBytes("BOOKING.DAT") + t.fileBytes("ROOMSCHD.DAT") + t.fileBytes("ROOMDSCR.DAT");
    // Typed in lower case, yet R101 is found and shown in capitals, padded to ten characters.
    view("r101", "19950614");

    EXPECT_TRUE(t.desktop.isFront(f));
    EXPECT_EQ(f.txtRmNoViewRm.text(), "R101      ");
    EXPECT_EQ(f.txtDateViewRm.text(), "19950614");
    EXPECT_EQ(f.txtEventsViewRm.text(), kSmithNineToTenThirty);
    EXPECT_EQ(f.focus(), &f.txtEventsViewRm);
    // The list has six entries of 20 characters: the size, then five property places. R101 has two
    // properties, so the last three are blank rather than left out.
    const std::vector<std::string> props = {pad("25", 20), pad("Projector", 20), pad("Whiteboard", 20),
                                            pad("", 20),   pad("", 20),          pad("", 20)};
    ASSERT_EQ(f.comListPropViewRm.count(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f.comListPropViewRm.item(i), props[static_cast<std::size_t>(i)]);
    EXPECT_EQ(f.comListPropViewRm.text, props[0]);  // the size shows in the closed box
    EXPECT_EQ(t.app.booking.currentScheduleRec, 3);
    EXPECT_TRUE(t.app.calendar.roomEventsCalendar);
    EXPECT_EQ(t.fileBytes("BOOKING.DAT") + t.fileBytes("ROOMSCHD.DAT") + t.fileBytes("ROOMDSCR.DAT"), before);
}

// What the view found goes up to the screen: a room without a schedule that
// day still has its size and properties, and where the search stopped.
TEST_F(RoomEvents, TheDayReadTellsWhatWasFound) {
    writeDay({booking(kSmith)},
             {schedule("R101", "19950613", {{13, 14, 1}}), schedule("R101", "19950614", {{17, 19, 1}})});
    const std::vector<std::string> r101 = {pad("25", 20), pad("Projector", 20), pad("Whiteboard", 20),
                                           pad("", 20),   pad("", 20),          pad("", 20)};
    struct Case {
        const char* room;
        const char* date;
        RoomDay::Outcome outcome;
        std::vector<std::string> sizeAndProperties;
        int scheduleRecord;
        std::string grid;
    };
    // With two schedules on file, a search that runs off the end stops at 3, one past the last,
    // while a match stops at its own record, 2. An unknown room leaves 0 because the schedules
    // yield no position.
    const Case cases[] = {
        {"R999", "19950614", RoomDay::Outcome::NoRoom, {}, 0, ""},
        {"R101", "19950615", RoomDay::Outcome::NoBookings, r101, 3, ""},  // past the last schedule
        {"R101", "19950614", RoomDay::Outcome::Booked, r101, 2, kSmithNineToTenThirty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " " + c.date);
        const RoomDay day = readRoomDay(t.app, FixedText<10>(c.room), FixedText<8>(c.date));
        EXPECT_EQ(day.outcome, c.outcome);
        EXPECT_EQ(day.sizeAndProperties, c.sizeAndProperties);
        EXPECT_EQ(day.scheduleRecord, c.scheduleRecord);
        EXPECT_EQ(day.grid, c.grid);
    }
    // The reader only returns an outcome; turning it into a warning is left to showRoomEvents,
    // which the next test covers.
    EXPECT_TRUE(t.dialogs.shown().empty());
}

TEST_F(RoomEvents, RefusalsAndMisses) {
    struct Case {
        const char* room;
        const char* date;
        const char* caller;
        const char* message;
        bool calendarMode;  // roomEventsCalendar afterwards
        bool bookingInFront;
    };
    // A missing room or date, blanks included, is refused before calendar mode is switched on; the
    // later misses leave it on. Only an unknown room brings the booking screen forward, and only
    // if the view was called from there. R102 exists but has no schedule that day, so it counts as
    // no bookings, the same as R101 on a day without a record.
    const Case cases[] = {
        {"", "19950614", "booking", "Room No. and Date are required", false, false},
        {"R101", "        ", "booking", "Room No. and Date are required", false, false},
        {"R999", "19950614", "booking", "Room has not been found", true, true},
        {"R999", "19950614", "", "Room has not been found", true, false},
        {"R101", "19950615", "booking", "No bookings found", true, false},
        {"R102", "19950614", "booking", "No bookings found", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " " + c.date + " " + c.message);
        TestApp fresh;
        fresh.writeFile("BOOKING.DAT", booking(kSmith));
        fresh.writeFile("ROOMSCHD.DAT", schedule("R101", "19950614", {{17, 19, 1}}));
        fresh.writeFile("ROOMDSCR.DAT", join({room("R101", "25"), room("R102", "10")}));
        fresh.app.booking.viewFromBooking = std::string(c.caller) == "booking";
        // Puts a known screen in front first, so that the booking screen being in front afterwards
        // can only come from the view.
        fresh.desktop.show(fresh.app.calendarScreen);
        fresh.app.bookingScreen.txtRmNoBk.setText(c.room);
        fresh.app.bookingScreen.txtDateBk.setText(c.date);
        fresh.dialogs.expect(c.message, "WARNING", true);
        fresh.act([&] { showRoomEvents(fresh.app); });
        EXPECT_TRUE(fresh.dialogs.done());
        EXPECT_EQ(fresh.app.calendar.roomEventsCalendar, c.calendarMode);
        EXPECT_FALSE(fresh.desktop.isFront(fresh.app.roomEventsScreen));
        EXPECT_EQ(fresh.desktop.isFront(fresh.app.bookingScreen), c.bookingInFront);
        EXPECT_EQ(fresh.app.roomEventsScreen.txtEventsViewRm.text(), "");
    }
}

TEST_F(RoomEvents, ReadFailureOfABookingIsReportedAsBookingFile) {
    // Schedule and room are readable and the span points to booking 1, so the view gets as far as
    // the booking file before it fails. The message has to name that file, and the half-read day
    // must not come to the front.
    writeDay({booking(kSmith)}, {schedule("R101", "19950614", {{17, 19, 1}})});
    t.faults.failFileAfter("BOOKING.DAT", platform::kDeviceIoError, 1);
    t.dialogs.expect("I/O error reading BOOKING.DAT - hard drive.  Record error and contact technical support.",
                     "WARNING", true);
    view("R101", "19950614");
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_FALSE(t.desktop.isFront(f));
}

TEST_F(RoomEvents, PrintsTheShownRecordUnderTodaysDate) {
    writeDay({booking(kSmith)}, {schedule("R101", "19950614", {{17, 19, 1}})});
    // The clock gives month-day-year, while the heading prints 19950620. It differs from the
    // viewed day, so mixing up the two dates would show.
    t.clock.date = "06-20-1995";
    view("R101", "19950614");
    t.act(f.cmdPrtVwRmVw.onClick);
    EXPECT_EQ(t.printed(),
              "                          R O O M   R E P O R T\r\n\r\n"
              "                                 19950620\r\n\r\n\r\n"
              "  Room No.:  R101      \r\n"
              "  Date:      19950614\r\n\r\n\r\n"
              " FROM - TO\r\n" +
                  kSmithNineToTenThirty);
}

TEST_F(RoomEvents, CalendarPicksAnotherDayOfTheSameRoom) {
    // The two days have different spans, so the grid text proves which record was read after the
    // pick.
    writeDay({booking(kSmith)},
             {schedule("R101", "19950614", {{17, 19, 1}}), schedule("R101", "19950613", {{21, 24, 1}})});
    view("R101", "19950614");

    t.act(f.cmdCalVwRm.onClick);
    CalendarScreen& cal = t.app.calendarScreen;
    EXPECT_TRUE(t.desktop.isFront(cal));
    EXPECT_EQ(cal.txtMsgCal.text(), "Select date for Room Events screen");
    EXPECT_EQ(cal.labMth.caption, "June");
    EXPECT_EQ(cal.labYr.caption, "1995");

    // The cell is looked up inside the action, once the calendar shows June 1995 as checked above;
    // an index taken from another month could mean a different day.
    t.act([&] { cal.dayGrid.onClickIndex(dayCell(" 13")); });
    EXPECT_TRUE(t.desktop.isFront(f));
    EXPECT_EQ(f.txtDateViewRm.text(), "19950613");
    EXPECT_EQ(f.txtEventsViewRm.text(), kSmithElevenToOne);

    // A day without bookings leaves the grid as it was.
    t.act(f.cmdCalVwRm.onClick);
    t.dialogs.expect("No bookings found", "WARNING", true);
    // The 15th has no schedule record. The failed pick must change neither the date nor the grid,
    // or the two would no longer belong together.
    t.act([&] { cal.dayGrid.onClickIndex(dayCell(" 15")); });
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(f.txtDateViewRm.text(), "19950613");
    EXPECT_EQ(f.txtEventsViewRm.text(), kSmithElevenToOne);
    // and the printout is still that of the grid shown.
    t.act(f.cmdPrtVwRmVw.onClick);
    // Still the 13th: printing follows the last day shown successfully, not the last one picked.
    EXPECT_NE(t.printed().find("  Room No.:  R101      \r\n  Date:      19950613\r\n"), std::string::npos);
}

TEST_F(RoomEvents, ExitLeavesCalendarModeForTheBookingScreen) {
    writeDay({booking(kSmith)}, {schedule("R101", "19950614", {{17, 19, 1}})});
    view("R101", "19950614");
    ASSERT_EQ(f.menu.size(), 1u);
    EXPECT_EQ(f.menu[0].caption, "EXIT");
    // Viewing switched calendar mode on, and leaving has to clear it, otherwise the flag would
    // outlive the screen it serves.
    t.act(f.menu[0].action);
    EXPECT_FALSE(t.app.calendar.roomEventsCalendar);
    EXPECT_TRUE(t.desktop.isFront(t.app.bookingScreen));
}

}  // namespace
