#include "screens/PropertyListScreen.h"

#include <optional>
#include <string>

#include "rooms/PropertyList.h"
#include "rooms/PropertyNames.h"
#include "rooms/RoomQueries.h"
#include "screens/DataSetCheck.h"
#include "screens/ScreenContext.h"
#include "screens/Warning.h"
#include "store/Numbers.h"

namespace {

// The question a changed list on file asks.
constexpr const char* kListChangedText =
    "The property list has changed since it was opened here.  Click OK to replace it with this list.";

void showCount(ScreenContext& ctx) {
    ctx.propertyListScreen.lblProp.caption = signedText(ctx.propertyListScreen.properties.count());
}

// A property given to a room stays on the list.
void refuseAssigned(ScreenContext& ctx, const std::string& roomNo) {
    showWarning(ctx, "Can't delete property.  Assigned to Room #" + roomNo);
}

}  // namespace

PropertyListScreen::PropertyListScreen() : ui::Form("PROPR001", "Edit Properties") {
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&newProperty, &propertyToAddLabel, &propertyCountLabel, &properties,
                                             &lblProp, &cmdAdd, &cmdRemove, &propertyToLabel, &cmdSave, &lblSaved}) {
        add(*c);
    }
    // Enter in the entry box adds the typed name.
    defaultButton = &cmdAdd;
    setFocus(newProperty);
    menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, {}}};
}

void editProperties(ScreenContext& ctx) {
    requirePropertyList(ctx);
    // Read first: a clerk who gives up waiting for the files stays where he was.
    const std::vector<std::string> names = openPropertyList(ctx, ctx.rooms);
    PropertyListScreen& f = ctx.propertyListScreen;
    ctx.desktop.show(f);
    ctx.rooms.propertyScreenOpened = true;
    // Opening the property list counts as leaving the room set-up screen.
    ctx.rooms.roomScreenOpened = false;
    f.lblSaved.caption = "";
    f.properties.clear();
    for (const std::string& name : names) f.properties.add(name);
    showCount(ctx);
    f.setFocus(f.newProperty);
}

void cmdAdd_Click(ScreenContext& ctx) {
    PropertyListScreen& f = ctx.propertyListScreen;
    const std::string name = f.newProperty.text();
    if (!name.empty()) {
        if (const auto refusal = propertyNameRefusal(name)) {
            showWarning(ctx, *refusal);
            f.setFocus(f.newProperty);
            return;
        }
        f.properties.add(name);
        f.newProperty.setText("");
        showCount(ctx);
        ctx.rooms.propertyListChanged = true;
        f.lblSaved.caption = "";
    }
    f.setFocus(f.newProperty);
}

void cmdRemove_Click(ScreenContext& ctx) {
    PropertyListScreen& f = ctx.propertyListScreen;
    const int selected = f.properties.selectedIndex();
    // Nothing selected: an empty text, which no 20-character field equals.
    const std::string entry = selected >= 0 ? f.properties.item(selected) : std::string();
    if (const std::optional<std::string> usedBy = roomAssigned(ctx, entry)) {
        refuseAssigned(ctx, *usedBy);
        return;
    }
    if (selected >= 0) {
        f.properties.removeAt(selected);
        showCount(ctx);
        ctx.rooms.propertyListChanged = true;
        f.lblSaved.caption = "";
    }
    // An empty list cannot be saved, so there is nothing left to ask about.
    if (f.properties.count() == 0) ctx.rooms.propertyListChanged = false;
    f.setFocus(f.newProperty);
}

void savePropertyList(ScreenContext& ctx) {
    PropertyListScreen& f = ctx.propertyListScreen;
    ctx.desktop.show(f);
    if (f.properties.count() == 0) {
        ctx.dialogs.message("There is no list to save.", "", false);
        ctx.rooms.propertyListChanged = false;
        return;
    }
    std::vector<std::string> list;
    for (int i = 0; i < f.properties.count(); ++i) list.push_back(f.properties.item(i));
    PropertySave result = saveProperties(ctx, ctx.rooms, list);
    // Another clerk saved a list meanwhile: replaced only once this clerk
    // agrees to replace that very list.
    while (result.changedList) {
        if (!ctx.dialogs.message(kListChangedText, "WARNING", true)) return;
        result = saveProperties(ctx, ctx.rooms, list, result.changedList);
    }
    if (result.assignedTo) refuseAssigned(ctx, *result.assignedTo);
    if (!result.saved) return;
    f.lblSaved.caption = "LIST SAVED";
    ctx.rooms.propertyListChanged = false;
    ctx.shared.backupDue = true;
}

void askSavePropertyList(ScreenContext& ctx) {
    if (!(ctx.rooms.propertyListChanged && ctx.rooms.propertyScreenOpened)) return;
    // Asked once: after Cancel the edits stay on the screen unsaved.
    ctx.rooms.propertyListChanged = false;
    if (ctx.dialogs.message("Property list not saved. Click OK to save", "WARNING", true)) {
        savePropertyList(ctx);
    }
}

void bindPropertyListScreen(ScreenContext& ctx) {
    PropertyListScreen& f = ctx.propertyListScreen;
    f.cmdAdd.onClick = [&ctx] { cmdAdd_Click(ctx); };
    f.cmdRemove.onClick = [&ctx] { cmdRemove_Click(ctx); };
    f.cmdSave.onClick = [&ctx] { savePropertyList(ctx); };
}
