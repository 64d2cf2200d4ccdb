/*
 * Drives the calendar screen of a headless App and checks month drawing, navigation, the
 * highlight, and what a pick or a cancel hands to the other screens. Opened fixes the clock at 14
 * June 1995 and opens the calendar; tests then draw a month directly, call handlers through act,
 * or send events through an EventLoop on the same desktop. Text and the keyboard cursor are read
 * from a rendered canvas, the highlight and the chosen date from the controls. A pick in plain
 * mode brings the booking screen forward, so a test that goes on with the calendar calls
 * showCalendar first.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "screens/CalendarScreen.h"
#include "shell/CalendarHandOver.h"
#include "support/TestApp.h"
#include "ui/EventLoop.h"
#include "ui/QueueTerminal.h"
#include "ui/Render.h"

namespace {

// Screen cells of the day grid: the frame's top-left is at screen row 3,
// column 22 (client row 2 under the menu bar); the cells start 3 rows and
// 6 columns into it.
constexpr int kGridRow = 6;
constexpr int kGridCol = 28;

// Renders the whole desktop into a new canvas on every call. A canvas kept from before an action
// still shows the old state, so draw again after each step.
ui::Canvas drawn(TestApp& t) {
    ui::Canvas canvas;
    ui::render(t.desktop, canvas);
    return canvas;
}

// Reads six rows of 21 characters, seven cells of three. Empty cells come back as blanks, so
// expected rows must be written out to the full width.
std::vector<std::string> gridRows(TestApp& t) {
    const ui::Canvas canvas = drawn(t);
    std::vector<std::string> rows;
    for (int r = 0; r < 6; ++r) rows.push_back(canvas.text(kGridRow + r, kGridCol, 21));
    return rows;
}

// "MAY       1994": labMth (10 wide) and labYr on the frame's top line.
std::string heading(TestApp& t) { return drawn(t).text(3, 28, 14); }

// Day cells whose colours are not the plain 11 / 0.
std::vector<int> highlighted(TestApp& t) {
    // The colours come from the controls and not from the canvas, so the cell under the keyboard
    // cursor, which is drawn inverted, does not count as highlighted.
    std::vector<int> out;
    for (int i = 0; i < 42; ++i) {
        if (!(t.app.calendarScreen.dayGrid[i].colors == ui::Colors{11, 0})) out.push_back(i);
    }
    return out;
}

// Comparing with a one-element list requires this cell to be highlighted and no other, so a
// leftover highlight fails as well as a missing one.
void expectPicked(TestApp& t, int cell) {
    EXPECT_EQ(highlighted(t), std::vector<int>{cell});
    EXPECT_EQ(t.app.calendarScreen.dayGrid[cell].colors, (ui::Colors{9, 11}));
}

// The cell that shows day `d` in the month on screen.
int cellOf(TestApp& t, int d) {
    // Day captions carry a leading blank and are compared whole, so " 1" does not match " 10".
    const std::string caption = " " + std::to_string(d);
    for (int i = 0; i < 42; ++i) {
        if (t.app.calendarScreen.dayGrid[i].caption == caption) return i;
    }
    // The failure is recorded but does not stop the test; returning 0 gives the caller a valid
    // index to go on with.
    ADD_FAILURE() << "day " << d << " not shown";
    return 0;
}

// An app with its calendar already open on June 1995. The opening runs through act, as the event
// loop would run it, and any dialog box not scripted beforehand fails the test.
struct Opened : TestApp {
    Opened() : TestApp("06-14-1995") {
        act([this] { showCalendar(app); });
    }
    // Calls the handler itself, without mouse position or keyboard focus. Handlers that take a
    // ScreenContext fit too, since an App can be passed as one.
    void click(const std::function<void(App&)>& handler) {
        act([this, handler] { handler(app); });
    }
    // `cell` is the index in the grid, 0 to 41 from the top left, and not the day; use cellOf to
    // get from a day to its cell.
    void pick(int cell) {
        act([this, cell] { calendar_screen::Label1_Click(app, cell); });
    }
};

TEST(CalendarScreen, ControlsAtTheirPlaces) {
    Opened t;
    const ui::Canvas c = drawn(t);
    EXPECT_NE(c.rowText(0).find(" EXIT "), std::string::npos);
    EXPECT_NE(c.rowText(0).find("CALENDAR"), std::string::npos);

    struct Place {
        int row, col, width;
        const char* text;
        ui::Colors colors;
    };
    // Screen rows are the form's rows plus one for the menu bar; buttons
    // hold their caption somewhere within their width.
    const Place places[] = {
        {2, 28, 22, "Select Month and Year ", {3, 0}},
        {8, 3, 16, "NEXT MONTH", {14, 0}},
        {10, 3, 16, "PREVIOUS MONTH", {14, 0}},
        {12, 3, 16, "TODAY  ", {14, 0}},
        {8, 59, 16, "NEXT YEAR", {14, 0}},
        {12, 59, 16, "PREVIOUS YEAR", {14, 0}},
        {16, 30, 19, "Click Required Day ", {3, 0}},
        {19, 30, 16, "CANCEL", {14, 0}},
        {3, 28, 14, "June      1995", {4, 15}},
        {5, 28, 21, " S  M  T  W  T  F  S ", {4, 15}},
        {18, 2, 21, "                     ", {3, 15}},
    };
    // The colour is checked at the first and last column, which pins the control's width: NEXT
    // MONTH, 16 wide from column 3, must be coloured at columns 3 and 18.
    for (const Place& p : places) {
        EXPECT_NE(c.text(p.row, p.col, p.width).find(p.text), std::string::npos) << p.text;
        EXPECT_EQ(c.at(p.row, p.col).colors, p.colors) << p.text;
        EXPECT_EQ(c.at(p.row, p.col + p.width - 1).colors, p.colors) << p.text;
    }
    // The frame's corners: 13 x 34 from screen row 3, column 22.
    EXPECT_EQ(c.at(15, 22).ch, 0xC0);
    // Thirteen rows from row 3 end at row 15, and 34 columns from column 22 end at column 55.
    EXPECT_EQ(c.at(15, 55).ch, 0xD9);
    EXPECT_EQ(c.at(3, 55).ch, 0xBF);
    // A day cell that does not hold the keyboard cursor or a highlight.
    EXPECT_EQ(c.text(kGridRow, kGridCol + 12, 3), " 1 ");
    // This is cell 7, the 4th of June; the highlight and the cursor are on the 14th, cell 17.
    EXPECT_EQ(c.at(kGridRow + 1, kGridCol).colors, (ui::Colors{11, 0}));
}

// One month with the heading and the six grid rows it must produce, blank rows included.
struct DrawnMonth {
    int month;
    int year;
    const char* heading;
    std::vector<std::string> rows;
};

TEST(CalendarScreen, DrawsMonthsOnTheirWeekdays) {
    // The cases cover the edges of the layout: May 1994 starts in the first cell, and March 1996
    // starts in cell 5, so its 31st lands in cell 35 and needs the sixth row. February has 29 days
    // in 1996 and 2000 but 28 in 2100, a century year not divisible by 400.
    const DrawnMonth cases[] = {
        {5,
         1994,
         "MAY       1994",
         {" 1  2  3  4  5  6  7 ", " 8  9  10 11 12 13 14", " 15 16 17 18 19 20 21", " 22 23 24 25 26 27 28",
          " 29 30 31            ", "                     "}},
        {6,
         1995,
         "June      1995",
         {"             1  2  3 ", " 4  5  6  7  8  9  10", " 11 12 13 14 15 16 17", " 18 19 20 21 22 23 24",
          " 25 26 27 28 29 30   ", "                     "}},
        {2,
         1996,
         "February  1996",
         {"             1  2  3 ", " 4  5  6  7  8  9  10", " 11 12 13 14 15 16 17", " 18 19 20 21 22 23 24",
          " 25 26 27 28 29      ", "                     "}},
        {3,
         1996,
         "March     1996",
         {"                1  2 ", " 3  4  5  6  7  8  9 ", " 10 11 12 13 14 15 16", " 17 18 19 20 21 22 23",
          " 24 25 26 27 28 29 30", " 31                  "}},
        {2,
         2000,
         "February  2000",
         {"       1  2  3  4  5 ", " 6  7  8  9  10 11 12", " 13 14 15 16 17 18 19", " 20 21 22 23 24 25 26",
          " 27 28 29            ", "                     "}},
        {2,
         2100,
         "February  2100",
         {"    1  2  3  4  5  6 ", " 7  8  9  10 11 12 13", " 14 15 16 17 18 19 20", " 21 22 23 24 25 26 27",
          " 28                  ", "                     "}},
        {12,
         1993,
         "December  1993",
         {"          1  2  3  4 ", " 5  6  7  8  9  10 11", " 12 13 14 15 16 17 18", " 19 20 21 22 23 24 25",
          " 26 27 28 29 30 31   ", "                     "}},
    };
    Opened t;
    // All months are drawn on one open calendar, so a caption left from the month before would
    // show: February 2000 must blank the sixth row that March 1996 used.
    for (const DrawnMonth& m : cases) {
        drawMonth(t.app, m.month, m.year);
        EXPECT_EQ(heading(t), m.heading);
        EXPECT_EQ(gridRows(t), m.rows) << m.heading;
    }
}

// drawMonth changes captions and heading but no colours; clearing the highlight is left to the
// navigation buttons. The highlight therefore belongs to a cell, not to a day.
TEST(CalendarScreen, DrawingAMonthKeepsTheColours) {
    Opened t;
    t.pick(cellOf(t, 20));
    // Taken before the redraw, while the grid still shows June: the 20th is cell 23.
    const int picked = cellOf(t, 20);
    drawMonth(t.app, 2, 1996);
    expectPicked(t, picked);
}

struct Move {
    int month;
    int year;
    void (*button)(ScreenContext&);
    const char* heading;
};

// The month is drawn without pressing a button, so each move has to start from what the screen
// shows and not from the June 1995 of the opening. January and December check that the year
// changes along with the month.
TEST(CalendarNavigation, ReadsTheShownMonthBackAndMoves) {
    const Move cases[] = {
        {1, 1996, calendar_screen::cmdPrevMth_Click, "December  1995"},
        {12, 1995, calendar_screen::cmdNextMth_Click, "January   1996"},
        {2, 1996, calendar_screen::cmdNextYr_Click, "February  1997"},
        {2, 1996, calendar_screen::cmdPrevYr_Click, "February  1995"},
        {6, 1995, calendar_screen::cmdNextMth_Click, "July      1995"},
        {5, 1995, calendar_screen::cmdPrevMth_Click, "April     1995"},
        {1, 1994, calendar_screen::cmdPrevMth_Click, "December  1993"},
    };
    for (const Move& m : cases) {
        // A new app for each case, so that no move builds on the one before.
        Opened t;
        drawMonth(t.app, m.month, m.year);
        t.click(m.button);
        EXPECT_EQ(heading(t), m.heading);
    }
}

TEST(CalendarNavigation, NextYearFromALeapFebruaryShows28Days) {
    Opened t;
    drawMonth(t.app, 2, 1996);
    t.click(calendar_screen::cmdNextYr_Click);
    // 1 February 1997 is a Saturday, cell 6, so the 28th is cell 33. A 29th carried over from 1996
    // would fill cell 34, the blank at the end of this row.
    EXPECT_EQ(gridRows(t)[4], " 23 24 25 26 27 28   ");
    EXPECT_EQ(gridRows(t)[5], "                     ");
}

// Here the clicks go by screen position through the event loop, so they also check that the
// buttons react where they are drawn. June 1995 goes back to June 1994, then on to July 1994.
TEST(CalendarNavigation, ButtonsWorkFromTheScreen) {
    Opened t;
    ui::QueueTerminal term;
    ui::EventLoop loop(t.desktop, term);
    loop.handle(ui::Event::click(12, 65));  // PREVIOUS YEAR
    loop.handle(ui::Event::click(8, 10));   // NEXT MONTH
    EXPECT_EQ(heading(t), "July      1994");
}

TEST(CalendarHighlight, TodayOnOpeningAndAfterToday) {
    Opened t;
    // 1 June is in cell 4, so the 14th is 13 cells further on.
    const int today = cellOf(t, 14);
    EXPECT_EQ(today, 17);  // June 1995 begins on a Thursday
    expectPicked(t, today);

    t.click(calendar_screen::cmdNextMth_Click);
    EXPECT_TRUE(highlighted(t).empty());
    t.click(calendar_screen::cmdThisMth_Click);
    EXPECT_EQ(heading(t), "June      1995");
    expectPicked(t, today);
}

// What the screen shows: the keyboard cursor on a highlighted cell leaves
// its colours alone; on a plain cell it inverts them.
TEST(CalendarHighlight, TodayAndAPickShowTheirColoursUnderTheKeyboardCursor) {
    // Finds a cell's place from its index, seven to a row and three columns each, and checks that
    // both its edges have the same colours before returning them.
    auto colorsOf = [](const ui::Canvas& c, int cell) {
        const int row = kGridRow + cell / 7;
        const int col = kGridCol + 3 * (cell % 7);
        EXPECT_EQ(c.at(row, col).colors, c.at(row, col + 2).colors) << "cell " << cell;
        return c.at(row, col).colors;
    };
    const ui::Colors picked{9, 11};
    const ui::Colors plain{11, 0};
    Opened t;  // today, the 14th, has the keyboard cursor
    const int today = cellOf(t, 14);
    EXPECT_EQ(colorsOf(drawn(t), today), picked);

    ui::QueueTerminal term;
    ui::EventLoop loop(t.desktop, term);
    const int twentieth = cellOf(t, 20);
    loop.handle(ui::Event::click(kGridRow + twentieth / 7, kGridCol + 3 * (twentieth % 7) + 1));
    // The click has to have made a pick, or the rest would test the highlight of the wrong cell;
    // so this stops the test.
    ASSERT_EQ(t.app.bookingScreen.txtDateBk.text(), "19950620");
    t.act([&] { showCalendar(t.app); });
    const ui::Canvas reopened = drawn(t);
    EXPECT_EQ(colorsOf(reopened, twentieth), picked);
    EXPECT_EQ(colorsOf(reopened, today), plain);
    EXPECT_EQ(reopened.cursorRow, kGridRow + twentieth / 7);  // the cursor still shows where it is

    // The cursor moves from cell 23 to 24, a plain cell, whose 11 on 0 then shows as 0 on 11,
    // while the picked cell keeps its colours.
    loop.handle(ui::Event::of(ui::Key::Right));
    const ui::Canvas moved = drawn(t);
    EXPECT_EQ(colorsOf(moved, twentieth), picked);
    EXPECT_EQ(colorsOf(moved, twentieth + 1), (ui::Colors{0, 11}));
}

// The four moves cancel out, so the last heading is June 1995 again; even then the cell picked
// earlier must not regain its highlight.
TEST(CalendarHighlight, NavigationLeavesNoCellHighlighted) {
    Opened t;
    t.pick(cellOf(t, 3));
    t.act([&] { showCalendar(t.app); });
    for (auto* button : {calendar_screen::cmdPrevMth_Click, calendar_screen::cmdNextMth_Click,
                         calendar_screen::cmdNextYr_Click, calendar_screen::cmdPrevYr_Click}) {
        t.click(button);
        EXPECT_TRUE(highlighted(t).empty());
    }
    EXPECT_EQ(heading(t), "June      1995");  // back where it started, still plain
}

// Replaces first today's highlight and then that of an earlier pick. pickedCell holds the grid
// index, here 5 for the 2nd, not the day.
TEST(CalendarHighlight, APickReplacesTheTodayHighlight) {
    Opened t;
    t.pick(cellOf(t, 2));
    expectPicked(t, cellOf(t, 2));
    EXPECT_EQ(t.app.calendar.pickedCell, cellOf(t, 2));
    t.act([&] { showCalendar(t.app); });
    t.pick(cellOf(t, 28));
    expectPicked(t, cellOf(t, 28));
}

TEST(CalendarPick, DayFiveOfMay1995GoesToTheBookingScreen) {
    Opened t;
    t.app.bookingScreen.txtDateBk.setText("19950614");
    drawMonth(t.app, 5, 1995);
    t.pick(cellOf(t, 5));
    EXPECT_EQ(t.app.bookingScreen.txtDateBk.text(), "19950505");
    EXPECT_TRUE(t.desktop.isFront(t.app.bookingScreen));
}

// With month 11 and day 23 a swap of the two would show, which 0505 in the test before cannot
// reveal. The date is year, month, day without separators.
TEST(CalendarPick, TwoDigitDayAndMonth) {
    Opened t;
    drawMonth(t.app, 11, 2001);
    t.pick(cellOf(t, 23));
    EXPECT_EQ(t.app.bookingScreen.txtDateBk.text(), "20011123");
}

TEST(CalendarPick, ByMouseAndByKeyboard) {
    Opened t;
    drawMonth(t.app, 5, 1995);  // 1 May 1995 was a Monday
    ui::QueueTerminal term;
    ui::EventLoop loop(t.desktop, term);
    // Day 10, a Wednesday: second row, fourth column.
    loop.handle(ui::Event::click(kGridRow + 1, kGridCol + 3 * 3 + 1));
    EXPECT_EQ(t.app.bookingScreen.txtDateBk.text(), "19950510");

    t.act([&] { showCalendar(t.app); });
    // The cursor starts on the cell picked last, 10. Right leads to 11 and Down adds a week, 18;
    // as 1 May is in cell 1, cell and day numbers are the same in this month.
    loop.handle(ui::Event::of(ui::Key::Right));
    loop.handle(ui::Event::of(ui::Key::Down));
    loop.handle(ui::Event::of(ui::Key::Enter));
    EXPECT_EQ(t.app.bookingScreen.txtDateBk.text(), "19950518");
    expectPicked(t, cellOf(t, 18));
}

// May 1995 fills cells 1 to 31, so 0 and 41 have no day. Clicking them must leave the date, the
// front screen and the highlight alone; the highlight stays on cell 17 from the opening, although
// that cell now shows 17 May.
TEST(CalendarPick, AnEmptyCellDoesNothing) {
    Opened t;
    t.app.bookingScreen.txtDateBk.setText("unchanged");
    drawMonth(t.app, 5, 1995);
    t.pick(0);  // before Monday the 1st
    t.pick(41);
    EXPECT_EQ(t.app.bookingScreen.txtDateBk.text(), "unchanged");
    EXPECT_TRUE(t.desktop.isFront(t.app.calendarScreen));
    expectPicked(t, 17);
}

TEST(CalendarOpening, ASecondOpeningShowsTheMonthOfItsLastUse) {
    Opened t;
    t.app.screens.bookingScreenReady = true;
    t.click(calendar_screen::cmdNextMth_Click);
    t.click(calendar_screen::cmdNextMth_Click);
    t.pick(cellOf(t, 9));
    const int picked = cellOf(t, 9);
    // The clock moves on to September, so a reopening that went by today's date would not show
    // August.
    t.clock.date = "09-01-1995";
    t.act([&] { showCalendar(t.app); });
    EXPECT_TRUE(t.desktop.isFront(t.app.calendarScreen));
    EXPECT_EQ(heading(t), "August    1995");
    expectPicked(t, picked);
    EXPECT_EQ(t.app.calendar.calendarShown, 1);
}

TEST(CalendarOpening, PromptFollowsTheModeFlags) {
    Opened t;
    EXPECT_EQ(t.app.calendarScreen.txtMsgCal.text(), "");
    t.app.calendar.roomEventsCalendar = true;
    t.act([&] { showCalendar(t.app); });
    EXPECT_EQ(t.app.calendarScreen.txtMsgCal.text(), "Select date for Room Events screen");
    // The room events flag stays set here, so the next prompt also shows that the survey flag wins
    // when both are on.
    t.app.calendar.surveyCalendar = true;
    t.act([&] { showCalendar(t.app); });
    EXPECT_EQ(t.app.calendarScreen.txtMsgCal.text(), "Select date for Room Survey Report");
    t.app.calendar.roomEventsCalendar = false;
    t.app.calendar.surveyCalendar = false;
    t.act([&] { showCalendar(t.app); });
    EXPECT_EQ(t.app.calendarScreen.txtMsgCal.text(), "");
}

// CANCEL straight after TODAY counts as choosing today: the date is written to the booking screen
// and both mode flags are cleared. The old date differs from today so that the write can be seen.
TEST(CalendarCancel, TodayThenCancelSetsTodaysDate) {
    Opened t;
    t.app.screens.bookingScreenReady = true;
    t.app.bookingScreen.txtDateBk.setText("19990101");
    t.app.calendar.roomEventsCalendar = true;
    t.app.calendar.surveyCalendar = true;
    t.click(calendar_screen::cmdNextMth_Click);
    t.click(calendar_screen::cmdThisMth_Click);
    t.click(calendar_screen::cmdExit_Click);
    EXPECT_EQ(t.app.bookingScreen.txtDateBk.text(), "19950614");
    EXPECT_TRUE(t.desktop.isFront(t.app.bookingScreen));
    EXPECT_FALSE(t.app.calendar.roomEventsCalendar);
    EXPECT_FALSE(t.app.calendar.surveyCalendar);
}

TEST(CalendarCancel, EscIsCancel) {
    Opened t;
    t.app.screens.bookingScreenReady = true;
    t.app.bookingScreen.txtDateBk.setText("19990101");
    t.click(calendar_screen::cmdThisMth_Click);
    ui::QueueTerminal term;
    ui::EventLoop loop(t.desktop, term);
    loop.handle(ui::Event::of(ui::Key::Escape));
    EXPECT_TRUE(t.desktop.isFront(t.app.bookingScreen));
    EXPECT_EQ(t.app.bookingScreen.txtDateBk.text(), "19950614");
}

// TODAY affects CANCEL only when nothing comes between them; one more navigation step and CANCEL
// leaves the old date in place.
TEST(CalendarCancel, AnyActionAfterTodayKeepsTheDate) {
    for (auto* after : {calendar_screen::cmdNextMth_Click, calendar_screen::cmdPrevYr_Click}) {
        Opened t;
        t.app.screens.bookingScreenReady = true;
        t.app.bookingScreen.txtDateBk.setText("19990101");
        t.click(calendar_screen::cmdThisMth_Click);
        t.click(after);
        t.click(calendar_screen::cmdExit_Click);
        EXPECT_EQ(t.app.bookingScreen.txtDateBk.text(), "19990101");
        EXPECT_TRUE(t.desktop.isFront(t.app.bookingScreen));
        EXPECT_EQ(t.app.bookingScreen.comListTimeBk.count(), 0);  // already set up: left alone
    }
}

}  // namespace

namespace {

// In this mode the picked date is written first and the room view is run after it, so the date
// stays changed even when the view refuses. The expected box must be queued before the pick,
// because it comes up during the pick.
TEST(CalendarPick, RoomEventsModeReRunsTheRoomViewForTheDay) {
    Opened t;
    t.app.calendar.roomEventsCalendar = true;
    t.app.bookingScreen.txtDateBk.setText("19950614");
    drawMonth(t.app, 5, 1995);
    // No room typed on the booking screen: the view refuses, having been
    // given the picked date.
    t.dialogs.expect("Room No. and Date are required", "WARNING", true);
    t.pick(cellOf(t, 5));
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(t.app.bookingScreen.txtDateBk.text(), "19950505");
    EXPECT_FALSE(t.desktop.isFront(t.app.bookingScreen));
    expectPicked(t, cellOf(t, 5));
}

// The survey takes the date into its own state and leaves the booking date as it was. Only the
// survey flag is cleared, so the prompt falls back to that of room events, whose flag is still
// set.
TEST(CalendarPick, SurveyModeStartsTheSurveyOfTheDay) {
    Opened t;
    t.app.calendar.surveyCalendar = true;
    t.app.calendar.roomEventsCalendar = true;  // the survey takes precedence
    t.app.bookingScreen.txtDateBk.setText("19950614");
    drawMonth(t.app, 5, 1995);
    t.pick(cellOf(t, 5));
    EXPECT_TRUE(t.desktop.isFront(t.app.roomSurveyScreen));
    EXPECT_EQ(t.app.views.surveyDate, "19950505");
    EXPECT_EQ(t.app.views.surveyDateText, "MAY 05,  1995");
    EXPECT_FALSE(t.app.calendar.surveyCalendar);
    EXPECT_EQ(t.app.bookingScreen.txtDateBk.text(), "19950614");
    EXPECT_EQ(t.app.calendarScreen.txtMsgCal.text(), "Select date for Room Events screen");
    expectPicked(t, cellOf(t, 5));
}

// bookingScreenReady is not set here, so CANCEL fills the time list with its 21 entries, where a
// prepared screen keeps its list untouched. Today's date appears although TODAY was not pressed.
TEST(CalendarCancel, SetsUpABookingScreenNeverPrepared) {
    Opened t;
    t.writeFile("PROPARAY.DAT", "");
    t.click(calendar_screen::cmdNextMth_Click);
    t.click(calendar_screen::cmdExit_Click);
    EXPECT_TRUE(t.desktop.isFront(t.app.bookingScreen));
    EXPECT_EQ(t.app.bookingScreen.comListTimeBk.count(), 21);
    EXPECT_EQ(t.app.bookingScreen.txtDateBk.text(), "19950614");
}

// The menu's first entry goes to the opening screen, unlike CANCEL, which goes to the booking
// screen.
TEST(CalendarExit, MenuExitLeavesForTheOpeningScreen) {
    Opened t;
    t.act(t.app.calendarScreen.menu.at(0).action);
    EXPECT_TRUE(t.desktop.isFront(t.app.openingScreen));
}

}  // namespace
