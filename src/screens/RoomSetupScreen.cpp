/*
 * Asks for a room, lets its size and property list be edited, and saves or deletes it. editRoom
 * fills the boxes and notes the padded room number and the stored size in ctx.rooms;
 * saveRoomScreen and deleteShownRoom check the entries, pass the change to the room logic and turn
 * its outcome into a message. Unsaved work is recognised from roomScreenChanged, which the add and
 * remove buttons set, and from the size box differing from savedRoomSize. Code that fills or
 * empties that box must therefore keep savedRoomSize in step.
 */
#include "screens/RoomSetupScreen.h"

#include <optional>
#include <string>
#include <vector>

#include "rooms/RoomChanges.h"
#include "rooms/RoomQueries.h"
#include "screens/DataSetCheck.h"
#include "screens/RoomCatalogueScreen.h"
#include "screens/ScreenContext.h"
#include "screens/Warning.h"
#include "store/FixedText.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace {

// Empties the room part of the screen after a save or a delete.
void clearRoom(RoomSetupScreen& f, RoomsState& rooms) {
    f.selListBox.clear();
    f.txtSize.setText("");
    // Emptied along with the box; otherwise unsavedEdits would take the cleared size for an edit.
    rooms.savedRoomSize = "";
    f.txtRoomNo.setText("");
}

// A stored size is 20 characters wide, more than the box shows: show it
// from its start, the cursor after its last non-blank character.
void showSize(ui::TextBox& box, const std::string& size) {
    box.setText(size);
    box.setCursor(0);
    const std::size_t last = size.find_last_not_of(' ');
    // A size of "40" padded to 20 has its last non-blank at index 1, so the cursor goes to 2. An
    // all-blank size finds none and leaves the cursor at 0.
    box.setCursor(last == std::string::npos ? 0 : last + 1);
}

// A booked room keeps its properties.
void refuseBookedProperty(ScreenContext& ctx, const std::string& bookedDate) {
    showWarning(ctx, "Can't delete property.  The room is booked for " + bookedDate);
}

// The size is compared character for character, so a difference in trailing blanks alone also
// counts as an edit.
bool unsavedEdits(ScreenContext& ctx) {
    return ctx.rooms.roomScreenChanged || ctx.roomSetupScreen.txtSize.text() != ctx.rooms.savedRoomSize;
}

}  // namespace

RoomSetupScreen::RoomSetupScreen() : ui::Form("RMNOR001", "Edit Room Properties") {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&avListBox, &txtRoomNo, &availableHeading, &selListBox,
                                                              &roomPropertiesHeading, &cmdAddprop, &cmdRmvProp,
                                                              &cmdSave, &roomNoLabel, &cmdNext, &cmdDelRm, &txtSize,
                                                              &roomSizeLabel, &enterLabel, &txtMsgRm, &cmdPrtRooms}) {
        add(*c);
    }
    txtMsgRm.readOnly = true;
    setFocus(cmdNext);
    menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, {}}};
}

void editRoom(ScreenContext& ctx, RoomEntry entry) {
    requirePropertyList(ctx);
    RoomSetupScreen& f = ctx.roomSetupScreen;
    RoomsState& rooms = ctx.rooms;
    if (entry == RoomEntry::Menu) ctx.desktop.show(f);
    // Arms askSaveRoomScreen, which does nothing while this is false. It is set before the
    // question, so an empty answer counts as opening the screen too.
    rooms.roomScreenOpened = true;

    const std::string answer = upperCase(ctx.dialogs.input("Enter room Number"));
    // An empty answer keeps the room already shown: the boxes and enteredRoomNo stay as they were,
    // and only the message is wiped.
    if (answer.empty()) {
        f.setFocus(f.cmdNext);
        f.txtMsgRm.setText("");
        return;
    }
    // Ten characters pass and eleven are refused, before the box or enteredRoomNo is touched.
    if (answer.size() > 10) {
        ctx.dialogs.message("Room number string is greater than 10.  Click Next.", "", false);
        return;
    }
    f.txtRoomNo.setText(answer);
    // Kept padded, the form saveRoomScreen compares with: "12A" becomes "12A" and seven blanks.
    // openEnteredRoom is handed the state and not the number, so this must come before it.
    rooms.enteredRoomNo = padTo(answer, 10);

    const RoomOpened opened = openEnteredRoom(ctx, rooms);
    // A known room is ready for the next one; a new room still needs its size, so the cursor goes
    // there.
    if (opened.room)
        f.setFocus(f.cmdNext);
    else
        f.setFocus(f.txtSize);

    f.txtSize.setText("");
    f.selListBox.clear();
    f.avListBox.clear();
    for (const std::string& name : opened.properties) f.avListBox.add(name);

    if (const std::optional<RoomDescriptionRecord>& room = opened.room) {
        showSize(f.txtSize, room->RoomSize.str());
        // The same text as in the box, so that a room just opened shows no size edit.
        rooms.savedRoomSize = room->RoomSize.str();
        // The size goes last: a save drops it again, as it reads as a number.
        for (const FixedText<20>* field : {&room->Property1, &room->Property2, &room->Property3, &room->Property4,
                                           &room->Property5, &room->RoomSize}) {
            // Unused property slots are blank and are left out, so the list gets at most six
            // lines: five properties and the size.
            if (!field->isBlank()) f.selListBox.add(field->str());
        }
        f.txtMsgRm.setText("");
    } else {
        // A new room has no stored size, so whatever is typed in the size box counts as unsaved.
        rooms.savedRoomSize = "";
        f.txtMsgRm.setText("");
    }
}

namespace room_setup {

void cmdNext_Click(ScreenContext& ctx) {
    if (unsavedEdits(ctx) && ctx.dialogs.message("Room screen not saved.  Click OK to save", "WARNING", true)) {
        saveRoomScreen(ctx);
    }
    editRoom(ctx, RoomEntry::Next);
    // editRoom returns on a too long number without touching the message, so "ROOM SAVED" from the
    // save above would otherwise stay on the screen.
    ctx.roomSetupScreen.txtMsgRm.setText("");
}

}  // namespace room_setup

void cmdAddprop_Click(ScreenContext& ctx) {
    RoomSetupScreen& f = ctx.roomSetupScreen;
    const int selected = f.avListBox.selectedIndex();
    // A negative index means nothing is selected. The limit of five properties is enforced by
    // saveRoomScreen, not here.
    if (selected >= 0) f.selListBox.add(f.avListBox.item(selected));
    ctx.rooms.roomScreenChanged = true;
}

void cmdRmvProp_Click(ScreenContext& ctx) {
    RoomSetupScreen& f = ctx.roomSetupScreen;
    // Asks about the room last entered, not the text now in the number box. The check comes before
    // the change flag is set, so a refused removal does not count as an edit.
    if (const std::optional<std::string> booked = bookedDate(ctx, ctx.rooms.enteredRoomNo)) {
        refuseBookedProperty(ctx, *booked);
        return;
    }
    ctx.rooms.roomScreenChanged = true;
    const int selected = f.selListBox.selectedIndex();
    if (selected >= 0) f.selListBox.removeAt(selected);
}

void saveRoomScreen(ScreenContext& ctx) {
    RoomSetupScreen& f = ctx.roomSetupScreen;
    RoomsState& rooms = ctx.rooms;

    // Brought to the same form as enteredRoomNo, upper case and padded to 10, so retyping the same
    // number in small letters is no change.
    const std::string roomNo = padTo(upperCase(f.txtRoomNo.text()), 10);
    if (isBlank(roomNo)) {
        ctx.dialogs.message("Select Next to enter room No.", "", false);
        f.setFocus(f.cmdNext);
        return;
    }
    if (roomNo != rooms.enteredRoomNo) {
        ctx.dialogs.message("Room No. may not be changed. Delete old room and save new room", "", false);
        // Puts back the number the screen was opened with, so that the next save is for that room
        // again.
        f.txtRoomNo.setText(rooms.enteredRoomNo);
        rooms.roomScreenChanged = false;
        return;
    }

    // Entries that read as numbers are size texts, not properties.
    std::vector<std::string> kept;
    for (int i = 0; i < f.selListBox.count(); ++i) {
        const std::string& entry = f.selListBox.item(i);
        if (wholeValue(entry) == 0) kept.push_back(entry);
    }
    // Counted after the size text has been dropped: a list of six lines, five properties and the
    // size, still passes.
    if (kept.size() > 5) {
        ctx.dialogs.message("Max No. of properties is 5", "ERROR", false);
        return;
    }

    // The size that is saved comes from its own box; the copy in the property list plays no part.
    const std::string size = padTo(f.txtSize.text(), 20);
    if (isBlank(size)) {
        ctx.dialogs.message("Enter Room Size", "REQUIREMENT", false);
        f.setFocus(f.txtSize);
        return;
    }

    // Each refusal below returns before clearRoom, so the property list stays on the screen to be
    // corrected. Only a refused decrease changes a box: it puts the old size back.
    const RoomChange change = saveRoom(ctx, rooms, kept, size);
    if (change.outcome == RoomChange::Outcome::PropertyBooked) {
        refuseBookedProperty(ctx, change.bookedDate);
        return;
    }
    if (change.outcome == RoomChange::Outcome::SizeBooked) {
        ctx.dialogs.message("Can't decrease size.  This room is booked for " + change.bookedDate, "", false);
        showSize(f.txtSize, rooms.oldRoomSize);
        rooms.roomScreenChanged = false;
        return;
    }
    if (change.outcome == RoomChange::Outcome::FileFull) {
        showWarning(ctx, "The room file is full.  Delete a room before adding a new one.");
        return;
    }

    clearRoom(f, rooms);
    f.txtMsgRm.setText("ROOM SAVED");
    f.setFocus(f.cmdNext);
    // With the flag down and both the size box and savedRoomSize empty, unsavedEdits is false and
    // Next asks nothing.
    rooms.roomScreenChanged = false;
    ctx.shared.backupDue = true;
}

// Works on the number in the box, and only after the clerk confirms. A booked or unknown room
// leaves the boxes as they are; they are emptied only when the room is gone.
void deleteShownRoom(ScreenContext& ctx) {
    RoomSetupScreen& f = ctx.roomSetupScreen;
    if (!ctx.dialogs.message("You are deleting a room", "CONFIRM DELETE", true)) {
        f.setFocus(f.cmdNext);
        return;
    }
    ctx.shared.backupDue = true;
    f.setFocus(f.cmdNext);

    const std::string roomNo = padTo(f.txtRoomNo.text(), 10);
    if (isBlank(roomNo)) {
        ctx.dialogs.message("Do Next to select room No.", "", false);
        f.setFocus(f.cmdNext);
        return;
    }
    const RoomChange change = deleteRoom(ctx, roomNo);
    if (change.outcome == RoomChange::Outcome::RoomBooked) {
        showWarning(ctx, "Can't delete this room.  Booked for " + change.bookedDate);
        return;
    }
    if (change.outcome == RoomChange::Outcome::NotFound) {
        showWarning(ctx, "Room not found");
        return;
    }

    clearRoom(f, ctx.rooms);
    f.txtMsgRm.setText("ROOM DELETED");
}

void askSaveRoomScreen(ScreenContext& ctx) {
    if (!ctx.rooms.roomScreenOpened) return;
    // Lowered before the question, so one opening of the screen is asked about once; editRoom
    // raises it again.
    ctx.rooms.roomScreenOpened = false;
    if (!unsavedEdits(ctx)) return;
    if (ctx.dialogs.message("Room screen not saved.  Click OK to save", "WARNING", true)) {
        // In front before the save, since saveRoomScreen may refuse and point to a box that has to
        // be filled in.
        ctx.desktop.show(ctx.roomSetupScreen);
        saveRoomScreen(ctx);
    } else {
        // The edits are forgotten; the screen keeps showing them.
        ctx.rooms.roomScreenChanged = false;
        // With "40" stored and "60" typed, savedRoomSize becomes "60", so the comparison in
        // unsavedEdits finds no difference although nothing was written.
        ctx.rooms.savedRoomSize = ctx.roomSetupScreen.txtSize.text();
    }
}

void bindRoomSetupScreen(ScreenContext& ctx) {
    RoomSetupScreen& f = ctx.roomSetupScreen;
    f.cmdNext.onClick = [&ctx] { room_setup::cmdNext_Click(ctx); };
    f.cmdAddprop.onClick = [&ctx] { cmdAddprop_Click(ctx); };
    f.cmdRmvProp.onClick = [&ctx] { cmdRmvProp_Click(ctx); };
    f.cmdSave.onClick = [&ctx] { saveRoomScreen(ctx); };
    f.cmdDelRm.onClick = [&ctx] { deleteShownRoom(ctx); };
    f.cmdPrtRooms.onClick = [&ctx] { listRooms(ctx); };
}
