/*
 * Drives the room survey end to end: seeds booking and schedule records, opens the survey by
 * clicking a calendar day or by calling surveyFromCalendar, and compares the text box, the state
 * in app.views and the printed output with text assembled here. The constants and roomBlock build
 * that expected text, while the fixture holds one app, its survey screen and the steps the tests
 * share. Records are written before the day is picked, because the page is checked straight after
 * the pick.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ViewFixtures.h"
#include "screens/CalendarScreen.h"
#include "shell/CalendarHandOver.h"
#include "support/TestApp.h"
#include "views/Views.h"

namespace {

using namespace views_fixture;

const std::string kEnd = "               ***************  END OF REPORT  *************";
const std::string kMore = "               **************  Click for more  *************";
const std::string kRoomLine = "\r\n            Room Number:  ";
const std::string kNoBookings = "\r\n\r\n\r\n\r\n\r\n                  There are no bookings for this date";

// The block of one room on the survey of 14 June 1995.
std::string roomBlock(const std::string& roomNo, const std::string& grid) {
    // The room number fills a field of 10 and four blanks follow, so room "3" has 9 + 4 = 13
    // blanks before "for".
    return kRoomLine + pad(roomNo, 10) + "    for June 14,  1995\r\n" + grid + "\r\n";
}

struct RoomSurvey : ::testing::Test {
    TestApp t;
    // Refers to a screen inside t, so t has to be declared, and thus constructed, first.
    RoomSurveyScreen& f = t.app.roomSurveyScreen;

    // As the main menu's prtRoomSurvey opens it, then a pick of that day.
    void pickDay(const std::string& caption) {
        // Raised on each call because a pick lowers it again, which the first test checks.
        t.app.calendar.surveyCalendar = true;
        t.act([&] { showCalendar(t.app); });
        CalendarScreen& cal = t.app.calendarScreen;
        int cell = -1;
        for (int i = 0; i < cal.dayGrid.count(); ++i)
            if (cal.dayGrid[i].caption == caption) cell = i;
        // An ASSERT in a helper leaves only the helper: with no such caption the click on cell -1
        // is skipped, but the calling test runs on and fails at its own checks.
        ASSERT_GE(cell, 0);
        t.act([&] { cal.dayGrid.onClickIndex(cell); });
    }
    void more() { t.act(f.cmdNext.onClick); }

    // Rooms 12, 3, B and A booked on 14 June (in this file order), room 5
    // with a record of that date but no slot flag, room 1 on 15 June.
    void writeDay() {
        t.writeFile("BOOKING.DAT", booking(kSmith));
        t.writeFile("ROOMSCHD.DAT",
                    join({schedule("12", "19950614", {{17, 19, 1}}), schedule("3", "19950614", {{21, 24, 1}}),
                          schedule("5", "19950614", {}), schedule("B", "19950614", {{25, 26, 1}}),
                          schedule("1", "19950615", {{17, 19, 1}}), schedule("A", "19950614", {{17, 19, 1}})}));
    }
    // Expected order against file order 12, 3, B, A: 3 comes before 12, so numbers compare by
    // value and not as text. The lettered rooms come ahead of the numbers, with B still before A
    // as stored. Rooms 5 and 1 must not appear.
    const std::string dayPage = roomBlock("B", kSmithOneToTwoPm) + roomBlock("A", kSmithNineToTenThirty) +
                                roomBlock("3", kSmithElevenToOne) + roomBlock("12", kSmithNineToTenThirty) + kEnd;
};

TEST_F(RoomSurvey, ListsTheBookedRoomsOfTheDayByNumber) {
    writeDay();
    pickDay(" 14");
    EXPECT_TRUE(t.desktop.isFront(f));
    EXPECT_FALSE(t.app.calendar.surveyCalendar);
    EXPECT_EQ(t.app.views.surveyDate, "19950614");
    EXPECT_EQ(t.app.views.surveyDateText, "June 14,  1995");
    EXPECT_EQ(f.txtRepScan.text(), dayPage);
    EXPECT_EQ(f.focus(), &f.txtRepScan);
    ASSERT_EQ(t.app.views.surveyTable.size(), 4u);
    // Entries point back to positions in ROOMSCHD.DAT: the first block shown is room B, the fourth
    // record written, and the last is room 12, the first record.
    EXPECT_EQ(t.app.views.surveyTable[0].recordNo, " 4");
    EXPECT_EQ(t.app.views.surveyTable[3].recordNo, " 1");

    // After END OF REPORT, More starts again at the first room.
    more();
    EXPECT_EQ(t.app.views.surveyPage, 2);
    EXPECT_EQ(f.txtRepScan.text(), dayPage);
}

// A page whose read failed is read again whole on Retry, not from where the
// failed read had got to: whichever read of the schedules or of a grid's
// bookings fails.
TEST_F(RoomSurvey, ARetriedPageIsThePageAsItWouldHaveBeen) {
    // Sixteen rounds on the same app, so survey entries left over from an earlier round or a
    // half-done read would push the table size past 4.
    for (const char* file : {"ROOMSCHD.DAT", "BOOKING.DAT"})
        for (int skip = 0; skip < 8; ++skip) {
            SCOPED_TRACE(std::string(file) + " after " + std::to_string(skip));
            t.faults.clear();
            writeDay();
            t.faults.failFileTimes(file, 71, 1, skip);
            t.dialogs.expect("Disk not in drive.", "ERROR", true);
            t.act([&] { surveyFromCalendar(t.app, "19950614"); });
            EXPECT_TRUE(t.dialogs.done());
            EXPECT_EQ(f.txtRepScan.text(), dayPage);
            EXPECT_EQ(t.app.views.surveyTable.size(), 4u);
        }
}

TEST_F(RoomSurvey, ADayWithoutBookedRooms) {
    writeDay();
    t.act([&] { surveyFromCalendar(t.app, "19950505"); });
    EXPECT_EQ(t.app.views.surveyDateText, "MAY 05,  1995");
    EXPECT_EQ(f.txtRepScan.text(), kNoBookings);
    // With nothing to page through, More has to give the same notice again and leave the index at
    // 0.
    more();
    EXPECT_EQ(f.txtRepScan.text(), kNoBookings);
    EXPECT_EQ(t.app.views.surveyIndex, 0);
    EXPECT_TRUE(t.dialogs.done());
}

TEST_F(RoomSurvey, LongSurveysArePagedAfterTwentyFiveThousandCharacters) {
    // Each room block is 607 characters: the 42nd takes the page past
    // 25,000, so the 43rd is its last room unless it is the last of all.
    struct Case {
        int rooms;
        std::vector<int> pages;  // rooms per page
    };
    // 41 blocks make 24,887 characters and 42 make 25,494, so a full page holds 43 rooms. With
    // exactly 43 rooms no room is left over, and that page closes with END OF REPORT instead of
    // offering more.
    const Case cases[] = {{43, {43}}, {44, {43, 1}}, {60, {43, 17}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rooms);
        TestApp fresh;
        std::vector<std::string> records;
        // Stored from the highest number down, so the rising order on the pages can only come from
        // sorting. A text sort would fail too, putting 10 before 2.
        for (int n = c.rooms; n >= 1; --n) records.push_back(schedule(std::to_string(n), "19950614", {{17, 19, 1}}));
        fresh.writeFile("BOOKING.DAT", booking(kSmith));
        fresh.writeFile("ROOMSCHD.DAT", join(records));
        fresh.act([&] { surveyFromCalendar(fresh.app, "19950614"); });

        std::string firstPage;
        int next = 1;
        for (std::size_t p = 0; p < c.pages.size(); ++p) {
            SCOPED_TRACE(p + 1);
            if (p > 0) fresh.act(fresh.app.roomSurveyScreen.cmdNext.onClick);
            const std::string page = fresh.app.roomSurveyScreen.txtRepScan.text();
            if (p == 0) firstPage = page;
            std::string expected;
            // Page lengths before the last and the second last room was added. They show that the
            // limit is tested between rooms: the last one was added with the page already past
            // 25,000, the one before it was not.
            std::size_t beforeLast = 0;
            std::size_t beforeSecondLast = 0;
            for (int k = 0; k < c.pages[p]; ++k, ++next) {
                beforeSecondLast = beforeLast;
                beforeLast = expected.size();
                expected += roomBlock(std::to_string(next), kSmithNineToTenThirty);
            }
            const bool last = p + 1 == c.pages.size();
            EXPECT_EQ(page, expected + (last ? kEnd : kMore));
            if (!last) {
                EXPECT_GT(beforeLast, 25000u);
                EXPECT_LE(beforeSecondLast, 25000u);
            }
        }
        // More on the last page wraps round to the first, also when the survey has a single page.
        fresh.act(fresh.app.roomSurveyScreen.cmdNext.onClick);
        EXPECT_EQ(fresh.app.roomSurveyScreen.txtRepScan.text(), firstPage);
    }
}

TEST_F(RoomSurvey, PrintoutHasItsHeadingOnPageOneOnly) {
    writeDay();
    t.clock.date = "06-20-1995";
    pickDay(" 14");
    t.act(f.cmdPrintScan.onClick);
    const std::string heading =
        "                      R O O M   S C A N   R E P O R T\r\n\r\n"
        "                              June 20,  1995\r\n\r\n\r\n\r\n";
    EXPECT_EQ(t.printed(), heading + dayPage + "\r\n");

    // The rooms start over, but the page count goes on to 2, so the second printout has no heading
    // although its text is the same. The printed text accumulates, hence the first printout in the
    // expected value.
    more();
    t.act(f.cmdPrintScan.onClick);
    EXPECT_EQ(t.printed(), heading + dayPage + "\r\n" + dayPage + "\r\n");
}

TEST_F(RoomSurvey, CalendarKeepsAShownPageUntilANewDayIsPicked) {
    writeDay();
    pickDay(" 14");
    t.act(f.cmdCalScan.onClick);
    EXPECT_TRUE(t.desktop.isFront(t.app.calendarScreen));
    EXPECT_TRUE(t.app.calendar.surveyCalendar);
    EXPECT_EQ(t.app.calendarScreen.txtMsgCal.text(), "Select date for Room Survey Report");
    EXPECT_EQ(f.txtRepScan.text(), dayPage);

    // Without rooms shown, the box is emptied.
    pickDay(" 16");
    EXPECT_EQ(f.txtRepScan.text(), kNoBookings);
    t.act(f.cmdCalScan.onClick);
    EXPECT_EQ(f.txtRepScan.text(), "");

    CalendarScreen& cal = t.app.calendarScreen;
    // Clicks in the calendar that cmdCalScan opened instead of using pickDay, which would raise
    // the survey flag itself and hide a button that failed to do so.
    for (int i = 0; i < cal.dayGrid.count(); ++i) {
        if (cal.dayGrid[i].caption == " 15") t.act([&] { cal.dayGrid.onClickIndex(i); });
    }
    EXPECT_EQ(f.txtRepScan.text(),
              kRoomLine + "1             for June 15,  1995\r\n" + kSmithNineToTenThirty + "\r\n" + kEnd);
}

TEST_F(RoomSurvey, ExitGoesToTheBookingScreen) {
    writeDay();
    t.writeFile("PROPARAY.DAT", "");
    pickDay(" 14");
    ASSERT_EQ(f.menu.size(), 1u);
    EXPECT_EQ(f.menu[0].caption, "EXIT");
    // The pick has already lowered the flag; raising it by hand makes the check after EXIT prove
    // that EXIT lowers it.
    t.app.calendar.surveyCalendar = true;
    t.act(f.menu[0].action);
    EXPECT_FALSE(t.app.calendar.surveyCalendar);
    EXPECT_EQ(f.txtRepScan.text(), "");
    EXPECT_TRUE(t.desktop.isFront(t.app.bookingScreen));
    // Never opened through makeBooking: the booking screen is set up now.
    EXPECT_TRUE(t.app.screens.bookingScreenReady);
}

TEST_F(RoomSurvey, ExitLeavesAnOpenedBookingScreenAsItWas) {
    writeDay();
    pickDay(" 14");
    t.app.screens.bookingScreenOpened = true;
    // A date standing in the field shows whether EXIT sets the screen up afresh: it must survive,
    // and the ready flag must stay false.
    t.app.bookingScreen.txtDateBk.setText("19950701");
    t.act(f.menu[0].action);
    EXPECT_TRUE(t.desktop.isFront(t.app.bookingScreen));
    EXPECT_FALSE(t.app.screens.bookingScreenReady);
    EXPECT_EQ(t.app.bookingScreen.txtDateBk.text(), "19950701");
}

}  // namespace
