// The room set-up screen: a room's number, size and up to five properties,
// kept in ROOMDSCR.DAT. Booked rooms may not shrink, lose a property or go.
#include <algorithm>
#include <vector>

#include "App.h"
#include "rooms/RoomFiles.h"
#include "rooms/Rooms.h"
#include "store/Channels.h"
#include "store/DataLock.h"
#include "store/Errors.h"
#include "store/FixedText.h"
#include "store/Numbers.h"
#include "store/Scan.h"
#include "store/Text.h"
#include "store/Transaction.h"

namespace {

const std::string kBlankSize(20, ' ');

// Empties the room part of the screen after a save or a delete.
void clearRoom(Rmnor001& f, RoomsState& rooms) {
    f.selListBox.clear();
    f.txtSize.setText("");
    // Emptied together with the size box, so that unsavedEdits finds the two equal.
    rooms.SavedRoomSize = "";
    f.txtRoomNo.setText("");
}

// A stored size is 20 characters wide, more than the box shows: show it
// from its start, the cursor after its last non-blank character.
void showSize(ui::TextBox& box, const std::string& size) {
    box.setText(size);
    box.setCursor(0);
    const std::size_t last = size.find_last_not_of(' ');
    // For "40" followed by 18 blanks the last non-blank is at 1 and the cursor goes to 2; an
    // all-blank size puts it at 0.
    box.setCursor(last == std::string::npos ? 0 : last + 1);
}

// Property edits are known by the flag, a size edit by comparing the box with the text noted when
// the room was shown. The comparison is exact, so trailing blanks count.
bool unsavedEdits(App& app) {
    return app.rooms.RoomScreenChanged || app.rmnor001.txtSize.text() != app.rooms.SavedRoomSize;
}

}  // namespace

// Asks for a room number, looks it up and fills the screen from the record, or leaves it empty for
// a new room. RoomsState keeps what the later save, removal and unsaved-edit checks compare with.
void roomEdt(App& app, RoomEntry entry) {
    DataLock lock(app, DataLock::Mode::Shared);
    Rmnor001& f = app.rmnor001;
    RoomsState& rooms = app.rooms;
    if (entry == RoomEntry::Menu) app.desktop.show(f);
    rooms.RoomScreenOpened = true;

    const std::string answer = upperCase(app.dialogs.input("Enter room Number"));
    if (answer.empty()) {
        f.setFocus(f.cmdNext);
        f.txtMsgRm.setText("");
        return;
    }
    // Ten characters pass, eleven do not. This return and the one for an empty answer come before
    // EnteredRoomNo is set, so the room already on screen keeps its number.
    if (answer.size() > 10) {
        app.dialogs.message("Room number string is greater than 10.  Click Next.", "", false);
        return;
    }
    f.txtRoomNo.setText(answer);
    rooms.EnteredRoomNo = padTo(answer, 10);

    const RoomLookup lookup = lookUpRoom(app, rooms.EnteredRoomNo);
    // A copy, so that the fields shown below do not depend on what the buffer holds once the
    // property list has been read.
    const RoomDescriptionRecord room = app.store.room;
    rooms.RoomFound = lookup.found != 0;
    if (rooms.RoomFound) {
        rooms.RoomRecNo = lookup.found;
        rooms.OldRoomSize = room.RoomSize.str();
        f.setFocus(f.cmdNext);
    } else {
        // With 12 records and no match this notes 13. It is only a note: saveScrn looks the room
        // up again and may choose a free record instead.
        rooms.RoomRecNo = lookup.next <= kMaxRecordNo ? static_cast<std::int16_t>(lookup.next) : 0;
        rooms.OldRoomSize = kBlankSize;
        f.setFocus(f.txtSize);
    }

    f.txtSize.setText("");
    f.selListBox.clear();
    f.avListBox.clear();
    for (const std::string& name : readPropertyNames(app)) f.avListBox.add(name);

    if (rooms.RoomFound) {
        showSize(f.txtSize, room.RoomSize.str());
        // The same text as showSize was given, so an untouched size does not count as an edit.
        rooms.SavedRoomSize = room.RoomSize.str();
        // The size goes last: a save drops it again, as it reads as a number.
        for (const FixedText<20>* field :
             {&room.Property1, &room.Property2, &room.Property3, &room.Property4, &room.Property5,
              &room.RoomSize}) {
            // Blank fields are skipped, which closes gaps: a room with only properties 1 and 3
            // lists them one after the other, and the next save stores them as 1 and 2.
            if (!field->isBlank()) f.selListBox.add(field->str());
        }
        f.txtMsgRm.setText("");
        app.shared.ErrorProcName = "roomEdt.bas";
    } else {
        rooms.SavedRoomSize = "";
        f.txtMsgRm.setText("");
    }
    closeAll(app);
}

namespace rmnor001 {

void cmdNext_Click(App& app) {
    // Asked before roomEdt, which replaces the size and the property list once a number is
    // accepted.
    if (unsavedEdits(app) &&
        app.dialogs.message("Room screen not saved.  Click OK to save", "WARNING", true)) {
        saveScrn(app);
    }
    app.shared.ErrorProcName = "cmdNext_Click";
    roomEdt(app, RoomEntry::Next);
    // Clears a "ROOM SAVED" left by the save above when roomEdt returns early on a number that is
    // too long.
    app.rmnor001.txtMsgRm.setText("");
}

}  // namespace rmnor001

void cmdAddprop_Click(App& app) {
    Rmnor001& f = app.rmnor001;
    app.shared.ErrorProcName = "cmdAddprop_Click";
    const int selected = f.avListBox.selectedIndex();
    // The index is negative when nothing is selected. More than five entries may be listed here;
    // saveScrn applies the limit.
    if (selected >= 0) f.selListBox.add(f.avListBox.item(selected));
    app.rooms.RoomScreenChanged = true;
}

// Takes the property off the screen's list only; the record changes when the room is saved. A
// booking found for the entered room refuses the removal, and saveScrn checks again because a
// booking may be made in between.
void cmdRmvProp_Click(App& app) {
    DataLock lock(app, DataLock::Mode::Shared);
    Rmnor001& f = app.rmnor001;
    app.shared.ErrorProcName = "cmdRmvProp_Click";
    std::string bookedDate;
    if (roomBooked(app, app.rooms.EnteredRoomNo, bookedDate)) {
        warnBox(app, "Can't delete property.  The room is booked for " + bookedDate);
        return;
    }
    closeAll(app);
    app.rooms.RoomScreenChanged = true;
    const int selected = f.selListBox.selectedIndex();
    if (selected >= 0) f.selListBox.removeAt(selected);
}

// Checks what the screen holds first, then takes the exclusive lock for everything that depends on
// the files: bookings, the room's present record and the choice of where to write. Each refusal
// returns before the transaction starts, so the file is left as it was.
void saveScrn(App& app) {
    Rmnor001& f = app.rmnor001;
    RoomsState& rooms = app.rooms;
    app.shared.ErrorProcName = "saveScrn.bas";

    // Put in the same form as roomEdt gave EnteredRoomNo, so that the comparison below is exact:
    // "b12" becomes "B12" and seven blanks.
    const std::string roomNo = padTo(upperCase(f.txtRoomNo.text()), 10);
    if (isBlank(roomNo)) {
        app.dialogs.message("Select Next to enter room No.", "", false);
        f.setFocus(f.cmdNext);
        return;
    }
    if (roomNo != rooms.EnteredRoomNo) {
        app.dialogs.message("Room No. may not be changed. Delete old room and save new room", "",
                            false);
        f.txtRoomNo.setText(rooms.EnteredRoomNo);
        rooms.RoomScreenChanged = false;
        return;
    }

    // Entries that read as numbers are size texts, not properties.
    std::vector<std::string> kept;
    for (int i = 0; i < f.selListBox.count(); ++i) {
        const std::string& entry = f.selListBox.item(i);
        // An entry such as "40" has a value other than 0 and is left out, so the size line added
        // by roomEdt does not use up one of the five places.
        if (wholeValue(entry) == 0) kept.push_back(entry);
    }
    if (kept.size() > 5) {
        app.dialogs.message("Max No. of properties is 5", "ERROR", false);
        return;
    }

    const std::string size = padTo(f.txtSize.text(), 20);
    if (isBlank(size)) {
        app.dialogs.message("Enter Room Size", "REQUIREMENT", false);
        f.setFocus(f.txtSize);
        return;
    }

    // What the save decides on is read under the lock it writes under.
    DataLock lock(app, DataLock::Mode::Exclusive);
    std::string bookedDate;
    const bool booked = roomBooked(app, rooms.EnteredRoomNo, bookedDate);

    // The room is looked up again: the number may have been stored since
    // Next (saved twice), or its record freed and reused by another room.
    // Saving where the number is stored now keeps room numbers unique.
    const RoomLookup lookup = lookUpRoom(app, rooms.EnteredRoomNo);
    if (lookup.found != 0) {
        rooms.RoomFound = true;
        rooms.RoomRecNo = lookup.found;
        rooms.OldRoomSize = app.store.room.RoomSize.str();
    } else {
        rooms.RoomFound = false;
        // A blank size reads as 0, so the decrease check below does not stop a new room with a
        // positive size.
        rooms.OldRoomSize = kBlankSize;
    }

    // A property taken off while the room was free: another clerk may have
    // booked it since.
    if (booked && lookup.found != 0) {
        for (int i = 1; i <= 5; ++i) {
            const std::string had = app.store.room.property(i).str();
            // Order does not matter, and additions are allowed. With A and B stored, a list of B,
            // A, C passes, while A, C is refused because B is gone.
            if (isBlank(had) || std::find(kept.begin(), kept.end(), had) != kept.end()) continue;
            warnBox(app, "Can't delete property.  The room is booked for " + bookedDate);
            return;
        }
    }
    // Compared as numbers, not as text: for a booked room of 40, a size of 30 is refused, while 40
    // and 100 pass.
    if (booked && numericValue(rooms.OldRoomSize) > numericValue(size)) {
        app.dialogs.message("Can't decrease size.  This room is booked for " + bookedDate, "",
                            false);
        showSize(f.txtSize, rooms.OldRoomSize);
        rooms.RoomScreenChanged = false;
        return;
    }

    // The room's own record comes first, then the lowest free one, then the one after the end. A
    // room stored at 4 is written to 4; a new room goes to free record 2 if there is one, or to 13
    // when all 12 records are in use.
    std::int16_t recordNo = lookup.found;
    if (recordNo == 0) recordNo = lookup.firstFree;
    if (recordNo == 0) {
        if (lookup.next > kMaxRecordNo) {
            warnBox(app, "The room file is full.  Delete a room before adding a new one.");
            return;
        }
        recordNo = static_cast<std::int16_t>(lookup.next);
    }

    RoomDescriptionRecord& room = app.store.room;
    room.RoomNo = rooms.EnteredRoomNo;
    for (int i = 1; i <= 5; ++i) {
        // Unused places are emptied because the buffer may still hold another record's fields.
        // With two entries kept, properties 1 and 2 take kept[0] and kept[1], and 3 to 5 become
        // blank.
        room.property(i) = i <= static_cast<int>(kept.size()) ? kept[i - 1] : std::string();
    }
    room.RoomSize = size;
    Transaction save(app);
    writeRecordAt(app, kRoomOut, recordNo);
    save.commit();

    // The screen is emptied only after the commit, so the entries stay in view until the room is
    // stored.
    clearRoom(f, rooms);
    f.txtMsgRm.setText("ROOM SAVED");
    f.setFocus(f.cmdNext);
    // With both size texts emptied by clearRoom, this makes unsavedEdits false, and Next does not
    // ask to save again.
    rooms.RoomScreenChanged = false;
    app.shared.ErrorProcName = "saveScrn.bas";
    app.shared.BackupDue = true;
    closeAll(app);
}

// Deletes by blanking the record where it stands, so the other rooms keep their record numbers.
// roomCatalogue skips a record whose number is blank.
void delRoom(App& app) {
    Rmnor001& f = app.rmnor001;
    if (!app.dialogs.message("You are deleting a room", "CONFIRM DELETE", true)) {
        f.setFocus(f.cmdNext);
        return;
    }
    app.shared.BackupDue = true;
    f.setFocus(f.cmdNext);

    const std::string roomNo = padTo(f.txtRoomNo.text(), 10);
    if (isBlank(roomNo)) {
        app.dialogs.message("Do Next to select room No.", "", false);
        closeAll(app);
        f.setFocus(f.cmdNext);
        return;
    }
    // Taken before the booking check and kept through the write, so that the answer still holds
    // when the record is emptied.
    DataLock lock(app, DataLock::Mode::Exclusive);
    std::string bookedDate;
    if (roomBooked(app, roomNo, bookedDate)) {
        warnBox(app, "Can't delete this room.  Booked for " + bookedDate);
        return;
    }
    const RoomLookup lookup = lookUpRoom(app, roomNo);
    if (lookup.found == 0) {
        warnBox(app, "Room not found");
        return;
    }

    // lookUpRoom stopped at the match, so this buffer holds the very record that is written back
    // to lookup.found.
    RoomDescriptionRecord& room = app.store.room;
    room.RoomNo = "";
    room.RoomSize = "";
    for (int i = 1; i <= 5; ++i) room.property(i) = "";
    Transaction deletion(app);
    writeRecordAt(app, kRoomOut, lookup.found);
    deletion.commit();

    clearRoom(f, app.rooms);
    f.txtMsgRm.setText("ROOM DELETED");
    app.shared.ErrorProcName = "delRoom.bas";
}

void askSaveRoomScreen(App& app) {
    if (!app.rooms.RoomScreenOpened) return;
    // Reset before the question, so one opening of the screen leads to one question at most,
    // whatever the answer.
    app.rooms.RoomScreenOpened = false;
    if (!unsavedEdits(app)) return;
    if (app.dialogs.message("Room screen not saved.  Click OK to save", "WARNING", true)) {
        // Brought to the front first, because saveScrn may refuse and set the focus on a field of
        // this screen.
        app.desktop.show(app.rmnor001);
        saveScrn(app);
    } else {
        // The edits are forgotten; the screen keeps showing them.
        app.rooms.RoomScreenChanged = false;
        // Makes the box equal to the noted size: with 50 typed over 40, 50 is noted and no longer
        // counts as an edit.
        app.rooms.SavedRoomSize = app.rmnor001.txtSize.text();
    }
}
