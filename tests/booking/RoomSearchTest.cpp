/*
 * Searches a small room catalogue through FIND ROOM and FIND NEXT, and checks the room shown
 * together with the state the search leaves in app.booking. A search reads the seating and the
 * required properties from the screen, refuses unusable input with a warning, and otherwise goes
 * through the rooms in file order. lastFoundRec and findNextMode carry over from one search to the
 * next and decide where it starts, so the order of clicks matters. The tests at the end open
 * screens of their own, to book what a search found and to search an empty catalogue.
 */
#include <gtest/gtest.h>

#include "BookingFixture.h"

namespace {

using bk::pad;
using bk::propFile;
using bk::room;

const std::string kBlank20(20, ' ');

// Record 4 is a deleted room; 105 seats 1500.
std::string catalogue() {
    // The blank record keeps its place in the file, so a search has to pass over it to get from
    // 103 to 105.
    return room("101", "8", {"Projector"}) + room("102", "12", {"Whiteboard", "Projector"}) +
           room("103", "14", {"Projector", "Phone", "Whiteboard", "Video", "Flipchart"}) + std::string(130, ' ') +
           room("105", "1500");
}

struct RoomSearch : bk::BookingScreenTest {
    // No room has Coffee, so requiring it makes a search fail whatever the seating. Projector is
    // listed in two spellings to show that case counts.
    void SetUp() override {
        // The last line holds a name longer than the 20 characters a room keeps.
        open(catalogue(), propFile({"Projector", "Whiteboard", "Phone", "Video", "Flipchart", "Coffee", "projector"}) +
                              "\"Video               and more\"\r\n");
    }
    // Sets only the seating. Required properties and findNextMode stay as earlier steps left them.
    void search(const std::string& seats) {
        f.txtRmSizeBk.setText(seats);
        click(f.cmdFindBk);
    }
    // Gives the room number, padded to 10 characters, when the message reports a room, and
    // otherwise the message itself, so one comparison covers both outcomes.
    std::string found() const {
        return f.txtComment.text() == "A room HAS been found" ? f.txtRmNoBk.text() : f.txtComment.text();
    }
};

TEST_F(RoomSearch, FindsTheFirstRoomInFileOrderWithSeatsAndProperties) {
    struct Case {
        const char* seats;
        std::vector<std::string> required;
        std::string expected;
    };
    // Seating is rounded to a whole number, halves to the even one: 12.5 becomes 12, which 102
    // just meets, while 13.5 becomes 14 and needs 103. For 20 seats with a Projector nothing fits,
    // as 105 is the only room large enough and has no properties.
    const Case cases[] = {
        {"10", {}, "102       "},  // no properties: first with 10 seats or more
        {"1", {"Whiteboard"}, "102       "},
        {"1", {"Projector", "Projector"}, "101       "},  // chosen twice, one room property serves
        {"12.5", {}, "102       "},                       // 12
        {"13.5", {}, "103       "},                       // 14
        {"1", {"Phone", "Flipchart", "Video", "Whiteboard", "Projector"}, "103       "},
        {"1", {"Video               and more"}, "103       "},  // compared on its first 20 characters
        {"1", {"projector"}, "A room has NOT been found"},      // case counts
        {"20", {"Projector"}, "A room has NOT been found"},
        {"1500", {}, "105       "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seats + std::string(" ") + std::to_string(c.required.size()));
        f.lstPropsReq.clear();
        for (const auto& p : c.required) requireProperty(p);
        // With the mode on, FIND ROOM would go on after the room of the previous case instead of
        // starting at the first record.
        app.booking.findNextMode = false;
        search(c.seats);
        EXPECT_EQ(found(), c.expected);
        EXPECT_FALSE(app.booking.propertiesChanged);
    }
    EXPECT_TRUE(t.dialogs.shown().empty());
}

TEST_F(RoomSearch, AFoundRoomFillsTheDisplayAndTheState) {
    requireProperty("Whiteboard");
    search("11");
    EXPECT_EQ(found(), "102       ");
    // The list has six lines: the size, then five property places, with blanks for those the room
    // does not use.
    EXPECT_EQ(items(f.lstPropsFound), (std::vector<std::string>{"12 (RmSize)    ", pad("Whiteboard", 20),
                                                                pad("Projector", 20), kBlank20, kBlank20, kBlank20}));
    EXPECT_EQ(app.booking.foundRoomNo, "102       ");
    EXPECT_EQ(app.booking.eventRoomNo, "102       ");
    EXPECT_EQ(app.booking.foundRoomSize, 12);
    EXPECT_EQ(app.booking.lastFoundRec, 2);
    EXPECT_TRUE(app.booking.bookingInProgress);

    // 105 has no properties, so the Whiteboard must go before it can be found. Its size line has
    // room for three characters only and shows 150, the start of 1500.
    f.lstPropsReq.clear();
    search("1500");
    EXPECT_EQ(f.lstPropsFound.item(0), "150(RmSize)    ");
}

TEST_F(RoomSearch, ANotFoundSearchClearsTheRoomButKeepsTheLastSizeWithEnoughSeats) {
    search("10");
    // Cleared by hand, so the check at the end can tell that a failed search does not set it.
    app.booking.bookingInProgress = false;
    requireProperty("Coffee");
    search("10");
    EXPECT_EQ(found(), "A room has NOT been found");
    EXPECT_EQ(f.txtRmNoBk.text(), "");
    EXPECT_EQ(f.lstPropsFound.count(), 0);
    EXPECT_EQ(app.booking.lastFoundRec, 0);
    EXPECT_EQ(app.booking.foundRoomSize, 1500);  // 105 had the seats, not the coffee
    EXPECT_EQ(app.booking.foundRoomNo, "102       ");
    EXPECT_FALSE(app.booking.bookingInProgress);
}

TEST_F(RoomSearch, SeatingOutsideOneTo32767IsRefusedAndTheLastResultStays) {
    struct Case {
        const char* seats;
        const char* warning;
    };
    // The limits apply after rounding: 0.4 becomes 0 and -0.6 becomes -1, both too small. Text
    // that is not a number is treated like a missing size.
    const Case cases[] = {
        {"", "Room size is required"},
        {"0", "Room size is required"},
        {"abc", "Room size is required"},
        {"-3", "Room size is required"},
        {"0.4", "Room size is required"},
        {"-0.6", "Room size is required"},
        {"70000", "Required seating is limited to 32767"},
        {"32767.5", "Required seating is limited to 32767"},  // rounds to 32768
        {"1e9", "Required seating is limited to 32767"},
    };
    search("10");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seats);
        requireProperty("Video");  // a change the refused search resets
        t.dialogs.expect(c.warning, "WARNING", true);
        // The focus is moved away first, so the check sees the refusal bring it back to the
        // seating field.
        f.setFocus(f.txtContactBk);
        search(c.seats);
        EXPECT_TRUE(t.dialogs.done());
        EXPECT_EQ(f.focus(), &f.txtRmSizeBk);
        EXPECT_FALSE(app.booking.propertiesChanged);
        EXPECT_EQ(app.booking.lastFoundRec, 2);
        EXPECT_EQ(f.lstPropsFound.count(), 6);
        EXPECT_EQ(f.txtRmNoBk.text(), "");
        // Without this the properties would pile up, and the sixth case would already exceed the
        // limit of five.
        f.lstPropsReq.clear();
    }
}

TEST_F(RoomSearch, SixPropertiesAreRefusedWithoutASearch) {
    search("10");
    for (const char* p : {"Projector", "Whiteboard", "Phone", "Video", "Flipchart", "Coffee"}) requireProperty(p);
    t.dialogs.expect("Rooms are limited to 5 properties", "WARNING", true);
    search("1");
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_FALSE(app.booking.propertiesChanged);
    // Unlike a seating refusal, this one leaves the room number on the screen. A search that had
    // run would have failed on Coffee and set lastFoundRec to 0.
    EXPECT_EQ(f.txtRmNoBk.text(), "102       ");
    EXPECT_EQ(app.booking.lastFoundRec, 2);
}

TEST_F(RoomSearch, FindNextResumesAfterTheRoomLastFoundAndWrapsAround) {
    search("10");
    EXPECT_EQ(found(), "102       ");
    click(f.cmdFndNxtBk);
    EXPECT_EQ(found(), "103       ");
    click(f.cmdFindBk);  // FIND ROOM after FIND NEXT also resumes
    EXPECT_EQ(found(), "105       ");
    click(f.cmdFndNxtBk);  // nothing after 105: starts over
    EXPECT_EQ(found(), "102       ");
    EXPECT_FALSE(app.booking.findNextMode);
    // Starting over has turned the mode off, so FIND ROOM begins at the first record and gives 102
    // again, not 103.
    click(f.cmdFindBk);
    EXPECT_EQ(found(), "102       ");

    // Only one room fits: FIND NEXT shows it again.
    search("1500");
    click(f.cmdFndNxtBk);
    EXPECT_EQ(found(), "105       ");
}

TEST_F(RoomSearch, FindNextAfterAFailedSearchStartsAtTheFirstRoom) {
    search("1");
    click(f.cmdFndNxtBk);
    ASSERT_EQ(found(), "102       ");
    requireProperty("Coffee");
    search("1");
    ASSERT_EQ(found(), "A room has NOT been found");
    f.lstPropsReq.clear();
    // The failed search set lastFoundRec to 0, so this starts at record 1 and finds 101, although
    // 102 was the last room shown.
    click(f.cmdFndNxtBk);
    EXPECT_EQ(found(), "101       ");

    requireProperty("Coffee");
    click(f.cmdFndNxtBk);  // nothing fits at all
    EXPECT_EQ(found(), "A room has NOT been found");
    EXPECT_FALSE(app.booking.findNextMode);
    EXPECT_TRUE(t.dialogs.shown().empty());
}

// SAVE compares the seating the search compared: whatever room FIND shows
// can be booked without touching the request.
TEST(RoomSearchThenSave, ARoomFoundCanBeBooked) {
    struct Case {
        const char* seats;
        const char* roomSize;
    };
    const Case cases[] = {
        {"12.5", "12"},  // halves go to the even neighbour
        {"12.4", "12"},
        {"32767", "32767"},
        {"32767.4", "99999"},  // a larger room counts as 32767 seats
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seats);
        // Each pass books room 201 for the same default date and time, so it needs a screen of its
        // own; in shared files the second booking would clash with the first.
        bk::Screen s;
        s.open(room("201", c.roomSize));
        bk::Request r;
        r.seats = c.seats;
        s.bookOk(r);
        EXPECT_TRUE(s.t.dialogs.shown().empty());
    }

    // More seats than 16 bits hold after the search still count as more.
    bk::Screen s;
    s.open(room("201", "99999"));
    bk::Request r;
    r.seats = "32767";
    s.fill(r);
    s.click(s.f.cmdFindBk);
    // Cut to a signed 16-bit number, 40000 would become 40000 - 65536 = -25536 and pass as fewer
    // seats than the 32767 searched for.
    s.f.txtRmSizeBk.setText("40000");
    s.t.dialogs.expect("Required seating has increased.  Click on FIND before SAVE", "WARNING", true);
    s.click(s.f.cmdSaveBk);
    EXPECT_TRUE(s.t.dialogs.done());
    EXPECT_FALSE(s.t.exists("EVENT.DAT"));
}

// The read past the end is examined like a room: an empty catalogue still
// asks for the seating, and then finds nothing.
TEST(RoomSearchEmpty, AnEmptyCatalogueChecksTheSeatingAndFindsNoRoom) {
    bk::Screen s;
    s.open("");
    s.f.txtRmSizeBk.setText("");
    s.t.dialogs.expect("Room size is required", "WARNING", true);
    s.click(s.f.cmdFindBk);
    EXPECT_TRUE(s.t.dialogs.done());
    EXPECT_EQ(s.f.focus(), &s.f.txtRmSizeBk);

    s.f.txtRmSizeBk.setText("5");
    // FIND NEXT has no record to resume after and none to start over with, and must still end with
    // the not-found message.
    s.click(s.f.cmdFndNxtBk);
    EXPECT_EQ(s.f.txtComment.text(), "A room has NOT been found");
    EXPECT_EQ(s.app.booking.lastFoundRec, 0);
}

}  // namespace
