#pragma once
// Replacing the property list, PROPARAY.DAT, as one transaction.
#include <optional>
#include <string>
#include <vector>

#include "store/WritePlan.h"

struct Context;
struct RoomsState;

// Writes `list` (each name as typed) over the file and makes it the list
// loadedProperties holds. Under the lock of the save it checks what the
// screen decided from earlier reads: the list it replaces is still the one
// it read, or `agreed` (another clerk may have saved one since: the screen
// asks the clerk, and saves again with the list the clerk agreed to
// replace), and no property it drops has been given to a room meanwhile
// (refused, for the screen to say so).
struct PropertySave {
    bool saved = false;
    // The room a property the list drops was given to meanwhile.
    std::optional<std::string> assignedTo;
    // The list on file, when it is neither the one opened here nor `agreed`.
    std::optional<std::vector<std::string>> changedList;
};
PropertySave saveProperties(Context& ctx, RoomsState& rooms, const std::vector<std::string>& list,
                            const std::optional<std::vector<std::string>>& agreed = std::nullopt);

// What a save of the list reads under its lock before it decides.
struct PropertiesOnFile {
    std::vector<std::string> names;  // the list on file
    // The room that holds the first name the new list drops, if one does;
    // looked up only while the list on file may be replaced.
    std::optional<std::string> assignedTo;
};
// The list a save asks for: the names as typed, and the lists it may
// replace (the one the screen opened, and the one the clerk agreed to).
struct PropertyRequest {
    std::vector<std::string> list;
    std::vector<std::string> opened;
    std::optional<std::vector<std::string>> agreed;
};
// The names as the file keeps them: 20 characters each.
std::vector<std::string> propertyLines(const std::vector<std::string>& list);
// Whether the list on file may be replaced: it is the one opened or agreed.
bool replaceable(const std::vector<std::string>& onFile, const PropertyRequest& request);
// The names on file that the new list drops, in file order.
std::vector<std::string> droppedNames(const std::vector<std::string>& onFile, const PropertyRequest& request);

struct PropertyPlan {
    PropertySave outcome;
    WritePlan writes;
};
PropertyPlan planPropertySave(const PropertiesOnFile& read, const PropertyRequest& request);
