/*
 * Exercises the main menu, the ways between screens, and the questions asked before work is left
 * behind or the program ends. Tests set the pending-work flags in the shared state, queue the
 * expected dialogs in order, run a menu action, and check which screen is in front and which flags
 * remain. Exit asks for confirmation, then about a booking in progress, then about a due backup,
 * and purges before it quits. A refusal at any of these steps keeps the program running.
 */
#include <gtest/gtest.h>

#include "screens/PropertyListScreen.h"
#include "shell/MainMenu.h"
#include "shell/Shell.h"
#include "support/TestApp.h"
#include "ui/Canvas.h"
#include "ui/Render.h"

namespace {

// The reminder is one text without line breaks; runs of 38 and 39 blanks separate its three
// sentences. The dialog is matched against this text, so the blanks count.
const std::string kReminder = "                     A reminder to back-up your data files." + std::string(38, ' ') +
                              "The Cancel button allows a backup." + std::string(39, ' ') +
                              "Do NOT backup if errors are suspected.";

// Loads the shell before each test, so the menu, the exits of the screens and the opening screen
// are in place when a test body starts.
struct ShellTest : ::testing::Test {
    TestApp t;
    App& app = t.app;
    void SetUp() override { Mdir001_Load(app); }
};

TEST_F(ShellTest, StartUpShowsTheOpeningScreenAndCreatesNoFile) {
    EXPECT_TRUE(t.desktop.isFront(app.openingScreen));
    EXPECT_EQ(t.desktop.caption, "TALVERO");
    EXPECT_TRUE(std::filesystem::is_empty(t.dir.path()));
}

// The shell binds the way home; the screens bind the way back to the
// screen that led to them.
TEST_F(ShellTest, EveryScreensExitLeadsHomeOrBack) {
    struct Way {
        ui::Form* screen;
        ui::Form* to;
    };
    // Eight screens lead to the opening screen. The catalogue leads back to the room screen, and
    // the two event lists and the survey lead back to booking.
    const Way ways[] = {
        {&app.bookingScreen, &app.openingScreen},         {&app.propertyListScreen, &app.openingScreen},
        {&app.roomSetupScreen, &app.openingScreen},       {&app.calendarScreen, &app.openingScreen},
        {&app.aboutScreen, &app.openingScreen},           {&app.backupScreen, &app.openingScreen},
        {&app.restoreScreen, &app.openingScreen},         {&app.statsScreen, &app.openingScreen},
        {&app.roomCatalogueScreen, &app.roomSetupScreen}, {&app.roomEventsScreen, &app.bookingScreen},
        {&app.userEventsScreen, &app.bookingScreen},      {&app.roomSurveyScreen, &app.bookingScreen},
    };
    app.screens.bookingScreenOpened = true;  // the survey's EXIT sets nothing up
    for (const Way& way : ways) {
        SCOPED_TRACE(way.screen->name);
        // Showing the screen directly skips its opening steps, so nothing is pending and its exit
        // must not ask anything.
        t.desktop.show(*way.screen);
        // These two checks stop the test early, because the call below needs an entry in the menu
        // and a bound action.
        ASSERT_EQ(way.screen->menu.size(), 1u);
        ASSERT_TRUE(way.screen->menu[0].action);
        t.act([&] { way.screen->menu[0].action(); });
        EXPECT_TRUE(t.desktop.isFront(*way.to));
    }
    EXPECT_TRUE(t.dialogs.shown().empty());
}

TEST_F(ShellTest, OpeningScreenIsDrawnAtItsPositions) {
    ui::Canvas canvas;
    ui::render(t.desktop, canvas);
    const int top = ui::kClientTop;
    // Frame1 at 1, 10; its labels relative to it.
    EXPECT_EQ(canvas.text(top + 1 + 1, 10 + 13, 13), "T A L V E R O");
    // Positions add up as client top, frame and label. This label is at row 2, column 13 of a
    // frame at 1, 10, so it is drawn three rows below the top at column 23.
    EXPECT_EQ(canvas.text(top + 1 + 2, 10 + 13, 30), std::string(30, '-'));
    EXPECT_EQ(canvas.text(top + 1 + 4, 10 + 17, 23), std::string(23, '-'));
    EXPECT_EQ(canvas.text(top + 1 + 6, 10 + 23, 11), "Version 1.0");
    EXPECT_EQ(canvas.text(top + 1 + 11, 10 + 19, 19), std::string(19, '-'));
    EXPECT_EQ(canvas.text(top + 19, 18, 35), "Hit ENTER for the Booking screen or");
    EXPECT_EQ(canvas.text(top + 20, 23, 19), "select from OPTIONS");
    // openText, empty, is a field of 35 cells at 17, 19.
    EXPECT_EQ(canvas.at(top + 17, 19).colors, (ui::Colors{15, 0}));
    // The field covers columns 19 to 53. Its first and last cells have the field colours, and the
    // neighbours at 18 and 54 must not.
    EXPECT_EQ(canvas.at(top + 17, 19 + 34).colors, (ui::Colors{15, 0}));
    EXPECT_NE(canvas.at(top + 17, 18).colors, (ui::Colors{15, 0}));
    EXPECT_NE(canvas.at(top + 17, 19 + 35).colors, (ui::Colors{15, 0}));
    // The ENTER button is 3 rows high at 18, 57, its caption inside it.
    bool found = false;
    // The caption may be on any of the three rows; the test does not fix which one.
    for (int r = 18; r < 21; ++r) {
        if (canvas.text(top + r, 57, 12).find("ENTER") != std::string::npos) found = true;
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(app.openingScreen.defaultButton, &app.openingScreen.cmdEnter);
}

TEST_F(ShellTest, MainMenuHasItsTitlesItemsAndSeparatorsInOrder) {
    // The captions below are read by index, so a wrong number of menus has to stop the test here.
    ASSERT_EQ(t.desktop.menu.size(), 2u);
    EXPECT_EQ(t.desktop.menu[0].caption, "OPTIONS");
    EXPECT_EQ(t.desktop.menu[1].caption, "MISC");
    std::vector<std::string> options;
    for (const auto& item : t.desktop.menu[0].items) options.push_back(item.caption);
    // An empty caption is a separator. Separators take up indexes too, so Exit, the eighth item,
    // is at index 14.
    EXPECT_EQ(options,
              (std::vector<std::string>{"editProperties", "", "setUpRooms", "", "makeBooking", "", "prtRoomSurvey", "",
                                        "Backup", "", "restHard", "", "restFloppy", "", "Exit"}));
    std::vector<std::string> misc;
    for (const auto& item : t.desktop.menu[1].items) misc.push_back(item.caption);
    EXPECT_EQ(misc, (std::vector<std::string>{"About", "", "Stats"}));
}

TEST_F(ShellTest, SwtchDocAsksItsThreeQuestionsInOrder) {
    // The property and room questions depend on two flags each, that the screen was opened and
    // that it was changed. The booking question depends on one.
    app.rooms.propertyScreenOpened = true;
    app.rooms.propertyListChanged = true;
    app.rooms.roomScreenOpened = true;
    app.rooms.roomScreenChanged = true;
    app.booking.bookingInProgress = true;
    t.dialogs.expect("Property list not saved. Click OK to save", "WARNING", false, Buttons::OkCancel)
        .expect("Room screen not saved.  Click OK to save", "WARNING", false, Buttons::OkCancel)
        .expect("Booking in progress?  Click OK button to return to screen", "WARNING", false, Buttons::OkCancel);
    // Starts with the opposite of the expected answer, so the check below cannot pass unless the
    // call sets it.
    SwitchResult result = SwitchResult::Stay;
    t.act([&] { result = leaveForHome(app); });
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(result, SwitchResult::GoOn);
    EXPECT_TRUE(t.desktop.isFront(app.openingScreen));
    // Cancel at these questions gives up the edits and clears their flags, so they are not asked
    // about again. Cancel at the room screen's own Next button leaves the changed flag set.
    EXPECT_FALSE(app.rooms.propertyListChanged);
    EXPECT_FALSE(app.rooms.roomScreenOpened);
    EXPECT_FALSE(app.rooms.roomScreenChanged);
    EXPECT_FALSE(app.booking.bookingInProgress);
}

TEST_F(ShellTest, SwtchDocStaysOnTheBookingScreenWhenTheUserReturns) {
    app.booking.bookingInProgress = true;
    // OK means something different here: at the other two questions it saves and goes on, at this
    // one it returns to the booking screen and stops the leaving.
    t.dialogs.expect("Booking in progress?  Click OK button to return to screen", "WARNING", true, Buttons::OkCancel);
    SwitchResult result = SwitchResult::GoOn;
    t.act([&] { result = leaveForHome(app); });
    EXPECT_EQ(result, SwitchResult::Stay);
    EXPECT_TRUE(t.desktop.isFront(app.bookingScreen));
    EXPECT_TRUE(app.booking.bookingInProgress);
}

TEST_F(ShellTest, SwtchDocWithNothingPendingAsksNothing) {
    // The changed flag alone is not enough to raise the property question.
    app.rooms.propertyListChanged = true;  // the property screen was never opened
    SwitchResult result = SwitchResult::Stay;
    t.act([&] { result = leaveForHome(app); });
    EXPECT_EQ(result, SwitchResult::GoOn);
    EXPECT_TRUE(t.dialogs.shown().empty());
}

TEST_F(ShellTest, ExitCancelledAtTheFirstQuestionChangesNothing) {
    app.booking.bookingInProgress = true;
    app.shared.backupDue = true;
    t.dialogs.expect("Click OK to Exit", "CONFIRM EXIT", false, Buttons::OkCancel);
    t.act([&] { mnuExit_Click(app); });
    // A booking and a backup are both pending, yet Cancel at the first box ends the action before
    // either is asked about.
    EXPECT_EQ(t.dialogs.shown().size(), 1u);
    EXPECT_FALSE(t.desktop.quitRequested);
    EXPECT_EQ(app.shell.exitCount, 0);
    EXPECT_TRUE(app.booking.bookingInProgress);
}

TEST_F(ShellTest, ExitWithoutPendingBackupPurgesAndEnds) {
    t.dialogs.expect("Click OK to Exit", "CONFIRM EXIT", true, Buttons::OkCancel);
    t.act([&] { mnuExit_Click(app); });
    EXPECT_TRUE(t.desktop.quitRequested);
    EXPECT_EQ(app.shell.exitCount, 2);  // the exit and the purge that ran
}

TEST_F(ShellTest, ReminderCancelShowsTheBackupScreenThenALaterExitPurges) {
    app.shared.backupDue = true;
    // Cancel at the reminder stops the exit and opens the backup screen. The exit count stays 0,
    // because neither the exit nor the purge has run.
    t.dialogs.expect("Click OK to Exit", "CONFIRM EXIT", true, Buttons::OkCancel)
        .expect(kReminder, "CONFIRM EXIT", false, Buttons::OkCancel);
    t.act([&] { mnuExit_Click(app); });
    EXPECT_TRUE(t.desktop.isFront(app.backupScreen));
    EXPECT_FALSE(t.desktop.quitRequested);
    EXPECT_EQ(app.shell.exitCount, 0);

    app.shared.backupDue = false;  // as a completed backup leaves it
    t.dialogs.expect("Click OK to Exit", "CONFIRM EXIT", true, Buttons::OkCancel);
    t.act([&] { mnuExit_Click(app); });
    EXPECT_TRUE(t.desktop.quitRequested);
    EXPECT_EQ(app.shell.exitCount, 2);
}

TEST_F(ShellTest, ABackupEndsTheReminderUntilTheNextChange) {
    TempDir disk;
    // Drive a is mapped to a temporary directory, which has to exist for as long as the backup
    // uses it.
    t.files.setDrive('a', disk.path());
    t.writeFile("PROPARAY.DAT", "");
    // Goes through the property screen so that the save itself marks the backup as due; no test
    // code sets the flag here.
    auto addProperty = [&](const std::string& name) {
        t.act([&] { editProperties(app); });
        app.propertyListScreen.newProperty.setText(name);
        t.act(app.propertyListScreen.cmdAdd.onClick);
        t.act(app.propertyListScreen.cmdSave.onClick);
    };
    addProperty("Projector");
    ASSERT_TRUE(app.shared.backupDue);

    t.act([&] { mnuBackup_Click(app); });
    app.backupScreen.txtDrive.setText("a");
    t.act(app.backupScreen.cmdCopy.onClick);
    EXPECT_EQ(app.backupScreen.txtMsg.text(), "     Backup Completed");
    t.dialogs.expect("Click OK to Exit", "CONFIRM EXIT", false, Buttons::OkCancel);
    t.act([&] { mnuExit_Click(app); });
    EXPECT_TRUE(t.dialogs.done());  // no reminder after a backup

    // A change after the completed backup must bring the reminder back, and its Cancel leads to
    // the backup screen again.
    addProperty("Whiteboard");
    t.dialogs.expect("Click OK to Exit", "CONFIRM EXIT", true, Buttons::OkCancel)
        .expect(kReminder, "CONFIRM EXIT", false, Buttons::OkCancel);
    t.act([&] { mnuExit_Click(app); });
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_TRUE(t.desktop.isFront(app.backupScreen));
    EXPECT_FALSE(t.desktop.quitRequested);
}

TEST_F(ShellTest, ReminderAcceptedPurgesAndEnds) {
    app.shared.backupDue = true;
    // OK at the reminder goes on without a backup, so the exit and the purge both run and the
    // count reaches 2.
    t.dialogs.expect("Click OK to Exit", "CONFIRM EXIT", true, Buttons::OkCancel)
        .expect(kReminder, "CONFIRM EXIT", true, Buttons::OkCancel);
    t.act([&] { mnuExit_Click(app); });
    EXPECT_TRUE(t.desktop.quitRequested);
    EXPECT_EQ(app.shell.exitCount, 2);
}

TEST_F(ShellTest, ExitWithAFoundRoomReturnsToTheBookingScreen) {
    app.booking.bookingInProgress = true;
    app.shared.backupDue = true;
    // The booking question comes before the reminder. A backup is due as well, but returning to
    // the booking ends the exit before the reminder is shown.
    t.dialogs.expect("Click OK to Exit", "CONFIRM EXIT", true, Buttons::OkCancel)
        .expect("Booking in progress?  Click OK button to return to screen", "WARNING", true, Buttons::OkCancel);
    t.act([&] { mnuExit_Click(app); });
    EXPECT_TRUE(t.desktop.isFront(app.bookingScreen));
    EXPECT_FALSE(t.desktop.quitRequested);
    EXPECT_EQ(app.shell.exitCount, 0);
}

TEST_F(ShellTest, AFailedPurgeReturnsToTheOpeningScreenAndTheNextExitEnds) {
    t.writeFile("PROPARAY.DAT", "");             // a set of data files, which the purge looks into
    t.faults.failFileAfter("EVENT.DAT", 57, 1);  // the open succeeds, the first read fails
    t.dialogs.expect("Click OK to Exit", "CONFIRM EXIT", true, Buttons::OkCancel)
        .expect("I/O error reading EVENT.DAT - hard drive.  Record error and contact technical support.", "WARNING",
                true, Buttons::Ok);
    t.act([&] { mnuExit_Click(app); });
    // A purge that fails must not end the program; the user is told and put back on the opening
    // screen.
    EXPECT_FALSE(t.desktop.quitRequested);
    EXPECT_TRUE(t.desktop.isFront(app.openingScreen));

    // The second exit raises only its confirmation, with no second error box, so one read fault
    // cannot keep the user from leaving.
    t.dialogs.expect("Click OK to Exit", "CONFIRM EXIT", true, Buttons::OkCancel);
    t.act([&] { mnuExit_Click(app); });
    EXPECT_TRUE(t.desktop.quitRequested);
    EXPECT_TRUE(t.dialogs.done());
}

TEST_F(ShellTest, MakeBookingNeverAsksAboutAFoundRoom) {
    t.writeFile("PROPARAY.DAT", "");
    // This menu item gives up the pending booking without asking and sets up the screen anew.
    // ENTER, which leads to the same screen, asks first.
    app.booking.bookingInProgress = true;
    t.act([&] { mnuMakeBkng_Click(app); });
    EXPECT_TRUE(t.dialogs.shown().empty());
    EXPECT_TRUE(t.desktop.isFront(app.bookingScreen));
    EXPECT_FALSE(app.booking.bookingInProgress);
    EXPECT_TRUE(app.screens.bookingScreenOpened);
    EXPECT_TRUE(app.screens.bookingScreenReady);
}

TEST_F(ShellTest, EnterAsksAboutAFoundRoomAndCancelResetsTheBookingScreen) {
    t.writeFile("PROPARAY.DAT", "");
    app.booking.bookingInProgress = true;
    app.bookingScreen.txtContactBk.setText("SMITH");
    t.dialogs.expect("Booking in progress?  Click OK button to return to screen", "WARNING", false, Buttons::OkCancel);
    t.act([&] { cmdEnter_Click(app); });
    EXPECT_TRUE(t.desktop.isFront(app.bookingScreen));
    // Cancel clears what was typed for the old booking and fills the date box again, written as
    // year, month and day.
    EXPECT_EQ(app.bookingScreen.txtContactBk.text(), "");
    EXPECT_EQ(app.bookingScreen.txtDateBk.text(), "19950614");
    EXPECT_FALSE(app.booking.bookingInProgress);
}

TEST_F(ShellTest, ThePropertyQuestionIsAskedOnceForTheSameEdits) {
    t.writeFile("PROPARAY.DAT", "");
    app.rooms.propertyScreenOpened = true;
    app.rooms.propertyListChanged = true;
    // Cancel at the property question clears its changed flag before the room screen opens. The
    // empty room number then loads no room, so the room screen has nothing pending either.
    t.dialogs.expect("Property list not saved. Click OK to save", "WARNING", false, Buttons::OkCancel)
        .expectInput("Enter room Number", "");
    t.act([&] { mnuStRoom_Click(app); });
    EXPECT_TRUE(t.dialogs.done());
    // Empties the record of boxes shown so far, so the last check sees only what leaving for home
    // raises.
    t.dialogs.clearShown();
    t.act([&] { leaveForHome(app); });
    EXPECT_TRUE(t.dialogs.shown().empty());
}

TEST_F(ShellTest, RoomSurveyItemAsksNothingAndOpensTheCalendar) {
    app.rooms.propertyScreenOpened = true;
    app.rooms.propertyListChanged = true;
    t.act([&] { mnuPrtAll_Click(app); });
    EXPECT_TRUE(t.dialogs.shown().empty());
    EXPECT_TRUE(t.desktop.isFront(app.calendarScreen));
    EXPECT_TRUE(app.calendar.surveyCalendar);
    // No question was asked, so the edits must still count as unsaved and can be asked about
    // later.
    EXPECT_TRUE(app.rooms.propertyListChanged);
}

TEST_F(ShellTest, AboutScreenReturnsToTheOpeningScreen) {
    t.act([&] { mnuAbout_Click(app); });
    ASSERT_TRUE(t.desktop.isFront(app.aboutScreen));
    EXPECT_EQ(app.aboutScreen.caption, "ABOUT");
    // at() throws if the menu is empty, where plain indexing would be undefined.
    t.act([&] { app.aboutScreen.menu.at(0).action(); });
    EXPECT_TRUE(t.desktop.isFront(app.openingScreen));
}

}  // namespace
