// Two clerks on one data directory, each with a run of the program of its
// own: the data lock keeps them apart, and what one decided from an earlier
// read is checked again under the lock before it writes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BookingFixture.h"
#include "platform/Journal.h"
#include "screens/PropertyListScreen.h"
#include "screens/RoomSetupScreen.h"
#include "shell/MainMenu.h"
#include "shell/Shell.h"
#include "support/Links.h"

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
        b.app.store.LockPatience = std::chrono::milliseconds(0);
        b.t.act([&] { setBkScr(b.app); });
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
    EXPECT_TRUE(b.t.desktop.isFront(b.app.openingScreen));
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

    Request next;
    next.date = "19950621";
    a.bookOk(next);
    EXPECT_EQ(a.t.fileBytes("BOOKING.DAT"), booking("SMITH", "JB", "", "19950614", "555-1234", 1, 1));
    EXPECT_TRUE(linksWhole(a.t.dir.path()));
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
    platform::JournalEntry events;
    events.existed = true;
    events.name = "EVENT.DAT";
    events.length = 0;
    a.t.writeFile("EVENT.DAT", std::string(43, 'n'));
    a.t.writeFile("TALVERO.JNL", platform::encodeJournal({{}, {events}, false}));
    ASSERT_TRUE(a.t.files.tryLock(platform::LockMode::Exclusive));
    b.t.act([&] { Mdir001_Load(b.app); });
    EXPECT_EQ(a.t.fileBytes("EVENT.DAT"), std::string(43, 'n'));
    EXPECT_TRUE(a.t.exists("TALVERO.JNL"));

    a.t.files.tryLock(platform::LockMode::None);
    fillB(Request{});
    EXPECT_EQ(a.t.fileBytes("EVENT.DAT"), "");
    EXPECT_FALSE(a.t.exists("TALVERO.JNL"));
}

}  // namespace
