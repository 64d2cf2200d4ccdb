#pragma once
// Replacing the property list, PROPARAY.DAT, as one transaction.
#include <optional>
#include <string>
#include <vector>

struct Context;
struct RoomsState;

// Writes `list` (each name as typed) over the file and makes it the list
// LoadedProperties holds. Under the lock of the save it checks what the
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
