#include "screens/PropertyListScreen.h"

#include <optional>
#include <string>

#include "rooms/PropertyNames.h"
#include "rooms/RoomFiles.h"
#include "screens/ScreenContext.h"
#include "store/Channels.h"
#include "store/DataLock.h"
#include "store/Errors.h"
#include "store/FixedText.h"
#include "store/Numbers.h"
#include "store/Scan.h"
#include "store/Transaction.h"

namespace {

void showCount(ScreenContext& ctx) { ctx.propertyListScreen.lblProp.caption = signedText(ctx.propertyListScreen.properties.count()); }

constexpr const char* kListChanged =
    "The property list has changed since it was opened here.  Click OK to replace it with this list.";

// Under the lock of the save, what the screen decided from earlier reads:
// the list it replaces is still the one it read (another clerk may have
// saved one since: the clerk is asked), and no property it drops has been
// given to a room meanwhile.
bool stillSaveable(ScreenContext& ctx) {
    PropertyListScreen& f = ctx.propertyListScreen;
    const std::vector<std::string> now = readPropertyNames(ctx);
    closeAll(ctx);
    if (now != ctx.rooms.LoadedProperties &&
        !ctx.dialogs.message(kListChanged, "WARNING", true)) {
        return false;
    }
    for (const std::string& name : now) {
        bool kept = false;
        for (int i = 0; i < f.properties.count() && !kept; ++i) kept = padTo(f.properties.item(i), 20) == name;
        if (kept) continue;
        if (const std::optional<std::string> room = roomWith(ctx, name)) {
            warnBox(ctx, "Can't delete property.  Assigned to Room #" + *room);
            return false;
        }
    }
    closeAll(ctx);
    return true;
}

}  // namespace

PropertyListScreen::PropertyListScreen() : ui::Form("PROPR001", "Edit Properties") {
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &newProperty, &Label1, &Label2, &properties, &lblProp, &cmdAdd, &cmdRemove, &Label3, &cmdSave,
             &lblSaved}) {
        add(*c);
    }
    // Enter in the entry box adds the typed name.
    defaultButton = &cmdAdd;
    setFocus(newProperty);
    menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, {}}};
}

void propEdt(ScreenContext& ctx) {
    DataLock lock(ctx, DataLock::Mode::Shared);
    PropertyListScreen& f = ctx.propertyListScreen;
    ctx.shared.ErrorProcName = "propEdt.bas";
    ctx.desktop.show(f);
    ctx.rooms.PropScreenOpened = true;
    // Opening the property list counts as leaving the room set-up screen.
    ctx.rooms.RoomScreenOpened = false;
    f.lblSaved.caption = "";
    f.properties.clear();
    ctx.rooms.LoadedProperties = readPropertyNames(ctx);
    for (const std::string& name : ctx.rooms.LoadedProperties) f.properties.add(name);
    showCount(ctx);
    f.setFocus(f.newProperty);
    closeAll(ctx);
}

void cmdAdd_Click(ScreenContext& ctx) {
    PropertyListScreen& f = ctx.propertyListScreen;
    ctx.shared.ErrorProcName = "cmdAdd_Click";
    const std::string name = f.newProperty.text();
    if (!name.empty()) {
        if (const auto refusal = propertyNameRefusal(name)) {
            warnBox(ctx, *refusal);
            f.setFocus(f.newProperty);
            return;
        }
        f.properties.add(name);
        f.newProperty.setText("");
        showCount(ctx);
        ctx.rooms.PropListChanged = true;
        f.lblSaved.caption = "";
    }
    f.setFocus(f.newProperty);
}

void cmdRemove_Click(ScreenContext& ctx) {
    DataLock lock(ctx, DataLock::Mode::Shared);
    PropertyListScreen& f = ctx.propertyListScreen;
    ctx.shared.ErrorProcName = "cmdRemove_Click";
    const int selected = f.properties.selectedIndex();
    // Nothing selected: an empty text, which no 20-character field equals.
    const std::string entry = selected >= 0 ? f.properties.item(selected) : std::string();

    const std::optional<std::string> usedBy = roomWith(ctx, entry);
    if (usedBy) {
        warnBox(ctx, "Can't delete property.  Assigned to Room #" + *usedBy);
        return;
    }
    closeAll(ctx);

    if (selected >= 0) {
        f.properties.removeAt(selected);
        showCount(ctx);
        ctx.rooms.PropListChanged = true;
        f.lblSaved.caption = "";
    }
    // An empty list cannot be saved, so there is nothing left to ask about.
    if (f.properties.count() == 0) ctx.rooms.PropListChanged = false;
    f.setFocus(f.newProperty);
}

void saveProp(ScreenContext& ctx) {
    PropertyListScreen& f = ctx.propertyListScreen;
    ctx.desktop.show(f);
    ctx.shared.ErrorProcName = "saveProp.bas";
    if (f.properties.count() == 0) {
        ctx.dialogs.message("There is no list to save.", "", false);
        ctx.rooms.PropListChanged = false;
        return;
    }
    // The list replaces the file whole, or not at all.
    Transaction save(ctx);
    if (!stillSaveable(ctx)) return;
    std::vector<std::string> saved;
    ctx.store.IoOperationCode = kIoProperty;
    openFile(ctx, kPropertyOut);
    for (int i = 0; i < f.properties.count(); ++i) {
        saved.push_back(padTo(f.properties.item(i), 20));
        ctx.store.IoOperationCode = kIoProperty;
        writeProperty(ctx, saved.back());
    }
    save.commit();
    ctx.rooms.LoadedProperties = saved;
    f.lblSaved.caption = "LIST SAVED";
    ctx.rooms.PropListChanged = false;
    ctx.shared.BackupDue = true;
}

void askSavePropertyList(ScreenContext& ctx) {
    if (!(ctx.rooms.PropListChanged && ctx.rooms.PropScreenOpened)) return;
    // Asked once: after Cancel the edits stay on the screen unsaved.
    ctx.rooms.PropListChanged = false;
    if (ctx.dialogs.message("Property list not saved. Click OK to save", "WARNING", true)) {
        saveProp(ctx);
    }
}

void bindPropertyListScreen(ScreenContext& ctx) {
    PropertyListScreen& f = ctx.propertyListScreen;
    f.cmdAdd.onClick = [&ctx] { cmdAdd_Click(ctx); };
    f.cmdRemove.onClick = [&ctx] { cmdRemove_Click(ctx); };
    f.cmdSave.onClick = [&ctx] { saveProp(ctx); };
}
