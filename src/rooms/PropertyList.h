#pragma once
// Replacing the property list, PROPARAY.DAT, as one transaction.
#include <optional>
#include <string>
#include <vector>

struct RoomsContext;

// Writes `list` (each name as typed) over the file and makes it the list
// LoadedProperties holds. Under the lock of the save it checks what the
// screen decided from earlier reads: the list it replaces is still the one
// it read (another clerk may have saved one since: the clerk is asked), and
// no property it drops has been given to a room meanwhile (refused, for the
// screen to say so).
struct PropertySave {
    bool saved = false;
    // The room a property the list drops was given to meanwhile.
    std::optional<std::string> assignedTo;
};
PropertySave saveProperties(RoomsContext& ctx, const std::vector<std::string>& list);
