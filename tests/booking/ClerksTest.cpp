// Two clerks on one data directory, each with a run of the program of its
// own: the data lock keeps them apart, and what one decided from an earlier
// read is checked again under the lock before it writes.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "BookingFixture.h"
#include "booking/NameList.h"
#include "platform/ErrorCodes.h"
#include "platform/Journal.h"
#include "screens/PropertyListScreen.h"
#include "screens/RoomSetupScreen.h"
#include "shell/MainMenu.h"
#include "shell/Shell.h"
#include "support/Links.h"
#include "ui/EventLoop.h"
#include "ui/QueueTerminal.h"

namespace {

using namespace bk;
using fixture::freeRoom;

const std::string kStillBusy =
    "The data files are still in use by another clerk.  Retry to wait for them again, or Cancel this action.";

// Answers the Retry/Cancel box through a function, every other box with OK.
class RetryDialogs : public platform::Dialogs {
public:
    std::function<bool()> onRetry;
    int retries = 0;
    bool message(const std::string&, const std::string&, bool) override { return true; }
    std::string input(const std::string&) override { return ""; }
    bool retry(const std::string& text, const std::string& title) override {
        ++retries;
        EXPECT_EQ(text, kStillBusy);
        EXPECT_EQ(title, "DATA IN USE");
        return onRetry();
    }
};

struct Clerks : ::testing::Test {
    Screen a;
    RetryDialogs bDialogs;
    Screen b{&bDialogs, a.t.dir.path()};

    void SetUp() override {
        a.open();
        b.app.store.lockPatience = std::chrono::milliseconds(0);
        b.t.act([&] { setUpBookingScreen(b.app); });
    }
    void fillB(const Request& r) {
        b.fill(r);
        b.click(b.f.cmdFindBk);
        ASSERT_EQ(b.f.txtComment.text(), "A room HAS been found");
    }
};

TEST_F(Clerks, ASaveWaitsForTheOtherClerkAndCancelChangesNothing) {
    fillB(Request{});
    const auto before = a.allFiles();
    ASSERT_TRUE(a.t.files.tryLock(platform::LockMode::Exclusive));
    std::string shown;
    bDialogs.onRetry = [&] {
        shown = b.t.desktop.status;
        return false;
    };
    b.t.act([&] { cmdSaveBk_Click(b.app); });
    EXPECT_EQ(bDialogs.retries, 1);
    EXPECT_EQ(shown, "The data files are in use by another clerk.  Please wait...");
    EXPECT_EQ(b.t.desktop.status, "");
    // Back on the booking screen as it was, to save again later.
    EXPECT_TRUE(b.t.desktop.isFront(b.app.bookingScreen));
    EXPECT_EQ(b.f.txtContactBk.text(), "SMITH");
    EXPECT_EQ(b.f.txtRmNoBk.text(), "101       ");
    EXPECT_EQ(a.allFiles(), before);
}

TEST_F(Clerks, RetryGoesOnOnceTheOtherClerkIsDone) {
    fillB(Request{});
    ASSERT_TRUE(a.t.files.tryLock(platform::LockMode::Shared));
    bDialogs.onRetry = [&] {
        a.t.files.tryLock(platform::LockMode::None);
        return true;
    };
    b.t.act([&] { cmdSaveBk_Click(b.app); });
    EXPECT_EQ(bDialogs.retries, 1);
    EXPECT_EQ(b.app.bookingScreen.txtComment.text(), "THE RESERVATION IS MADE.");
    EXPECT_TRUE(linksWhole(a.t.dir.path()));
}

// The booking a clerk extends may have been deleted by another meanwhile:
// the save makes a booking of its own instead of linking into a freed one.
TEST_F(Clerks, ASaveExtendsNoBookingThatAnotherClerkDeleted) {
    a.bookOk(Request{});
    fillB(Request{});
    b.app.bookingScreen.txtRmNoBk.setText("101");
    b.app.bookingScreen.txtDateBk.setText("19950620");
    b.t.act([&] { cmdDelEv_Click(b.app); });
    ASSERT_EQ(b.app.bookingScreen.txtComment.text(), "The event is deleted");

    a.bookOk(Request{.date = "19950621"});
    EXPECT_EQ(a.t.fileBytes("BOOKING.DAT"), booking("SMITH", "JB", "", "19950614", "555-1234", 1, 1));
    EXPECT_TRUE(linksWhole(a.t.dir.path()));
}

// Another clerk deletes the booking's last event, and books the same last
// name with other initials into the freed record: the next save of the
// first clerk makes a booking of its own, and both clerks' events stay theirs.
TEST_F(Clerks, ASaveExtendsNoOtherPersonsBookingInTheRecordItMade) {
    a.bookOk(Request{});
    fillB(Request{});
    b.f.txtRmNoBk.setText("101");
    b.t.act([&] { cmdDelEv_Click(b.app); });
    ASSERT_EQ(b.f.txtComment.text(), "The event is deleted");
    fillB(Request{.inits = "KL", .date = "19950622"});
    b.t.act([&] { cmdSaveBk_Click(b.app); });
    ASSERT_EQ(b.f.txtComment.text(), "THE RESERVATION IS MADE.");

    a.bookOk(Request{.date = "19950621"});
    EXPECT_EQ(a.t.fileBytes("BOOKING.DAT"), booking("SMITH", "KL", "", "19950614", "555-1234", 1, 1) +
                                                booking("SMITH", "JB", "", "19950614", "555-1234", 2, 1));
    EXPECT_TRUE(linksWhole(a.t.dir.path()));
    a.deleteEvent("101", "19950621", "SMITH", "JB", "09:00a");
    EXPECT_EQ(a.f.txtComment.text(), "The event is deleted");
}

// The boxes of the desktop that a screen is made with, once there is one.
struct ForwardedDialogs : platform::Dialogs {
    platform::Dialogs* to = nullptr;
    bool message(const std::string& text, const std::string& title, bool okCancel) override {
        return to->message(text, title, okCancel);
    }
    std::string input(const std::string& prompt) override { return to->input(prompt); }
    bool retry(const std::string& text, const std::string& title) override {
        ++retries;
        return to->retry(text, title);
    }
    int retries = 0;
};

// Every row of the screen as drawn.
std::string screenText(const ui::Canvas& canvas) {
    std::string out;
    for (int row = 0; row < ui::kScreenRows; ++row) out += canvas.rowText(row) + "\n";
    return out;
}

// Clerk b at a terminal, with a room found: its boxes are drawn and answered
// through the queue and its screen driven by the event loop, while clerk a
// holds the lock.
struct ClerkAtTerminal : ::testing::Test {
    Screen a;
    ui::QueueTerminal terminal;
    ForwardedDialogs forwarded;
    Screen b{&forwarded, a.t.dir.path()};
    ui::ModalDialogs dialogs{b.t.desktop, terminal};
    ui::EventLoop loop{b.t.desktop, terminal};

    void SetUp() override {
        a.open();
        forwarded.to = &dialogs;
        b.app.store.lockPatience = std::chrono::milliseconds(0);
        b.t.act([&] { setUpBookingScreen(b.app); });
        b.fill(Request{});
        b.click(b.f.cmdFindBk);
        ASSERT_TRUE(a.t.files.tryLock(platform::LockMode::Exclusive));
    }
    bool boxShown(const ui::Canvas& shown) const { return screenText(shown).find("DATA IN USE") != std::string::npos; }
    void expectSaved() {
        EXPECT_TRUE(terminal.empty());
        EXPECT_EQ(b.f.txtComment.text(), "THE RESERVATION IS MADE.");
        EXPECT_EQ(b.t.desktop.status, "");
        EXPECT_EQ(a.t.fileBytes("EVENT.DAT"), event(1, 0, 1, "101", "19950620", "09:00a", "10:00a", 1));
    }

    // Where the clicks aim: SAVE on the booking screen, the box's buttons.
    static constexpr int kSaveRow = 16, kSaveCol = 8;
    static constexpr int kButtonRow = 13, kRetryCol = 32, kCancelCol = 44;
    // The box is up, its buttons and SAVE where the clicks aim.
    void clickSaveAndSeeTheBox() {
        terminal.click(kSaveRow, kSaveCol);
        terminal.check([&](const ui::Canvas& shown) {
            EXPECT_TRUE(boxShown(shown));
            EXPECT_EQ(shown.text(kButtonRow, 29, 22), "[ Retry ]   [ Cancel ]");
            EXPECT_EQ(shown.text(kSaveRow, 6, 4), "SAVE");
        });
    }
};

// The wait after Retry shows no box, and what the clerk typed while the
// program waited presses nothing once it goes on.
TEST_F(ClerkAtTerminal, TheBoxIsGoneWhileItWaitsAgainAndKeysTypedMeanwhileAreDropped) {
    bool boxSeen = false;
    bool waitedAgain = false;
    terminal.check([&](const ui::Canvas& shown) { boxSeen = boxShown(shown); });
    terminal.key(ui::Key::Enter);  // Retry
    terminal.onPresent = [&](const ui::Canvas& shown) {
        if (!boxSeen || waitedAgain) return;
        waitedAgain = true;
        EXPECT_FALSE(boxShown(shown));
        EXPECT_NE(screenText(shown).find("The data files are in use by another clerk.  Please wait..."),
                  std::string::npos);
        // Typed while it waits; then the other clerk is done.
        terminal.key(ui::Key::Enter).key(ui::Key::Enter);
        a.t.files.tryLock(platform::LockMode::None);
    };
    b.click(b.f.cmdSaveBk);
    EXPECT_TRUE(boxSeen);
    EXPECT_TRUE(waitedAgain);
    expectSaved();
}

// Cancel clicked while the other clerk still works: back on the booking
// screen as it was, and the next click, on SAVE, saves.
TEST_F(ClerkAtTerminal, CancelClickedGoesBackAndTheNextClickActs) {
    const auto before = a.allFiles();
    clickSaveAndSeeTheBox();
    terminal.click(kButtonRow, kCancelCol);
    terminal.check([&](const ui::Canvas& shown) {
        EXPECT_FALSE(boxShown(shown));
        EXPECT_TRUE(b.t.desktop.isFront(b.f));
        EXPECT_EQ(b.t.desktop.status, "");
        EXPECT_EQ(b.f.txtContactBk.text(), "SMITH");
        EXPECT_EQ(a.allFiles(), before);
        a.t.files.tryLock(platform::LockMode::None);
    });
    terminal.click(kSaveRow, kSaveCol);
    loop.run();
    expectSaved();
}

// Clicks on the box's text, between its buttons or beside the box change
// nothing; Retry clicked once the lock is free saves at once.
TEST_F(ClerkAtTerminal, OnlyTheButtonsTakeClicksAndRetryClickedGoesOn) {
    clickSaveAndSeeTheBox();
    terminal.click(10, 5).click(kButtonRow, 39).click(3, 2);
    terminal.check([&](const ui::Canvas& shown) {
        EXPECT_TRUE(boxShown(shown));
        a.t.files.tryLock(platform::LockMode::None);
    });
    terminal.click(kButtonRow, kRetryCol);
    loop.run();
    expectSaved();
    EXPECT_EQ(forwarded.retries, 1);
}

// The room found may have been made smaller or deleted by another clerk
// before SAVE: the save is refused, and nothing is written.
TEST_F(Clerks, ASaveChecksTheRoomFoundAgain) {
    for (const std::string& rooms : {room("101", "6", {"Projector"}) + room("102", "20", {"Whiteboard"}),
                                     freeRoom() + room("102", "20", {"Whiteboard"})}) {
        a.fill(Request{});
        a.click(a.f.cmdFindBk);
        ASSERT_EQ(a.f.txtComment.text(), "A room HAS been found");
        b.t.writeFile("ROOMDSCR.DAT", rooms);
        a.t.dialogs.expect("The room has been changed or deleted since it was found.  Click on FIND before SAVE",
                           "WARNING", true);
        a.click(a.f.cmdSaveBk);
        EXPECT_TRUE(a.t.dialogs.done());
        EXPECT_FALSE(a.t.exists("EVENT.DAT") && !a.t.fileBytes("EVENT.DAT").empty());
        b.t.writeFile("ROOMDSCR.DAT", standardRooms());
    }
}

// A property taken off a free room may not be saved off it once another
// clerk has booked the room.
TEST_F(Clerks, ARoomBookedMeanwhileKeepsItsProperties) {
    a.t.dialogs.expectInput("Enter room Number", "101");
    a.t.act([&] { mnuStRoom_Click(a.app); });
    RoomSetupScreen& room = a.app.roomSetupScreen;
    ASSERT_EQ(room.selListBox.item(0), pad("Projector", 20));
    room.selListBox.setSelectedIndex(0);
    a.t.act([&] { cmdRmvProp_Click(a.app); });
    ASSERT_NE(room.selListBox.item(0), pad("Projector", 20));

    fillB(Request{});
    b.t.act([&] { cmdSaveBk_Click(b.app); });
    ASSERT_EQ(b.app.bookingScreen.txtComment.text(), "THE RESERVATION IS MADE.");

    a.t.dialogs.expect("Can't delete property.  The room is booked for 19950620", "WARNING", true);
    a.t.act([&] { room.cmdSave.onClick(); });
    EXPECT_TRUE(a.t.dialogs.done());
    EXPECT_EQ(a.t.fileBytes("ROOMDSCR.DAT"), standardRooms());
}

TEST_F(Clerks, APropertyListChangedByAnotherClerkIsReplacedOnlyOnOk) {
    a.t.act([&] { mnuEtProps_Click(a.app); });
    b.t.act([&] { mnuEtProps_Click(b.app); });
    b.app.propertyListScreen.newProperty.setText("Catering");
    b.t.act([&] { cmdAdd_Click(b.app); });
    b.t.act([&] { b.app.propertyListScreen.cmdSave.onClick(); });
    const std::string theirs = b.t.fileBytes("PROPARAY.DAT");

    a.app.propertyListScreen.newProperty.setText("Flipchart");
    a.t.act([&] { cmdAdd_Click(a.app); });
    const std::string kChanged =
        "The property list has changed since it was opened here.  Click OK to replace it with this list.";
    a.t.dialogs.expect(kChanged, "WARNING", false);
    a.t.act([&] { a.app.propertyListScreen.cmdSave.onClick(); });
    EXPECT_EQ(a.t.fileBytes("PROPARAY.DAT"), theirs);
    EXPECT_NE(a.app.propertyListScreen.lblSaved.caption, "LIST SAVED");

    a.t.dialogs.expect(kChanged, "WARNING", true);
    a.t.act([&] { a.app.propertyListScreen.cmdSave.onClick(); });
    EXPECT_TRUE(a.t.dialogs.done());
    EXPECT_EQ(a.t.fileBytes("PROPARAY.DAT"), propFile({"Flipchart", "Projector", "Whiteboard"}));
}

// A journal while another clerk holds the lock belongs to a clerk at work:
// a program starting then leaves it; once the lock is free, the next action
// rolls it back.
TEST_F(Clerks, AJournalOfAClerkAtWorkIsLeftAlone) {
    const platform::JournalEntry events{.existed = true, .name = "EVENT.DAT", .length = 0};
    a.t.writeFile("EVENT.DAT", std::string(43, 'n'));
    a.t.writeFile("TALVERO.JNL", platform::encodeJournal({{events}, false}));
    ASSERT_TRUE(a.t.files.tryLock(platform::LockMode::Exclusive));
    b.t.act([&] { Mdir001_Load(b.app); });
    EXPECT_EQ(a.t.fileBytes("EVENT.DAT"), std::string(43, 'n'));
    EXPECT_TRUE(a.t.exists("TALVERO.JNL"));

    a.t.files.tryLock(platform::LockMode::None);
    fillB(Request{});
    EXPECT_EQ(a.t.fileBytes("EVENT.DAT"), "");
    EXPECT_FALSE(a.t.exists("TALVERO.JNL"));
}

// What a clerk's run keeps of the files between actions (the free records,
// the schedules, the names) is read anew once another clerk changed them,
// even where the change leaves every file its size: free records taken.
TEST_F(Clerks, WhatARunKeepsOfTheFilesIsReadAnewAfterAnotherClerksChange) {
    auto recordsIn = [&](const char* file, int length) {
        return static_cast<int>(a.t.fileBytes(file).size()) / length;
    };
    a.t.writeFile("BOOKING.DAT", freeBooking() + freeBooking());
    a.t.writeFile("EVENT.DAT", freeEvent() + freeEvent());
    a.t.writeFile("ROOMSCHD.DAT", freeSchedule() + freeSchedule());
    a.bookOk(Request{});
    fillB(Request{.name = "JONES", .inits = "AK", .date = "19950621", .start = "10:00a", .end = "11:00a"});
    b.click(b.f.cmdSaveBk);
    ASSERT_EQ(b.f.txtComment.text(), "THE RESERVATION IS MADE.");
    ASSERT_EQ(recordsIn("ROOMSCHD.DAT", kScheduleRecordLength), 2);

    // The schedule the other clerk filled in holds the time...
    a.book(Request{.name = "BROWN", .inits = "C", .date = "19950621", .start = "10:00a", .end = "11:00a"});
    EXPECT_EQ(a.f.txtComment.text(), "REQUESTED TIME NOT AVAILABLE FOR THIS ROOM");
    // ... and takes the next booking of the day; the records it took are not
    // given out again.
    a.bookOk(Request{.name = "BROWN", .inits = "C", .date = "19950621", .start = "11:00a", .end = "12:00p"});
    EXPECT_EQ(recordsIn("ROOMSCHD.DAT", kScheduleRecordLength), 2);
    EXPECT_EQ(recordsIn("EVENT.DAT", kEventRecordLength), 3);
    EXPECT_EQ(recordsIn("BOOKING.DAT", kBookingRecordLength), 3);
    EXPECT_TRUE(linksWhole(a.t.dir.path()));
    EXPECT_EQ(bookedNames(a.app),
              (std::vector<std::string>{"BROWN           C   ", "JONES           AK  ", "SMITH           JB  "}));
}

// After a change of its own the run reads nothing again for the names: the
// list comes with BOOKING.DAT unreadable. Another clerk's change reads it.
TEST_F(Clerks, TheNamesAreKeptAfterTheRunsOwnChangeAndReadAfterAnotherClerks) {
    a.bookOk(Request{});
    a.bookOk(Request{.name = "JONES", .inits = "AK", .start = "10:00a", .end = "11:00a"});
    a.deleteEvent("101", "19950620", "SMITH", "JB", "09:00a");
    ASSERT_EQ(a.f.txtComment.text(), "The event is deleted");
    const std::vector<std::string> jones{"JONES           AK  "};
    EXPECT_EQ(a.items(a.f.comListNamesBk), jones);

    a.t.faults.failFile("BOOKING.DAT", platform::kDeviceIoError);
    EXPECT_EQ(bookedNames(a.app), jones);
    a.t.faults.clear();

    b.f.txtRmNoBk.setText("101");
    b.f.txtDateBk.setText("19950620");
    b.f.txtContactBk.setText("JONES");
    b.f.txtInitsBk.setText("AK");
    b.pick(b.f.comListTimeBk, "10:00a");
    b.click(b.f.cmdDelEv);
    ASSERT_EQ(b.f.txtComment.text(), "The event is deleted");
    EXPECT_EQ(bookedNames(a.app), std::vector<std::string>{});
}

}  // namespace
