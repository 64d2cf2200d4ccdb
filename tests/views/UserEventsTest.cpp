/*
 * Checks the report of one person's bookings and events: records are written, a name and initials
 * are put on the booking screen, and showUserEvents builds the report from them. The full text
 * lands in app.screens.reportText and is what gets printed, while the text box shows it without
 * the closing lines of the last booking. The tests cover matching, sorting, refusals, read
 * failures, long chains and printing. Most share the people and events of writePeople; the larger
 * ones generate their own files.
 */
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ViewFixtures.h"
#include "platform/ErrorCodes.h"
#include "support/TestApp.h"
#include "ui/EventLoop.h"
#include "ui/QueueTerminal.h"
#include "views/Views.h"

namespace {

using namespace views_fixture;

const std::string kHeading = "          ** DATE **       ** ROOM NO **        ** TIMES **        \r\n";
const std::string kClose =
    " \r\n                    ______________________________                       \r\n\r\n\r\n\r\n";

struct UserEvents : ::testing::Test {
    TestApp t;
    UserEventsScreen& f = t.app.userEventsScreen;

    // The search has no arguments of its own: name and initials are taken from the booking
    // screen's fields, so they are filled before the report is asked for.
    void show(const std::string& name, const std::string& inits) {
        t.app.bookingScreen.txtContactBk.setText(name);
        t.app.bookingScreen.txtInitsBk.setText(inits);
        t.act([&] { showUserEvents(t.app); });
    }

    // SMITH JB has a booking made 12 March (stored first, one event) and one
    // made 1 March with events of 10, 5 and 5 June made in that order.
    // SMITH J and JONES JB are other people.
    void writePeople() {
        t.writeFile("BOOKING.DAT", join({booking({"SMITH", "JB", "Sales", "19950312", "555-1234", 1, 1}),
                                         booking({"SMITH", "J", "Other", "19950101", "555-2222", 2, 1}),
                                         booking({"SMITH", "JB", "Training", "19950301", "555-1234", 3, 3}),
                                         booking({"JONES", "JB", "Board", "19950101", "555-3333", 6, 1})}));
        // Events are linked by record number. Booking 3 starts at event 3, whose next is 4, then
        // 5, then 0 for the end. The first number of an event is the event before it, or for the
        // first in a chain its booking's record, so events 3 and 4 both hold 3 there.
        t.writeFile("EVENT.DAT", join({event({1, 0, 1, "R101", "19950620", "09:00a", "10:30a", 1}),
                                       event({2, 0, 2, "R102", "19950620", "01:00p", "02:00p", 1}),
                                       event({3, 4, 3, "R101", "19950610", "08:00a", "09:00a", 1}),
                                       event({3, 5, 4, "R102", "19950605", "10:00a", "11:00a", 2}),
                                       event({4, 0, 5, "R103", "19950605", "07:00a", " 9:30a", 3}),
                                       event({4, 0, 6, "R104", "19950606", "07:00a", "08:00a", 1})}));
    }
};

// Training comes first because it was made on 1 March, though stored after Sales. Both events of 5
// June keep their chain order, R102 at 10:00a before R103 at 07:00a, so the sort looks at the date
// and not at the time. The stored " 9:30a" is shown as 09:30a. Built from kHeading and kClose,
// this constant must stay below them.
const std::string kSmithEvents =
    "JB   SMITH           555-1234 Training                 19950301\r\n"
    " \r\n" +
    kHeading +
    " \r\n"
    "           19950605           R102            10:00a - 11:00a\r\n"
    "           19950605           R103            07:00a - 09:30a\r\n"
    "           19950610           R101            08:00a - 09:00a\r\n" +
    kClose +
    "JB   SMITH           555-1234 Sales                    19950312\r\n"
    " \r\n" +
    kHeading +
    " \r\n"
    "           19950620           R101            09:00a - 10:30a\r\n" +
    kClose;

TEST_F(UserEvents, LineLayouts) {
    EXPECT_EQ(kHeading.size(), 67u + 2);
    EXPECT_EQ(kClose.size(), 3u + 73 + 2 + 6);
    // Initials 4, name 15, phone 8 and notes 24, each with a blank after it, put the date at
    // column 55: 5 + 16 + 9 + 25. Its 8 digits bring the line to 63. Later tests cut the date out
    // at that column.
    EXPECT_EQ(std::string("JB   SMITH           555-1234 Sales                    19950312").size(), 63u);
    EXPECT_EQ(std::string("           19950605           R102            10:00a - 11:00a").size(), 61u);
}

TEST_F(UserEvents, BookingsByDateMadeAndEventsByDateInChainOrder) {
    writePeople();
    // Taken before the report so that the comparison below proves that sorting leaves the stored
    // records and their links alone.
    const std::string before = t.fileBytes("BOOKING.DAT") + t.fileBytes("EVENT.DAT");
    // Lower case on purpose: the records hold SMITH and JB, and the report must find them all the
    // same.
    show("smith", "jb");
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_TRUE(t.desktop.isFront(f));
    EXPECT_EQ(t.app.screens.reportText, kSmithEvents);
    // The lines closing the last booking are printed, not shown.
    EXPECT_EQ(f.txtDispEvents.text(), kSmithEvents.substr(0, kSmithEvents.size() - kClose.size()));
    EXPECT_EQ(t.fileBytes("BOOKING.DAT") + t.fileBytes("EVENT.DAT"), before);

    // Again: the same fully sorted text.
    show("SMITH", "JB");
    EXPECT_EQ(t.app.screens.reportText, kSmithEvents);
}

TEST_F(UserEvents, NameAndInitialsMustMatchExactly) {
    writePeople();
    // J is a prefix of JB, so a match on leading characters would also bring in the bookings of
    // SMITH JB.
    show("SMITH", "J");
    EXPECT_EQ(t.app.screens.reportText,
              "J    SMITH           555-2222 Other                    19950101\r\n"
              " \r\n" +
                  kHeading +
                  " \r\n"
                  "           19950620           R102            01:00p - 02:00p\r\n" +
                  kClose);
}

TEST_F(UserEvents, Refusals) {
    writePeople();
    struct Case {
        const char* name;
        const char* inits;
        const char* message;
    };
    // Two blanks count as no initials. SMYTH is a filled-in name without records, so it gets past
    // the entry check and fails only in the search.
    const Case cases[] = {
        {"", "JB", "Enter name and initials"},
        {"SMITH", "  ", "Enter name and initials"},
        {"SMYTH", "JB", "No events found for this user"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Stale text, so that the empty report expected for an unknown user shows it was really
        // cleared.
        t.app.screens.reportText = "old";
        // Focus starts on the other field; otherwise the check that a refusal moves it to the name
        // could pass without any move.
        t.app.bookingScreen.setFocus(t.app.bookingScreen.txtInitsBk);
        t.dialogs.expect(c.message, "WARNING", true);
        show(c.name, c.inits);
        EXPECT_TRUE(t.dialogs.done());
        EXPECT_FALSE(t.desktop.isFront(f));
        if (std::string(c.message) == "No events found for this user") {
            EXPECT_EQ(t.app.screens.reportText, "");
        } else {
            EXPECT_EQ(t.app.bookingScreen.focus(), &t.app.bookingScreen.txtContactBk);
        }
    }
}

TEST_F(UserEvents, ListsEveryBookingAndEventBeyondFifty) {
    // Bookings 1-60 made in falling years, each with one event; booking 61,
    // made last, holds a chain of 60 events with falling dates.
    std::vector<std::string> bookings;
    std::vector<std::string> events;
    for (int r = 1; r <= 60; ++r) {
        // Record 1 is made in 2059 and record 60 in 2000, the reverse of the order the report must
        // give.
        bookings.push_back(booking({"SMITH", "JB", "", std::to_string(2060 - r) + "0101", "", r, 1}));
        events.push_back(event({r, 0, 1, "R101", "19950620", "09:00a", "10:00a", 1}));
    }
    bookings.push_back(booking({"SMITH", "JB", "", "20600101", "", 61, 60}));
    for (int k = 1; k <= 60; ++k) {
        // Link k of the chain is event record 60 + k, so its neighbours are 59 + k and 61 + k. The
        // first link holds its booking's number, 61, instead of a previous event, and the sixtieth
        // ends the chain with 0.
        events.push_back(event({k == 1 ? 61 : 59 + k, k == 60 ? 0 : 61 + k, 1, "R101",
                                std::to_string(2060 - k) + "0101", "09:00a", "10:00a", k}));
    }
    t.writeFile("BOOKING.DAT", join(bookings));
    t.writeFile("EVENT.DAT", join(events));
    show("SMITH", "JB");

    std::vector<std::string> made;
    std::vector<std::string> lastDates;
    std::istringstream lines(t.app.screens.reportText);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("JB   SMITH", 0) == 0) {
            made.push_back(line.substr(55, 8));
            // Emptied at each booking line, so after the loop only the events of the last booking
            // shown remain, that is, of the one made in 2060.
            lastDates.clear();
        } else if (line.rfind("           2", 0) == 0) {
            // Only dates starting with 2 are collected, which leaves out the 1995 events of the
            // other sixty bookings.
            lastDates.push_back(line.substr(11, 8));
        }
    }
    ASSERT_EQ(made.size(), 61u);
    for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i], std::to_string(2000 + i) + "0101");
    ASSERT_EQ(lastDates.size(), 60u);
    for (std::size_t i = 0; i < lastDates.size(); ++i) EXPECT_EQ(lastDates[i], std::to_string(2000 + i) + "0101");
}

TEST_F(UserEvents, ALongReportIsInDateOrderAndShownUpToTheLastBookingsEvents) {
    // 400 bookings of SMITH JB among other people's, made on dates that
    // repeat out of order; each has one event, dated after its booking's
    // record number so that equal dates show their file order.
    std::vector<std::string> bookings;
    std::vector<std::string> events;
    std::map<std::string, std::vector<int>> byDate;  // date made -> SMITH JB records in file order
    for (int r = 1; r <= 800; ++r) {
        const bool smith = r % 2 == 1;
        // SMITH has the odd records, which gives even months only: six dates for 400 bookings, so
        // ties are plentiful. The earliest date, 19950201, first occurs at record 7, since 49 % 12
        // is 1, and next at record 19.
        const int month = 1 + (r * 7) % 12;
        const std::string date = "1995" + std::string(month < 10 ? "0" : "") + std::to_string(month) + "01";
        bookings.push_back(booking({smith ? "SMITH" : "JONES", "JB", "", date, "", r, 1}));
        // The events share one date; the room name carries the booking's record number and shows
        // which booking a block belongs to.
        events.push_back(event({r, 0, 1, "R" + std::to_string(r), "19960101", "09:00a", "10:00a", 1}));
        if (smith) byDate[date].push_back(r);
    }
    t.writeFile("BOOKING.DAT", join(bookings));
    t.writeFile("EVENT.DAT", join(events));
    show("SMITH", "JB");

    std::string expected;
    // The map runs through its keys in text order, which for year-month-day dates is order of
    // time, and each list holds its records in file order.
    for (const auto& [date, records] : byDate) {
        for (int r : records) {
            // Initials, name, empty phone and notes, each with its blank.
            expected += "JB   SMITH" + std::string(10 + 1 + 8 + 1 + 24 + 1, ' ') + date + "\r\n \r\n" + kHeading +
                        " \r\n           19960101           " + pad("R" + std::to_string(r), 10) +
                        "      09:00a - 10:00a\r\n" + kClose;
        }
    }
    EXPECT_EQ(t.app.screens.reportText, expected);
    EXPECT_EQ(f.txtDispEvents.text(), expected.substr(0, expected.size() - kClose.size()));
}

// Line ends stored in a field show as their symbols, on the field's own
// line, on screen and on paper; in a run of them the LFs go first.
TEST_F(UserEvents, LineEndsInAFieldEndNoLine) {
    t.writeFile("BOOKING.DAT", booking({"SMITH", "JB", "Q\r\r\n\nA\nB\r", "19950312", "555-1234", 1, 1}));
    t.writeFile("EVENT.DAT", event({1, 0, 1, "R101", "19950620", "09:00a", "10:30a", 1}));
    show("SMITH", "JB");
    // The run of two CRs and two LFs after Q comes out as two LFs and two CRs, while the single LF
    // after A stays put. The notes take 9 of their 24 places, so 15 blanks and the separator make
    // the 16 before the date.
    const std::string line = "JB   SMITH           555-1234 Q\n\n\r\rA\nB\r                19950312\r\n";
    EXPECT_EQ(t.app.screens.reportText.substr(0, line.size()), line);
    // Five lines have content or a blank; the sixth is the empty one after the event's line end.
    EXPECT_EQ(f.txtDispEvents.lines().size(), 6u) << "the booking, a blank, the heading, a blank, the event";
    t.act(f.cmdPrintVw.onClick);
    // UTF-8 bytes of the symbols printed for a stored LF and CR, three bytes each but one place on
    // the line.
    const std::string lf = "\xe2\x97\x99";
    const std::string cr = "\xe2\x99\xaa";
    const std::string printedLine =
        "555-1234 Q" + lf + lf + cr + cr + "A" + lf + "B" + cr + std::string(16, ' ') + "19950312\r\n";
    EXPECT_NE(t.printed().find(printedLine), std::string::npos) << t.printed();
}

// The events are read in one go: a read that fails among them is told for
// EVENT.DAT, and no report is shown.
TEST_F(UserEvents, AReadFailureOfAnEventIsReportedAsEventFile) {
    writePeople();
    t.faults.failFileAfter("EVENT.DAT", platform::kDeviceIoError, 2);
    // Announced before show, because the dialog comes up while the report is being built.
    t.dialogs.expect("I/O error reading EVENT.DAT - hard drive.  Record error and contact technical support.",
                     "WARNING", true);
    show("SMITH", "JB");
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_FALSE(t.desktop.isFront(f));
}

TEST_F(UserEvents, PrintsTheReportUnderTodaysDate) {
    writePeople();
    // The clock gives month-day-year, but the heading prints the date as 19950620, the form used
    // in the records.
    t.clock.date = "06-20-1995";
    show("SMITH", "JB");
    t.act(f.cmdPrintVw.onClick);
    EXPECT_EQ(t.printed(),
              "                      E V E N T   R E P O R T\r\n\r\n"
              "                             19950620\r\n\r\n\r\n\r\n\r\n" +
                  kSmithEvents);
}

TEST_F(UserEvents, TheFootOfTheScreenSaysSoWhileTheReportGoesToThePrinter) {
    writePeople();
    show("SMITH", "JB");
    ui::QueueTerminal term;
    ui::EventLoop loop(t.desktop, term);
    // Declared ahead of the hook, which captures it and the terminal by reference.
    std::string atPrint;  // the foot row when printing starts
    t.faults.onOperation = [&](int, const std::string&, platform::Operation op) {
        // Reads the row as drawn on the terminal, so setting the status without a redraw before
        // printing would fail. Each print operation overwrites the value, so the message must
        // still be there at the last one.
        if (op == platform::Operation::Print) atPrint = term.last.text(ui::kScreenRows - 1, 0, 25);
    };
    t.act(f.cmdPrintVw.onClick);
    EXPECT_EQ(atPrint, "Printing.  Please wait...");
    // The notice must be gone once printing is over.
    EXPECT_EQ(t.desktop.status, "");
    EXPECT_FALSE(t.printed().empty());
}

TEST_F(UserEvents, ExitShowsTheBookingScreen) {
    writePeople();
    show("SMITH", "JB");
    ASSERT_EQ(f.menu.size(), 1u);
    EXPECT_EQ(f.menu[0].caption, "EXIT");
    t.act(f.menu[0].action);
    EXPECT_TRUE(t.desktop.isFront(t.app.bookingScreen));
    // Unlike the room survey, leaving this screen keeps its text in the box.
    EXPECT_FALSE(f.txtDispEvents.text().empty());
}

}  // namespace
