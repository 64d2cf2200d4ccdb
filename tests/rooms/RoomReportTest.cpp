/*
 * Lists the rooms of ROOMDSCR.DAT through listRooms and prints that list from the catalogue
 * screen. The tests write room records, run an action through TestApp, and compare the resulting
 * text byte for byte, line ends included. The same text must reach the shared report state, the
 * box on the screen and, after the print button, the printer under a dated heading. The remaining
 * tests follow the status row during printing, a printer fault, an empty catalogue and the way
 * back to the room screen.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "screens/RoomCatalogueScreen.h"
#include "screens/RoomSetupScreen.h"
#include "support/RecordFixtures.h"
#include "support/TestApp.h"
#include "ui/EventLoop.h"
#include "ui/QueueTerminal.h"

namespace {

using fixture::room;

// The date is part of the text, so a test that compares against this heading has to start TestApp
// with 03-05-1996.
const std::string kHeading =
    "                 R O O M   D E S C R I P T I O N   R E P O R T\r\n"
    "\r\n"
    "                              March 05,  1996\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "   ROOM         SIZE                 PROPERTIES                             \r\n";

TEST(RoomReport, ListsRoomsByNumberValueInTheirLineShapes) {
    TestApp t;
    // The stored order is 10, 9, a free record, B2, 1A, while the report runs B2, 1A, 9, 10.
    // Sorting as text would put 10 before 9. The free record leaves no line.
    t.writeFile("ROOMDSCR.DAT", room("10", "1234567", {"Phone", "Screen"}) +
                                    room("9", "8", {"Phone", "Screen", "Coffee"}) + fixture::freeRoom() +
                                    room("B2", "30", {"A", "B", "C", "D", "E"}) + room("1A", "4"));
    t.act([&] { listRooms(t.app); });

    // Properties go two to a line, and a room without any still gets one line of blank cells. An
    // odd last property is followed by a blank cell on the second line (Coffee) but by nothing on
    // the third (E). The size is cut to five characters, so 1234567 shows as 12345.
    const std::string expected =
        "| # B2        | 30   |A                   |B                   \r\n"
        "                     |C                   |D                   \r\n"
        "                     |E                   |\r\n"
        "\r\n\r\n"
        "| # 1A        | 4    |                    |                    \r\n"
        "\r\n\r\n"
        "| # 9         | 8    |Phone               |Screen              \r\n"
        "                     |Coffee              |                    \r\n"
        "\r\n\r\n"
        "| # 10        | 12345|Phone               |Screen              \r\n"
        "\r\n\r\n";
    EXPECT_EQ(t.app.screens.reportText, expected);
    EXPECT_EQ(t.app.roomCatalogueScreen.txtData.text(), expected);
    EXPECT_TRUE(t.desktop.isFront(t.app.roomCatalogueScreen));
}

TEST(RoomReport, PrintsTheHeadingThenTheList) {
    TestApp t("03-05-1996");
    t.writeFile("ROOMDSCR.DAT", room("1", "10", {"Phone"}));
    t.act([&] { listRooms(t.app); });
    t.act(t.app.roomCatalogueScreen.cmdPrt.onClick);
    EXPECT_EQ(t.printed(), kHeading + "\r\n" +
                               "| # 1         | 10   |Phone               |                    \r\n"
                               "\r\n\r\n" +
                               "\r\n");
}

TEST(RoomReport, TheFootOfTheScreenSaysSoWhileTheListGoesToThePrinter) {
    TestApp t;
    ui::QueueTerminal term;
    ui::EventLoop loop(t.desktop, term);
    t.writeFile("ROOMDSCR.DAT", room("1", "10", {"Phone"}));
    t.act([&] { listRooms(t.app); });
    const int row = ui::kScreenRows - 1;
    const std::string notice = "Printing.  Please wait...";
    std::vector<std::string> atPrint;  // that row of the screen whenever printing starts
    // Reads the last frame drawn at the moment printing starts, so the notice must already have
    // reached the terminal by then, not merely been set.
    t.faults.onOperation = [&](int, const std::string& name, platform::Operation op) {
        if (name == "PRINTER" && op == platform::Operation::Print) atPrint.push_back(term.last.text(row, 0, 25));
    };

    t.act(t.app.roomCatalogueScreen.cmdPrt.onClick);
    EXPECT_EQ(atPrint, std::vector<std::string>{notice});
    loop.redraw();
    EXPECT_EQ(term.last.text(row, 0, 25), std::string(25, ' '));

    // A printer that stays off line ends the action; its box stands alone.
    t.faults.failFile("PRINTER", 25);
    std::string atBox;
    // Checked while the box is up: the notice must be gone and the file lock released before the
    // user is kept waiting.
    t.dialogs.onShow = [&] {
        atBox = t.desktop.status;
        EXPECT_EQ(t.files.lockHeld(), platform::LockMode::None);
    };
    t.dialogs.expect("Device fault.  Check that your printer is on line if attempting to print.", "ERROR", false);
    t.act(t.app.roomCatalogueScreen.cmdPrt.onClick);
    EXPECT_TRUE(t.dialogs.done());
    // One print from the first click and one from the failing click, so the failed print is not
    // tried again by itself.
    EXPECT_EQ(atPrint.size(), 2u);
    EXPECT_EQ(atPrint.back(), notice);
    EXPECT_EQ(atBox, "");
    EXPECT_EQ(t.desktop.status, "");
}

TEST(RoomReport, EmptyCatalogueGivesAnEmptyBoxAndTheHeadingAlone) {
    TestApp t("03-05-1996");
    t.act([&] { listRooms(t.app); });
    EXPECT_EQ(t.app.roomCatalogueScreen.txtData.text(), "");
    t.act(t.app.roomCatalogueScreen.cmdPrt.onClick);
    EXPECT_EQ(t.printed(), kHeading + "\r\n" + "\r\n");
}

TEST(RoomReport, ExitReturnsToTheRoomScreenAsItWasLeft) {
    TestApp t;
    RoomSetupScreen& f = t.app.roomSetupScreen;
    t.writeFile("PROPARAY.DAT", "");
    t.writeFile("ROOMDSCR.DAT", room("R1", "5"));
    t.dialogs.expectInput("Enter room Number", "R1");
    t.act([&] { editRoom(t.app); });
    f.txtSize.setText("7");  // unsaved

    t.act(f.cmdPrtRooms.onClick);
    EXPECT_TRUE(t.desktop.isFront(t.app.roomCatalogueScreen));
    t.act(t.app.roomCatalogueScreen.menu[0].action);  // no question
    EXPECT_TRUE(t.desktop.isFront(f));
    EXPECT_EQ(f.txtSize.text(), "7");
    EXPECT_TRUE(t.app.rooms.roomScreenOpened);
}

}  // namespace
