// A clerk who leaves a box open keeps nobody else waiting: every box, input
// box and question comes with the data lock given back, so that another
// clerk on the same directory can take it while the box is up.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BookingFixture.h"
#include "platform/FileSystem.h"
#include "screens/DriveCopyScreen.h"
#include "screens/PropertyListScreen.h"
#include "screens/RoomEventsScreen.h"
#include "screens/RoomSetupScreen.h"
#include "screens/UserEventsScreen.h"
#include "shell/MainMenu.h"

namespace {

using namespace bk;

// Answers every box with OK (an input box with `typed`) after trying the
// other clerk's exclusive lock, which must be free while the box is up.
class LockProbe : public platform::Dialogs {
public:
    // Keeps a reference, so the file system handed in must outlive the probe.
    explicit LockProbe(platform::FileSystem& other) : other_(other) {}

    // The lock is tried before `onBox` runs, so the result does not depend on anything the handler
    // does to the files.
    bool message(const std::string& text, const std::string&, bool) override {
        probe(text);
        if (onBox) onBox(text);
        return true;
    }
    std::string input(const std::string& prompt) override {
        probe(prompt);
        return typed;
    }

    std::string typed = "101";
    std::function<void(const std::string&)> onBox;
    std::vector<std::string> shown;

private:
    // An exclusive lock is refused while another clerk holds one, so getting it proves that the
    // clerk showing the box has let go. The check is an EXPECT: on a failure the box is still
    // answered and the action runs to its end. A lock that was taken is given back before the
    // answer, or the clerk under test could not take it again to carry on.
    void probe(const std::string& text) {
        shown.push_back(text);
        const bool free = other_.tryLock(platform::LockMode::Exclusive);
        EXPECT_TRUE(free) << "the other clerk waits while this box is up: " << text;
        if (free) other_.tryLock(platform::LockMode::None);
    }
    platform::FileSystem& other_;
};

// Two clerks on one directory. The order of the members matters: `probe` needs the files of
// `other`, and `a` needs both the probe for its boxes and the directory of `other`. Only the boxes
// of `a` go through the probe.
struct OpenBoxes : ::testing::Test {
    Screen other;
    LockProbe probe{other.t.files};
    Screen a{&probe, other.t.dir.path()};

    void SetUp() override {
        other.open();
        a.t.act([&] { setUpBookingScreen(a.app); });
    }
    // The box was shown (its text begins so), with the lock free.
    void expectShown(const std::string& text) {
        // Looks through the boxes shown so far, in any order, since one action may bring up
        // several.
        bool found = false;
        for (const std::string& shown : probe.shown) found |= shown.starts_with(text);
        EXPECT_TRUE(found) << "no box: " << text;
    }
    void findRoom(const Request& r = Request{}) {
        a.fill(r);
        a.click(a.f.cmdFindBk);
    }
};

TEST_F(OpenBoxes, EventNotFound) {
    a.fill(Request{});
    a.f.txtRmNoBk.setText("101");
    a.click(a.f.cmdDelEv);
    expectShown("Event not found.");
}

TEST_F(OpenBoxes, ABookingForThisNameHasNotBeenFound) {
    a.bookOk(Request{});
    // Initials other than those the booking was made under, so the room and time match an event
    // but its owner does not.
    a.f.txtInitsBk.setText("KL");
    a.f.txtRmNoBk.setText("101");
    a.click(a.f.cmdDelEv);
    expectShown("A booking for this name has not been found.");
}

TEST_F(OpenBoxes, TheRoomHasBeenChangedSinceItWasFound) {
    findRoom();
    // The other clerk cuts room 101 to 6 seats between the find and the save, so the room on the
    // screen is no longer the one on file.
    other.t.writeFile("ROOMDSCR.DAT", room("101", "6", {"Projector"}) + room("102", "20", {"Whiteboard"}));
    a.click(a.f.cmdSaveBk);
    expectShown("The room has been changed or deleted since it was found.");
}

TEST_F(OpenBoxes, ThePropertyListHasChangedSinceItWasOpened) {
    a.t.act([&] { mnuEtProps_Click(a.app); });
    other.t.writeFile("PROPARAY.DAT", propFile({"Catering"}));
    a.app.propertyListScreen.newProperty.setText("Flipchart");
    a.t.act([&] { cmdAdd_Click(a.app); });
    a.t.act([&] { a.app.propertyListScreen.cmdSave.onClick(); });
    expectShown("The property list has changed since it was opened here.");
    // The OK lets the save go through: the list as opened here, with Flipchart added, replaces the
    // other clerk's, and Catering is gone.
    EXPECT_EQ(a.t.fileBytes("PROPARAY.DAT"), propFile({"Flipchart", "Projector", "Whiteboard"}));
}

TEST_F(OpenBoxes, DiskNotInDriveDuringABackup) {
    const std::filesystem::path disk = a.t.dir.path() / "floppy";
    a.t.files.setDrive('a', disk);
    // The drive's directory does not exist yet, which stands for an empty drive. It is made while
    // the box is up, so the copy can go on after the OK and complete.
    probe.onBox = [&](const std::string& text) {
        if (text == "Disk not in drive.") std::filesystem::create_directory(disk);
    };
    a.t.act([&] { showBackupScreen(a.app); });
    a.app.backupScreen.txtDrive.setText("a");
    a.click(a.app.backupScreen.cmdCopy);
    expectShown("Disk not in drive.");
    EXPECT_EQ(a.app.backupScreen.txtMsg.text(), "     Backup Completed");
}

TEST_F(OpenBoxes, DiskFull) {
    findRoom();
    // Set after the room is found, so that the fault meets the save and not the search.
    a.t.faults.failFile("EVENT.DAT", 61);
    a.click(a.f.cmdSaveBk);
    expectShown("Disk full");
}

TEST_F(OpenBoxes, TheEventLimitAndItsTakeBack) {
    const FullBooking full = fullBooking();
    full.write(a.t);
    full.madeInThisRun(a.app);
    // Index 995 is the 996th date, one event more than a booking may take without the warning. The
    // limit box is followed by the take-back's own box, and the lock must be free at both.
    a.book(Request{.date = full.dates[995]});
    expectShown("The application is limited to 1000 events per booking.");
    expectShown("You are deleting an event");
    EXPECT_EQ(a.f.txtComment.text(), "The booking is not made.");
}

TEST_F(OpenBoxes, TheCapacityWarning) {
    std::string bookings;
    // Fills records 1 to 31999 with bookings in use, so the next one has to go to record 32000,
    // where the warning starts.
    for (int i = 0; i < 31999; ++i) bookings += booking("OTHER", "X", "", "19950101", "1", 1, 1);
    a.t.writeFile("BOOKING.DAT", bookings);
    a.bookOk(Request{});
    expectShown("The system is reaching capacity.");
}

TEST_F(OpenBoxes, EnterRoomNumber) {
    // The probe answers the input box with `typed`, 101; the size shown afterwards is that room's,
    // so the answer was used.
    a.t.act([&] { mnuStRoom_Click(a.app); });
    expectShown("Enter room Number");
    EXPECT_EQ(a.app.roomSetupScreen.txtSize.text(), pad("10", 20));
}

TEST_F(OpenBoxes, UserEventsRefusals) {
    // Initials without a name bring the first refusal; with the name filled in, the search runs
    // and finds no events.
    a.f.txtInitsBk.setText("JB");
    a.t.act([&] { showUserEvents(a.app); });
    expectShown("Enter name and initials");
    a.f.txtContactBk.setText("SMYTH");
    a.t.act([&] { showUserEvents(a.app); });
    expectShown("No events found for this user");
}

TEST_F(OpenBoxes, RoomSizeIsRequired) {
    findRoom(Request{.seats = ""});
    expectShown("Room size is required");
}

TEST_F(OpenBoxes, RoomNoAndDateAreRequired) {
    a.f.txtRmNoBk.setText("");
    a.t.act([&] { showRoomEvents(a.app); });
    expectShown("Room No. and Date are required");
}

TEST_F(OpenBoxes, BothCantDeleteProperty) {
    a.bookOk(Request{});
    a.t.act([&] { mnuStRoom_Click(a.app); });
    // The same property is refused twice for different reasons: here because the room has a
    // booking ahead, below because a room still has the property assigned.
    a.app.roomSetupScreen.selListBox.setSelectedIndex(0);
    a.t.act([&] { cmdRmvProp_Click(a.app); });
    expectShown("Can't delete property.  The room is booked for 19950620");

    a.t.act([&] { mnuEtProps_Click(a.app); });
    a.app.propertyListScreen.properties.setSelectedIndex(0);
    a.t.act([&] { cmdRemove_Click(a.app); });
    expectShown("Can't delete property.  Assigned to Room #101");
}

}  // namespace
