/*
 * Drives the room screen through its buttons and checks the boxes, the shared room state and the
 * bytes of ROOMDSCR.DAT. Next asks for a number and loads that room or prepares a new one; the
 * boxes are then edited, and Save or Delete writes the record. Answers to dialogs are queued
 * before the click that raises them, in the order they appear, so the unsaved question is queued
 * ahead of the room number. Bookings in ROOMSCHD.DAT limit what may be changed or deleted.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "screens/RoomSetupScreen.h"
#include "support/RecordFixtures.h"
#include "support/TestApp.h"
#include "ui/EventLoop.h"
#include "ui/QueueTerminal.h"
#include "ui/Render.h"

namespace {

using fixture::freeRoom;
using fixture::pad;
using fixture::room;

// A schedule record of the room and date with slots 13 and 14 booked.
std::string booked(const std::string& roomNo, const std::string& date) {
    return fixture::schedule(roomNo, date, fixture::span(13, 14, 1));
}

// Six names, one more than a room may hold, and not in alphabetical order, so the tests can go
// over the limit and see that file order is kept.
const std::vector<std::string> kProps = {"Phone", "Projector", "Screen", "Whiteboard", "Flipchart", "Coffee"};

// The references f and rooms point into t.app, so t has to stay declared before them. The
// constructor writes the property list before a test body opens the screen.
struct RoomScreen : ::testing::Test {
    TestApp t;
    RoomSetupScreen& f = t.app.roomSetupScreen;
    RoomsState& rooms = t.app.rooms;

    RoomScreen() { t.writeFile("PROPARAY.DAT", fixture::propFile(kProps)); }

    // A test that expects the unsaved question must queue it before calling this, because the
    // number box comes after it.
    void next(const std::string& answer) {
        t.dialogs.expectInput("Enter room Number", answer);
        t.act(f.cmdNext.onClick);
    }
    void save() { t.act(f.cmdSave.onClick); }
    // The index counts from 0 in the available list, which follows kProps: 1 is Projector, 4 is
    // Flipchart.
    void addProperty(int availableIndex) {
        f.avListBox.setSelectedIndex(availableIndex);
        t.act(f.cmdAddprop.onClick);
    }
    void deleteRoom() {
        t.dialogs.expect("You are deleting a room", "CONFIRM DELETE", true);
        t.act(f.cmdDelRm.onClick);
    }
    // Entries come back as the list holds them, padded to 20 characters, and for a loaded room the
    // size is among them as the last entry.
    std::vector<std::string> selected() const {
        std::vector<std::string> out;
        for (int i = 0; i < f.selListBox.count(); ++i) out.push_back(f.selListBox.item(i));
        return out;
    }
    std::string roomFile() const { return t.fileBytes("ROOMDSCR.DAT"); }
};

TEST_F(RoomScreen, NextUpperCasesTheNumberAndSaveStoresIt) {
    t.dialogs.expectInput("Enter room Number", "a12");
    t.act([&] { editRoom(t.app); });  // from the menu: the screen comes to the front
    EXPECT_TRUE(t.desktop.isFront(f));
    EXPECT_TRUE(rooms.roomScreenOpened);
    EXPECT_EQ(f.txtRoomNo.text(), "A12");
    EXPECT_EQ(rooms.enteredRoomNo, "A12       ");
    EXPECT_FALSE(rooms.roomFound);
    // Record numbers count from 1. With no room stored yet, the new room is given the first
    // record.
    EXPECT_EQ(rooms.roomRecordNo, 1);
    // A new room still needs a size, so the focus goes there; a room that was found leaves it on
    // Next.
    EXPECT_EQ(f.focus(), &f.txtSize);
    ASSERT_EQ(f.avListBox.count(), 6);
    EXPECT_EQ(f.avListBox.item(0), pad("Phone", 20));
    EXPECT_EQ(f.avListBox.item(5), pad("Coffee", 20));  // file order, not sorted

    addProperty(1);
    f.txtSize.setText("20");
    save();
    // A record is 130 characters: 10 for the number, 20 for the size and five properties of 20.
    // With one property set, the other four are the 80 blanks.
    EXPECT_EQ(roomFile(), "A12       20                  Projector           " + std::string(80, ' '));
    EXPECT_EQ(f.txtMsgRm.text(), "ROOM SAVED");
    EXPECT_EQ(f.txtRoomNo.text(), "");
    EXPECT_EQ(f.txtSize.text(), "");
    EXPECT_EQ(f.selListBox.count(), 0);
    EXPECT_FALSE(rooms.roomScreenChanged);
    EXPECT_TRUE(t.app.shared.backupDue);
}

// The first available property shows the focus, not a selection: Add
// Property adds nothing until Space (or an arrow) selects it.
TEST_F(RoomScreen, AddPropertyTakesTheSelectionNotTheFocusMark) {
    t.dialogs.expectInput("Enter room Number", "a12");
    t.act([&] { editRoom(t.app); });
    ui::QueueTerminal term;
    ui::EventLoop loop(t.desktop, term);
    f.setFocus(f.avListBox);
    loop.redraw();
    EXPECT_EQ(loop.canvas().text(3, 25, 5), "Phone");
    EXPECT_EQ(loop.canvas().at(3, 25).look, ui::Look::Cursor);
    t.act(f.cmdAddprop.onClick);
    EXPECT_TRUE(selected().empty());
    // Space goes through the event loop like a real key and turns the focus mark into a selection,
    // so the same button now adds Phone.
    loop.handle(ui::Event::character(' '));
    t.act(f.cmdAddprop.onClick);
    EXPECT_EQ(selected(), (std::vector<std::string>{pad("Phone", 20)}));
}

TEST_F(RoomScreen, NumberLongerThanTenCharactersIsRefused) {
    t.writeFile("ROOMDSCR.DAT", room("R1", "25", {"Phone"}));
    next("r1");
    // Eleven characters, one too many. The refusal must leave R1 loaded, with its two list
    // entries, Phone and the size.
    t.dialogs.expectInput("Enter room Number", "ABCDEFGHIJK");
    t.dialogs.expect("Room number string is greater than 10.  Click Next.", "", true);
    t.act(f.cmdNext.onClick);
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(f.txtRoomNo.text(), "R1");
    EXPECT_EQ(rooms.enteredRoomNo, "R1        ");
    EXPECT_EQ(selected().size(), 2u);

    // Ten characters is the longest number accepted, and it fills the field without padding.
    next("ABCDEFGHIJ");
    EXPECT_EQ(rooms.enteredRoomNo, "ABCDEFGHIJ");
}

TEST_F(RoomScreen, NewRoomTakesTheFirstFreeRecordElseIsAppended) {
    t.writeFile("ROOMDSCR.DAT", room("R1", "5") + freeRoom() + room("R3", "5"));
    next("N1");
    f.txtSize.setText("6");
    save();
    next("N2");
    f.txtSize.setText("7");
    save();
    // N1 fills the free second record. N2 finds none left and becomes the fourth record, so the
    // stored rooms never move.
    EXPECT_EQ(roomFile(), room("R1", "5") + room("N1", "6") + room("R3", "5") + room("N2", "7"));
}

TEST_F(RoomScreen, DeleteBlanksTheRecordInPlaceForTheNextNewRoom) {
    const std::string before = room("R1", "5", {"Phone"}) + room("R2", "8");
    t.writeFile("ROOMDSCR.DAT", before);
    next("R1");
    // Cancel at the confirmation leaves the file as it was and puts the focus on Next.
    t.dialogs.expect("You are deleting a room", "CONFIRM DELETE", false);
    t.act(f.cmdDelRm.onClick);
    EXPECT_EQ(roomFile(), before);
    EXPECT_EQ(f.focus(), &f.cmdNext);

    deleteRoom();
    // Deleting blanks the record but does not shorten the file, so R2 stays in the second record.
    EXPECT_EQ(roomFile(), freeRoom() + room("R2", "8"));
    EXPECT_EQ(f.txtMsgRm.text(), "ROOM DELETED");
    EXPECT_EQ(f.txtRoomNo.text(), "");
    EXPECT_EQ(f.selListBox.count(), 0);
    EXPECT_TRUE(t.app.shared.backupDue);

    next("N1");
    f.txtSize.setText("12");
    save();
    EXPECT_EQ(roomFile(), room("N1", "12") + room("R2", "8"));
}

TEST_F(RoomScreen, LoadedRoomSavedUnchangedKeepsItsRecord) {
    const std::string stored = room("R1", "25", {"Phone", "Projector", "Screen"});
    t.writeFile("ROOMDSCR.DAT", freeRoom() + stored);
    next("R1");
    EXPECT_TRUE(rooms.roomFound);
    EXPECT_EQ(rooms.roomRecordNo, 2);
    EXPECT_EQ(f.focus(), &f.cmdNext);
    // The size is listed after the properties as an entry of its own, padded like them.
    EXPECT_EQ(selected(),
              (std::vector<std::string>{pad("Phone", 20), pad("Projector", 20), pad("Screen", 20), pad("25", 20)}));
    EXPECT_EQ(f.txtSize.text(), pad("25", 20));
    EXPECT_EQ(rooms.savedRoomSize, pad("25", 20));
    EXPECT_EQ(rooms.oldRoomSize, pad("25", 20));

    // Save has to leave the size entry out of the properties. Otherwise 25 would come back as a
    // fourth property and the record would differ.
    save();
    EXPECT_EQ(roomFile(), freeRoom() + stored);
}

TEST_F(RoomScreen, LoadedRoomIsShownInItsBoxes) {
    t.writeFile("ROOMDSCR.DAT", room("R1", "25", {"Phone"}));
    t.dialogs.expectInput("Enter room Number", "R1");
    t.act([&] { editRoom(t.app); });
    ui::Canvas canvas;
    ui::render(t.desktop, canvas);
    const int top = ui::kClientTop;
    EXPECT_EQ(canvas.text(top + 2, 5, 2), "R1");
    EXPECT_EQ(canvas.text(top + 2, 25, 9), "Phone    ");  // first available property
    // Phone takes the first row of the selected list, so the size appears one row lower.
    EXPECT_EQ(canvas.text(top + 3, 53, 2), "25");         // size listed after the properties
    // The 20-character size shows from its start in the 9-cell box.
    EXPECT_EQ(canvas.text(top + 8, 7, 9), "25       ");
}

// Texts that fill their box exactly show from their first character.
TEST_F(RoomScreen, FullBoxesShowTheirWholeText) {
    // Nine digits fill the 9-cell size box although the text behind it is padded to 20. The view
    // must begin at the first character, not at the end of the padding.
    t.writeFile("ROOMDSCR.DAT", room("R1", "123456789") + room("R2", "8"));
    const int top = ui::kClientTop;
    t.desktop.show(f);
    next("R1");
    ui::Canvas canvas;
    ui::render(t.desktop, canvas);
    EXPECT_EQ(canvas.text(top + 8, 7, 9), "123456789");

    next("R2");
    deleteRoom();
    ui::render(t.desktop, canvas);
    EXPECT_EQ(canvas.text(top + 12, 6, 12), "ROOM DELETED");
}

TEST_F(RoomScreen, SixPropertiesAreRefused) {
    const std::string stored = room("R1", "25", {"Phone", "Projector", "Screen", "Whiteboard", "Coffee"});
    t.writeFile("ROOMDSCR.DAT", stored);
    next("R1");
    // Flipchart is the sixth property. The list then has seven entries, but the size does not
    // count towards the limit of five.
    addProperty(4);
    t.dialogs.expect("Max No. of properties is 5", "ERROR", true);
    save();
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(roomFile(), stored);

    // The refused save leaves the edit pending, so Next first asks about it, and Cancel drops it.
    // The second half then repeats the limit for a room that is not stored yet.
    t.dialogs.expect("Room screen not saved.  Click OK to save", "WARNING", false);
    next("N1");
    for (int i = 0; i < 6; ++i) addProperty(i);
    f.txtSize.setText("10");
    t.dialogs.expect("Max No. of properties is 5", "ERROR", true);
    save();
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(roomFile(), stored);
}

TEST_F(RoomScreen, SizeThatIsNoNumberIsStoredAndComesBackAsAProperty) {
    next("R9");
    f.txtSize.setText("big");
    save();
    EXPECT_EQ(roomFile(), room("R9", "big"));

    // On loading, the size is listed as an entry whatever it contains. A numeric size is left out
    // of the properties on save, but big is kept, so the second save stores it both as the size
    // and as the first property.
    next("R9");
    EXPECT_EQ(selected(), std::vector<std::string>{pad("big", 20)});
    save();
    EXPECT_EQ(roomFile(), room("R9", "big", {"big"}));
}

TEST_F(RoomScreen, SaveRefusalsLeaveTheFileAlone) {
    // Save checks in steps: first that a room was chosen with Next, then that its number is
    // unchanged, then that a size is present. Each refusal here stops before the file is written.
    t.dialogs.expect("Select Next to enter room No.", "", true);
    save();
    EXPECT_EQ(f.focus(), &f.cmdNext);

    const std::string stored = room("R1", "25", {"Phone"});
    t.writeFile("ROOMDSCR.DAT", stored);
    next("R1");
    addProperty(2);
    f.txtRoomNo.setText("R2");
    t.dialogs.expect("Room No. may not be changed. Delete old room and save new room", "", true);
    save();
    // The refused number is replaced by the loaded one, padded to its 10 characters, and the
    // changed flag is cleared along with it.
    EXPECT_EQ(f.txtRoomNo.text(), "R1        ");
    EXPECT_FALSE(rooms.roomScreenChanged);

    // Blanks alone count as no size.
    f.txtSize.setText("   ");
    t.dialogs.expect("Enter Room Size", "REQUIREMENT", true);
    save();
    EXPECT_EQ(f.focus(), &f.txtSize);
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(roomFile(), stored);
    EXPECT_FALSE(t.app.shared.backupDue);
}

TEST_F(RoomScreen, BookedRoomMayGrowButNotShrink) {
    const std::string stored = room("R1", "25", {"Phone"});
    t.writeFile("ROOMDSCR.DAT", stored);
    // The message names the first booking of the room in file order, 19950620, not the earliest
    // date, 19950601. The leading R7 record must be passed over.
    t.writeFile("ROOMSCHD.DAT", booked("R7", "19950101") + booked("R1", "19950620") + booked("R1", "19950601"));
    next("R1");
    f.txtSize.setText("20");
    t.dialogs.expect("Can't decrease size.  This room is booked for 19950620", "", true);
    save();
    EXPECT_TRUE(t.dialogs.done());
    // The refusal puts the stored size back in the box, so the later change to 30 starts from a
    // clear state.
    EXPECT_EQ(f.txtSize.text(), pad("25", 20));
    EXPECT_FALSE(rooms.roomScreenChanged);
    EXPECT_EQ(roomFile(), stored);

    f.txtSize.setText("30");
    save();
    EXPECT_EQ(roomFile(), room("R1", "30", {"Phone"}));
}

TEST_F(RoomScreen, RoomWhoseLastBookingIsGoneMayShrink) {
    t.writeFile("ROOMDSCR.DAT", room("R1", "25"));
    // A freed schedule record: number and date blanked.
    t.writeFile("ROOMSCHD.DAT", fixture::freeSchedule());
    next("R1");
    f.txtSize.setText("10");
    save();
    EXPECT_EQ(roomFile(), room("R1", "10"));
}

TEST_F(RoomScreen, RemovePropertyOfABookedRoomIsRefusedForEveryEntry) {
    t.writeFile("ROOMDSCR.DAT", room("R1", "25", {"Phone", "Screen"}));
    t.writeFile("ROOMSCHD.DAT", booked("R1", "19950620"));
    next("R1");
    // Entries 0 and 1 are the properties and entry 2 is the size. A booking blocks the removal of
    // all three.
    for (int i = 0; i < 3; ++i) {
        f.selListBox.setSelectedIndex(i);
        t.dialogs.expect("Can't delete property.  The room is booked for 19950620", "WARNING", true);
        t.act(f.cmdRmvProp.onClick);
    }
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(f.selListBox.count(), 3);
    EXPECT_FALSE(rooms.roomScreenChanged);
}

TEST_F(RoomScreen, RemovePropertyOfAnUnbookedRoomTakesTheSelectedEntry) {
    t.writeFile("ROOMDSCR.DAT", room("R1", "25", {"Phone", "Screen"}));
    // The only booking belongs to another room, so it must not block R1.
    t.writeFile("ROOMSCHD.DAT", booked("R2", "19950620"));
    next("R1");
    f.selListBox.setSelectedIndex(0);
    t.act(f.cmdRmvProp.onClick);
    EXPECT_EQ(selected(), (std::vector<std::string>{pad("Screen", 20), pad("25", 20)}));
    EXPECT_TRUE(rooms.roomScreenChanged);
    save();
    EXPECT_EQ(roomFile(), room("R1", "25", {"Screen"}));
}

TEST_F(RoomScreen, DeleteActsOnTheTypedNumber) {
    t.writeFile("ROOMDSCR.DAT", room("R1", "5") + room("R2", "8"));
    // R1 is loaded but R2 is typed over it. Delete goes by the number box, so R2 is blanked and R1
    // stays.
    next("R1");
    f.txtRoomNo.setText("R2");
    deleteRoom();
    EXPECT_EQ(roomFile(), room("R1", "5") + freeRoom());
}

TEST_F(RoomScreen, DeleteRefusals) {
    struct Case {
        const char* typed;
        const char* text;
        const char* title;
    };
    // The empty case stops before any lookup. R1 is stored but booked, ZZ is not stored, and r2
    // fails because Delete compares the text without the upper-casing that Next applies.
    const Case cases[] = {
        {"", "Do Next to select room No.", ""},
        {"R1", "Can't delete this room.  Booked for 19950620", "WARNING"},
        {"ZZ", "Room not found", "WARNING"},
        {"r2", "Room not found", "WARNING"},  // typed text is taken as it stands
    };
    const std::string stored = room("R1", "5") + room("R2", "8");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new application for each case keeps boxes, flags and files of one refusal from
        // affecting the next.
        TestApp fresh;
        fresh.writeFile("ROOMDSCR.DAT", stored);
        fresh.writeFile("ROOMSCHD.DAT", booked("R1", "19950620"));
        fresh.app.roomSetupScreen.txtRoomNo.setText(c.typed);
        // The confirmation comes before the checks, so even an empty number box is confirmed first
        // and refused afterwards.
        fresh.dialogs.expect("You are deleting a room", "CONFIRM DELETE", true);
        fresh.dialogs.expect(c.text, c.title, true);
        fresh.act(fresh.app.roomSetupScreen.cmdDelRm.onClick);
        EXPECT_TRUE(fresh.dialogs.done());
        EXPECT_EQ(fresh.fileBytes("ROOMDSCR.DAT"), stored);
        EXPECT_TRUE(fresh.app.shared.backupDue);
    }
}

TEST_F(RoomScreen, NextAfterAddPropertyWithCancelKeepsTheChangedFlag) {
    const std::string stored = room("R1", "5", {"Phone"}) + room("R2", "8", {"Screen"});
    t.writeFile("ROOMDSCR.DAT", stored);
    next("R1");
    addProperty(2);
    t.dialogs.expect("Room screen not saved.  Click OK to save", "WARNING", false);
    next("R2");
    EXPECT_EQ(selected(), (std::vector<std::string>{pad("Screen", 20), pad("8", 20)}));
    // Cancel loads R2 but does not clear the flag set by the edit of R1. The next click therefore
    // asks again although R2 was not touched.
    EXPECT_TRUE(rooms.roomScreenChanged);

    t.dialogs.expect("Room screen not saved.  Click OK to save", "WARNING", false);
    // An empty answer keeps the room that is on the screen.
    next("");
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(f.txtRoomNo.text(), "R2");
    EXPECT_EQ(roomFile(), stored);
}

TEST_F(RoomScreen, NextWithOkSavesBeforeLoadingTheNextRoom) {
    t.writeFile("ROOMDSCR.DAT", room("R1", "5"));
    next("R1");
    // Only the size is typed over, with no property change. That is enough to bring the unsaved
    // question.
    f.txtSize.setText("9");
    t.dialogs.expect("Room screen not saved.  Click OK to save", "WARNING", true);
    next("R2");
    EXPECT_EQ(roomFile(), room("R1", "9"));
    // Loading R2 clears the message of the save that ran just before it.
    EXPECT_EQ(f.txtMsgRm.text(), "");
    EXPECT_EQ(rooms.enteredRoomNo, "R2        ");
}

TEST_F(RoomScreen, LeavingAsksWhenOnlyTheSizeWasTyped) {
    // Both answers must end on the opening screen with nothing pending; they differ only in
    // whether size 6 or 5 is in the file.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        TestApp fresh;
        RoomSetupScreen& form = fresh.app.roomSetupScreen;
        fresh.writeFile("PROPARAY.DAT", "");
        fresh.writeFile("ROOMDSCR.DAT", room("R1", "5"));
        fresh.dialogs.expectInput("Enter room Number", "R1");
        fresh.act(form.cmdNext.onClick);
        form.txtSize.setText("6");

        fresh.dialogs.expect("Room screen not saved.  Click OK to save", "WARNING", ok);
        fresh.act(form.menu[0].action);
        EXPECT_TRUE(fresh.dialogs.done());
        EXPECT_FALSE(fresh.app.rooms.roomScreenOpened);
        EXPECT_FALSE(fresh.app.rooms.roomScreenChanged);
        // The remembered size must match the box after either answer, or the second exit below
        // would ask again.
        EXPECT_EQ(fresh.app.rooms.savedRoomSize, form.txtSize.text());
        EXPECT_TRUE(fresh.desktop.isFront(fresh.app.openingScreen));
        EXPECT_EQ(fresh.fileBytes("ROOMDSCR.DAT"), ok ? room("R1", "6") : room("R1", "5"));

        fresh.act(form.menu[0].action);  // nothing left to ask
    }
}

// Room numbers stay unique: a save finds the number where it is stored now.
TEST_F(RoomScreen, SavingANewRoomTwiceKeepsOneRecord) {
    next("N1");
    f.txtSize.setText("5");
    save();
    // The first save emptied the box, and the number is typed again without Next. The small n must
    // still match N1, so its record is rewritten and no second one is appended.
    f.txtRoomNo.setText("n1");
    f.txtSize.setText("8");
    save();
    EXPECT_EQ(roomFile(), room("N1", "8"));
}

TEST_F(RoomScreen, SaveDoesNotOverwriteARoomThatTookTheRecordMeanwhile) {
    t.writeFile("ROOMDSCR.DAT", room("A1", "20"));
    next("A1");
    f.txtSize.setText("30");
    // The file changes under the screen, as a restore does.
    t.writeFile("ROOMDSCR.DAT", room("B1", "12") + room("A1", "20"));
    save();
    // A1 was in the first record when loaded and is in the second when saved. Writing to the
    // remembered position would have destroyed B1.
    EXPECT_EQ(roomFile(), room("B1", "12") + room("A1", "30"));
}

TEST_F(RoomScreen, BookedRoomSavedTwiceCannotShrinkBelowItsStoredSize) {
    t.writeFile("ROOMDSCR.DAT", room("R1", "25"));
    t.writeFile("ROOMSCHD.DAT", booked("R1", "19950620"));
    next("R1");
    f.txtSize.setText("30");
    save();
    f.txtRoomNo.setText("R1");
    // 27 lies between the size first loaded, 25, and the size now stored, 30. It must be refused,
    // so the comparison has to use the stored value and not the one from loading.
    f.txtSize.setText("27");
    t.dialogs.expect("Can't decrease size.  This room is booked for 19950620", "", true);
    save();
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(f.txtSize.text(), pad("30", 20));
    EXPECT_EQ(roomFile(), room("R1", "30"));
}

TEST_F(RoomScreen, NewRoomIsRefusedWhenTheFileHasNoRecordNumberLeft) {
    std::string full;
    full.reserve(32767u * 130u);
    // 32767, the largest signed 16-bit number, is also the last record number. The records are all
    // in use, so NEW can neither reuse one nor be appended.
    for (int i = 1; i <= 32767; ++i) full += room("X" + std::to_string(i), "5");
    t.writeFile("ROOMDSCR.DAT", full);
    next("NEW");
    EXPECT_FALSE(rooms.roomFound);
    f.txtSize.setText("5");
    t.dialogs.expect("The room file is full.  Delete a room before adding a new one.", "WARNING", true);
    save();
    EXPECT_TRUE(t.dialogs.done());
    // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of 32767 times 130,
    // about 4.2 million, characters.
    EXPECT_TRUE(roomFile() == full);
    EXPECT_FALSE(t.app.shared.backupDue);
}

}  // namespace
