// The property list screen: names that rooms may carry, kept in PROPARAY.DAT.
#include <optional>
#include <string>

#include "App.h"
#include "rooms/Rooms.h"
#include "store/Channels.h"
#include "store/DataLock.h"
#include "store/Errors.h"
#include "store/FixedText.h"
#include "store/Numbers.h"
#include "store/Scan.h"
#include "store/Transaction.h"

namespace {

void showCount(App& app) { app.propr001.lblProp.caption = signedText(app.propr001.List1.count()); }

constexpr const char* kListChanged =
    "The property list has changed since it was opened here.  Click OK to replace it with this list.";

// The first room that has the property, if any.
std::optional<std::string> roomWith(App& app, const std::string& entry) {
    std::optional<std::string> usedBy;
    scanRecords(app, kRoomIn, [&](int) {
        const RoomDescriptionRecord& room = app.store.room;
        for (int i = 1; i <= 5; ++i) {
            if (room.property(i).str() == entry) {
                usedBy = room.RoomNo.str();
                return false;
            }
        }
        return true;
    });
    return usedBy;
}

// Under the lock of the save, what the screen decided from earlier reads:
// the list it replaces is still the one it read (another clerk may have
// saved one since: the clerk is asked), and no property it drops has been
// given to a room meanwhile.
bool stillSaveable(App& app) {
    Propr001& f = app.propr001;
    const std::vector<std::string> now = readPropertyNames(app);
    closeAll(app);
    if (now != app.rooms.LoadedProperties &&
        !app.dialogs.message(kListChanged, "WARNING", true)) {
        return false;
    }
    for (const std::string& name : now) {
        bool kept = false;
        for (int i = 0; i < f.List1.count() && !kept; ++i) kept = padTo(f.List1.item(i), 20) == name;
        if (kept) continue;
        if (const std::optional<std::string> room = roomWith(app, name)) {
            warnBox(app, "Can't delete property.  Assigned to Room #" + *room);
            return false;
        }
    }
    closeAll(app);
    return true;
}

}  // namespace

void propEdt(App& app) {
    DataLock lock(app, DataLock::Mode::Shared);
    Propr001& f = app.propr001;
    app.shared.ErrorProcName = "propEdt.bas";
    app.desktop.show(f);
    app.rooms.PropScreenOpened = true;
    // Opening the property list counts as leaving the room set-up screen.
    app.rooms.RoomScreenOpened = false;
    f.Label4.caption = "";
    f.List1.clear();
    app.rooms.LoadedProperties = readPropertyNames(app);
    for (const std::string& name : app.rooms.LoadedProperties) f.List1.add(name);
    showCount(app);
    f.setFocus(f.Text1);
    closeAll(app);
}

void cmdAdd_Click(App& app) {
    Propr001& f = app.propr001;
    app.shared.ErrorProcName = "cmdAdd_Click";
    const std::string name = f.Text1.text();
    if (!name.empty()) {
        if (const auto refusal = propertyNameRefusal(name)) {
            warnBox(app, *refusal);
            f.setFocus(f.Text1);
            return;
        }
        f.List1.add(name);
        f.Text1.setText("");
        showCount(app);
        app.rooms.PropListChanged = true;
        f.Label4.caption = "";
    }
    f.setFocus(f.Text1);
}

std::optional<std::string> propertyNameRefusal(const std::string& name) {
    // A name that reads as a number would pass for a room size.
    if (wholeValue(name) != 0) return "Property can not be a numeric";
    // The file keeps each name between quotation marks; one inside a name
    // would cut it short when the list is read back.
    if (name.find('"') != std::string::npos) return "Property can not contain a quotation mark";
    // Nor may it hold what ends a line or the file when it is read back: CR,
    // LF and Ctrl-Z, which the PC character set shows as symbols a clerk
    // can type.
    if (name.find_first_of("\r\n\x1a") != std::string::npos)
        return "Property can not contain a line end or end-of-file symbol";
    return std::nullopt;
}

void cmdRemove_Click(App& app) {
    DataLock lock(app, DataLock::Mode::Shared);
    Propr001& f = app.propr001;
    app.shared.ErrorProcName = "cmdRemove_Click";
    const int selected = f.List1.selectedIndex();
    // Nothing selected: an empty text, which no 20-character field equals.
    const std::string entry = selected >= 0 ? f.List1.item(selected) : std::string();

    const std::optional<std::string> usedBy = roomWith(app, entry);
    if (usedBy) {
        warnBox(app, "Can't delete property.  Assigned to Room #" + *usedBy);
        return;
    }
    closeAll(app);

    if (selected >= 0) {
        f.List1.removeAt(selected);
        showCount(app);
        app.rooms.PropListChanged = true;
        f.Label4.caption = "";
    }
    // An empty list cannot be saved, so there is nothing left to ask about.
    if (f.List1.count() == 0) app.rooms.PropListChanged = false;
    f.setFocus(f.Text1);
}

void saveProp(App& app) {
    Propr001& f = app.propr001;
    app.desktop.show(f);
    app.shared.ErrorProcName = "saveProp.bas";
    if (f.List1.count() == 0) {
        app.dialogs.message("There is no list to save.", "", false);
        app.rooms.PropListChanged = false;
        return;
    }
    // The list replaces the file whole, or not at all.
    Transaction save(app);
    if (!stillSaveable(app)) return;
    std::vector<std::string> saved;
    app.store.IoOperationCode = kIoProperty;
    openFile(app, kPropertyOut);
    for (int i = 0; i < f.List1.count(); ++i) {
        saved.push_back(padTo(f.List1.item(i), 20));
        app.store.IoOperationCode = kIoProperty;
        writeProperty(app, saved.back());
    }
    save.commit();
    app.rooms.LoadedProperties = saved;
    f.Label4.caption = "LIST SAVED";
    app.rooms.PropListChanged = false;
    app.shared.BackupDue = true;
}

void askSavePropertyList(App& app) {
    if (!(app.rooms.PropListChanged && app.rooms.PropScreenOpened)) return;
    // Asked once: after Cancel the edits stay on the screen unsaved.
    app.rooms.PropListChanged = false;
    if (app.dialogs.message("Property list not saved. Click OK to save", "WARNING", true)) {
        saveProp(app);
    }
}
