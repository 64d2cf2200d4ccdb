/*
 * Checks the booking screen itself: where its texts are drawn, what set-up puts in the lists and
 * fields, and what its buttons change or open. Set-up reads the user names from BOOKING.DAT, so
 * tests that need names write that file before calling open(). Fields, lists and app.booking are
 * separate: clearing the screen empties the first, part of the second and none of the search
 * state. The later tests start from an opened screen, click one control at a time and look at the
 * front screen, the focus and the flags.
 */
#include <gtest/gtest.h>

#include "BookingFixture.h"
#include "ui/Render.h"

namespace {

using bk::booking;
using bk::BookingScreenTest;
using bk::freeBooking;
using bk::pad;
using bk::propFile;

TEST_F(BookingScreenTest, LabelsAndFieldsSitWhereTheScreenPutsThem) {
    open();
    ui::Canvas c;
    ui::render(t.desktop, c);
    // The rows in the table count from the first line of the window's client area, so this offset
    // is added to get canvas rows. Columns are used as they are.
    const int top = ui::kClientTop;
    struct Text {
        int row, col;
        const char* text;
    };
    const Text texts[] = {
        {0, 2, "Date YYYYMMDD"}, {1, 2, "Last Name"},    {2, 2, "Initials"},
        {3, 2, "Phone#"},        {4, 2, "Notes"},        {5, 2, "Required Seating"},
        {6, 2, "Room #"},        {7, 2, "User Names"},   {1, 49, " Room Properties"},
        {4, 50, "Start Time"},   {5, 50, "Duration"},    {6, 50, "End Time"},
        {10, 22, "Required"},    {11, 21, "Properties"}, {10, 42, "Current"},
        {11, 41, "Room Props"},  {0, 19, "19950614"},
    };
    for (const Text& x : texts) {
        SCOPED_TRACE(x.text);
        // Only as many characters as the expected text has are read, so whatever follows a label
        // on the same row does not matter.
        EXPECT_EQ(c.text(top + x.row, x.col, static_cast<int>(std::string(x.text).size())), x.text);
    }
    // Buttons centre their captions in their width.
    EXPECT_EQ(c.text(top + 11, 2, 13), "  FIND ROOM  ");
    // When the spare width is odd, the extra blank goes to the right: 15 characters in 18 columns
    // leave one blank before and two after.
    EXPECT_EQ(c.text(top + 12, 57, 18), " SELECT PROPERTY  ");
    EXPECT_EQ(c.text(top + 8, 62, 12), "  Calendar  ");

    // The order is compared by control name, so adding or moving a control on the screen means
    // changing this list too.
    std::vector<std::string> order;
    for (const ui::Control* control : f.tabOrder()) order.push_back(control->name);
    EXPECT_EQ(order, (std::vector<std::string>{
                         "txtDateBk",      "txtContactBk", "txtInitsBk",    "txtPhoneNoBk",  "txtNotesBk",
                         "txtRmSizeBk",    "txtRmNoBk",    "comListPropBk", "comListTimeBk", "comListDurBk",
                         "comListEtimeBk", "cmdCalBk",     "lstPropsReq",   "lstPropsFound", "cmdSelProp",
                         "cmdDelProp",     "cmdFindBk",    "cmdFndNxtBk",   "cmdSaveBk",     "cmdViewRmBk",
                         "cmdShwEvRmBk",   "cmdClearBk",   "cmdDelEv",      "txtComment",    "comListNamesBk"}));
    EXPECT_EQ(f.defaultButton, nullptr);
}

TEST_F(BookingScreenTest, SetUpFillsTheListsAndClearsTheRequest) {
    // SMITH JB has three bookings, one booking was freed, JONES has one.
    t.writeFile("BOOKING.DAT", booking("SMITH", "JB", "", "19950601", "1", 1, 1) + freeBooking() +
                                   booking("JONES", "A", "", "19950601", "2", 2, 1) +
                                   booking("SMITH", "JB", "", "19950601", "1", 3, 2) +
                                   booking("SMITH", "JB", "", "19950601", "1", 5, 1));
    // Leftovers of an earlier visit, put in before open() so that set-up has something to clear.
    // The calendar flag below is set for the same reason.
    f.txtContactBk.setText("OLD");
    f.txtRmNoBk.setText("999");
    f.lstPropsReq.add("Old");
    f.txtComment.setText("old message");
    app.calendar.roomEventsCalendar = true;
    open(bk::standardRooms(), propFile({"Whiteboard", "Projector", "Coffee"}));

    EXPECT_TRUE(t.desktop.isFront(f));
    EXPECT_EQ(f.focus(), &f.txtContactBk);
    EXPECT_FALSE(app.calendar.roomEventsCalendar);
    EXPECT_EQ(f.txtDateBk.text(), "19950614");
    for (const ui::TextBox* box : {&f.txtContactBk, &f.txtRmNoBk, &f.txtComment, &f.txtRmSizeBk})
        EXPECT_EQ(box->text(), "") << box->name;
    EXPECT_EQ(f.lstPropsReq.count(), 0);
    // The three SMITH JB bookings give one line and the freed record gives none. The lines are
    // sorted, so JONES comes first although SMITH comes first in the file.
    EXPECT_EQ(items(f.comListNamesBk), (std::vector<std::string>{"JONES           A   ", "SMITH           JB  "}));
    // The properties are sorted too, not kept in file order, and each is padded to 20 characters.
    EXPECT_EQ(items(f.comListPropBk),
              (std::vector<std::string>{pad("Coffee", 20), pad("Projector", 20), pad("Whiteboard", 20)}));
    EXPECT_EQ(f.comListTimeBk.count(), 21);
    EXPECT_EQ(f.comListEtimeBk.count(), 35);
    EXPECT_EQ(f.comListDurBk.count(), 29);
    EXPECT_EQ(f.comListTimeBk.text, "");

    // Set up again: the lists are rebuilt, not appended to.
    t.act([&] { setUpBookingScreen(app); });
    EXPECT_EQ(f.comListTimeBk.count(), 21);
    EXPECT_EQ(f.comListPropBk.count(), 3);
    EXPECT_EQ(f.comListNamesBk.count(), 2);
    EXPECT_TRUE(t.dialogs.shown().empty());
}

TEST_F(BookingScreenTest, TheNameListIsInByteOrderWithEachNameOnce) {
    // Out of order, a name met again after others, a name with other
    // initials, a free booking, and a last name with a byte above 127 (a
    // code page 437 letter), which sorts after the plain letters.
    t.writeFile("BOOKING.DAT", booking("WILSON", "A", "", "19950601", "1", 1, 1) +
                                   booking("\x8e"
                                           "BERG",
                                           "K", "", "19950601", "1", 2, 1) +
                                   booking("ADAMS", "Z", "", "19950601", "1", 3, 1) + freeBooking() +
                                   booking("ADAMS", "B", "", "19950601", "1", 4, 1) +
                                   booking("WILSON", "A", "", "19950601", "1", 5, 1) +
                                   booking("ADAMS", "Z", "", "19950601", "1", 6, 2) + freeBooking() +
                                   booking("ADAMSON", "B", "", "19950601", "1", 8, 1));
    open();
    // Lines compare as unsigned bytes: 0x8e counts as 142 and comes after W, where a signed char
    // would be negative and come first. ADAMS sorts before ADAMSON because its padding blank is
    // lower than O. The literal is split after \x8e because B and E are hex digits and would be
    // read as part of the escape.
    EXPECT_EQ(items(f.comListNamesBk), (std::vector<std::string>{"ADAMS           B   ", "ADAMS           Z   ",
                                                                 "ADAMSON         B   ", "WILSON          A   ",
                                                                 "\x8e"
                                                                 "BERG           K   "}));
    EXPECT_EQ(f.comListNamesBk.selectedIndex(), -1);

    // Built anew each time, never added to.
    t.act([&] { setUpBookingScreen(app); });
    EXPECT_EQ(f.comListNamesBk.count(), 5);
}

TEST_F(BookingScreenTest, PickingAUserNameFillsNameAndInitials) {
    t.writeFile("BOOKING.DAT", booking("SMITH", "JB", "", "19950601", "1", 1, 1));
    open();
    // The line is cut by position: 15 characters of name, one blank, 4 of initials. The padding
    // stays in both fields, unlike in a name typed by hand.
    pick(f.comListNamesBk, "SMITH           JB  ");
    EXPECT_EQ(f.txtContactBk.text(), "SMITH          ");
    EXPECT_EQ(f.txtInitsBk.text(), "JB  ");
}

TEST_F(BookingScreenTest, ClearScreenAsksAndKeepsListsAndSearchState) {
    open();
    bk::Request r;
    fill(r);
    requireProperty("Projector");
    click(f.cmdFindBk);
    ASSERT_EQ(f.txtRmNoBk.text(), "101       ");

    // The answer false stands for Cancel, after which both the typed fields and the room found
    // must still be there.
    t.dialogs.expect("Click OK to clear the screen", "WARNING", false);
    click(f.cmdClearBk);
    EXPECT_EQ(f.txtContactBk.text(), "SMITH");
    EXPECT_EQ(f.lstPropsFound.count(), 6);

    t.dialogs.expect("Click OK to clear the screen", "WARNING", true);
    click(f.cmdClearBk);
    for (const ui::TextBox* box : {&f.txtDateBk, &f.txtContactBk, &f.txtInitsBk, &f.txtPhoneNoBk, &f.txtNotesBk,
                                   &f.txtRmNoBk, &f.txtRmSizeBk, &f.txtComment})
        EXPECT_EQ(box->text(), "") << box->name;
    EXPECT_EQ(f.lstPropsReq.count(), 0);
    EXPECT_EQ(f.lstPropsFound.count(), 0);
    // Clearing the screen is not the same as setting it up again: the chosen start time and the
    // property list to pick from stay, and the date is emptied, not put back to today.
    EXPECT_EQ(f.comListTimeBk.text, "09:00a");
    EXPECT_EQ(f.comListPropBk.count(), 2);
    // The search result outlives the cleared fields, and the booking still counts as in progress.
    EXPECT_EQ(app.booking.foundRoomNo, "101       ");
    EXPECT_EQ(app.booking.lastFoundRec, 1);
    EXPECT_TRUE(app.booking.bookingInProgress);
}

TEST_F(BookingScreenTest, SelectAndRemovePropertyMarkThePropertiesChanged) {
    open();
    // The flag follows the click, not its effect. SAVE refuses while it is set, so even a click
    // that adds nothing calls for a new search.
    click(f.cmdSelProp);  // nothing picked: nothing added, still a change
    EXPECT_EQ(f.lstPropsReq.count(), 0);
    EXPECT_TRUE(app.booking.propertiesChanged);

    app.booking.propertiesChanged = false;
    requireProperty("Whiteboard");
    requireProperty("Projector");
    requireProperty("Whiteboard");
    EXPECT_EQ(items(f.lstPropsReq),
              (std::vector<std::string>{pad("Whiteboard", 20), pad("Projector", 20), pad("Whiteboard", 20)}));

    // Reset by hand, since the picks above have set it; otherwise the next check would not show
    // that the remove button sets it too.
    app.booking.propertiesChanged = false;
    click(f.cmdDelProp);  // no line selected
    EXPECT_EQ(f.lstPropsReq.count(), 3);
    EXPECT_TRUE(app.booking.propertiesChanged);
    // Index 1 is the second line, Projector. Both Whiteboard lines stay, as a property chosen
    // twice is kept twice.
    f.lstPropsReq.setSelectedIndex(1);
    click(f.cmdDelProp);
    EXPECT_EQ(items(f.lstPropsReq), (std::vector<std::string>{pad("Whiteboard", 20), pad("Whiteboard", 20)}));
}

TEST_F(BookingScreenTest, NameAndInitialsAreUpperCasedBySearchAndSave) {
    open();
    f.txtContactBk.setText("smith");
    f.txtInitsBk.setText("jb");
    f.txtRmSizeBk.setText("5");
    // The search writes the upper-case text back into the fields, without adding padding.
    click(f.cmdFindBk);
    EXPECT_EQ(f.txtContactBk.text(), "SMITH");
    EXPECT_EQ(f.txtInitsBk.text(), "JB");
}

TEST_F(BookingScreenTest, CalendarButtonOpensTheCalendarForTheBookingScreen) {
    open();
    f.txtComment.setText("A room HAS been found");
    // The focus is put on another field first, so the check can tell that leaving for the calendar
    // moves it back to the name.
    f.setFocus(f.txtRmSizeBk);
    click(f.cmdCalBk);
    EXPECT_TRUE(t.desktop.isFront(app.calendarScreen));
    EXPECT_EQ(f.focus(), &f.txtContactBk);
    EXPECT_EQ(f.txtComment.text(), "");
    EXPECT_EQ(app.calendarScreen.txtMsgCal.text(), "");
    EXPECT_EQ(app.calendar.calendarShown, 1);
}

TEST_F(BookingScreenTest, ViewRoomShowEventsAndExitLeaveForTheirScreens) {
    open();
    bk::Request r;
    r.name = "smith";
    bookOk(r);
    f.txtComment.setText("old");
    click(f.cmdViewRmBk);
    EXPECT_TRUE(t.desktop.isFront(app.roomEventsScreen));
    EXPECT_TRUE(app.booking.viewFromBooking);
    EXPECT_EQ(f.txtComment.text(), "");

    // Typed in lower case again, because the booking above has already changed the name to
    // capitals; this way the check shows that this button converts it as well.
    f.txtContactBk.setText("smith");
    click(f.cmdShwEvRmBk);
    EXPECT_TRUE(t.desktop.isFront(app.userEventsScreen));
    EXPECT_EQ(f.txtContactBk.text(), "SMITH");

    // EXIT with a found room that is not booked yet asks first.
    t.desktop.show(f);
    // A room found but not saved sets bookingInProgress, which is what makes EXIT ask.
    click(f.cmdFindBk);
    t.dialogs.expect("Booking in progress?  Click OK button to return to screen", "WARNING", true);
    // OK means staying here, so the booking screen must still be in front afterwards.
    t.act(f.menu[0].action);
    EXPECT_TRUE(t.desktop.isFront(f));
    EXPECT_TRUE(t.dialogs.done());
}

}  // namespace
