#include <gtest/gtest.h>

#include <string>

#include "rooms/Rooms.h"
#include "support/RecordFixtures.h"
#include "support/TestApp.h"

namespace {

using fixture::room;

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
    t.writeFile("ROOMDSCR.DAT",
                room("10", "1234567", {"Phone", "Screen"}) +
                    room("9", "8", {"Phone", "Screen", "Coffee"}) + fixture::freeRoom() +
                    room("B2", "30", {"A", "B", "C", "D", "E"}) + room("1A", "4"));
    t.act([&] { listRooms(t.app); });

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
    EXPECT_EQ(t.app.shared.ReportText, expected);
    EXPECT_EQ(t.app.prtrooms.txtData.text(), expected);
    EXPECT_TRUE(t.desktop.isFront(t.app.prtrooms));
}

TEST(RoomReport, PrintsTheHeadingThenTheList) {
    TestApp t("03-05-1996");
    t.writeFile("ROOMDSCR.DAT", room("1", "10", {"Phone"}));
    t.act([&] { listRooms(t.app); });
    t.act(t.app.prtrooms.cmdPrt.onClick);
    EXPECT_EQ(t.printed(), kHeading + "\r\n" +
                               "| # 1         | 10   |Phone               |                    \r\n"
                               "\r\n\r\n" + "\r\n");
}

TEST(RoomReport, EmptyCatalogueGivesAnEmptyBoxAndTheHeadingAlone) {
    TestApp t("03-05-1996");
    t.act([&] { listRooms(t.app); });
    EXPECT_EQ(t.app.prtrooms.txtData.text(), "");
    t.act(t.app.prtrooms.cmdPrt.onClick);
    EXPECT_EQ(t.printed(), kHeading + "\r\n" + "\r\n");
}

TEST(RoomReport, ExitReturnsToTheRoomScreenAsItWasLeft) {
    TestApp t;
    Rmnor001& f = t.app.rmnor001;
    t.writeFile("PROPARAY.DAT", "");
    t.writeFile("ROOMDSCR.DAT", room("R1", "5"));
    t.dialogs.expectInput("Enter room Number", "R1");
    t.act([&] { roomEdt(t.app); });
    f.txtSize.setText("7");  // unsaved

    t.act(f.cmdPrtRooms.onClick);
    EXPECT_TRUE(t.desktop.isFront(t.app.prtrooms));
    t.act(t.app.prtrooms.menu[0].action);  // no question
    EXPECT_TRUE(t.desktop.isFront(f));
    EXPECT_EQ(f.txtSize.text(), "7");
    EXPECT_TRUE(t.app.rooms.RoomScreenOpened);
}

}  // namespace
