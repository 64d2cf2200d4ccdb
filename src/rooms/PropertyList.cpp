/*
 * Saves a property list by checking and writing under one exclusive lock, so the answer cannot go
 * stale between the two. readForSave() gathers the facts from the files, planPropertySave()
 * decides from those facts alone, and saveProperties() applies the plan and commits. A refusal
 * comes back in the outcome with nothing written.
 */
#include "rooms/PropertyList.h"

#include <algorithm>
#include <optional>

#include "rooms/RoomFiles.h"
#include "rooms/RoomsState.h"
#include "store/Channels.h"
#include "store/Context.h"
#include "store/FixedText.h"
#include "store/Locked.h"
#include "store/Scan.h"
#include "store/Transaction.h"

std::vector<std::string> propertyLines(const std::vector<std::string>& list) {
    std::vector<std::string> lines;
    for (const std::string& name : list) lines.push_back(padTo(name, 20));
    return lines;
}

bool replaceable(const std::vector<std::string>& onFile, const PropertyRequest& request) {
    // The whole lists are compared, order and padding included. With no agreed list the second
    // test is false, even for an empty file.
    return onFile == request.opened || onFile == request.agreed;
}

std::vector<std::string> droppedNames(const std::vector<std::string>& onFile, const PropertyRequest& request) {
    // The typed names are padded first, or a short name that is kept would count as dropped. With
    // A, B, C on file and C, A asked for, only B is dropped.
    const std::vector<std::string> kept = propertyLines(request.list);
    std::vector<std::string> dropped;
    for (const std::string& name : onFile) {
        if (std::find(kept.begin(), kept.end(), name) == kept.end()) dropped.push_back(name);
    }
    return dropped;
}

PropertyPlan planPropertySave(const PropertiesOnFile& read, const PropertyRequest& request) {
    PropertyPlan plan;
    // A list on file other than the one opened here (or the one the clerk
    // agreed to replace) is not replaced: the clerk is asked first, with the
    // lock given back.
    if (!replaceable(read.names, request)) {
        plan.outcome.changedList = read.names;
    } else if (read.assignedTo) {
        plan.outcome.assignedTo = read.assignedTo;
    } else {
        plan.outcome.saved = true;
        plan.writes.propertyList = propertyLines(request.list);
    }
    return plan;
}

namespace {

// What the save reads under its lock.
PropertiesOnFile readForSave(Context& ctx, const PropertyRequest& request) {
    PropertiesOnFile read;
    read.names = readPropertyNames(ctx);
    closeAll(ctx);
    if (!replaceable(read.names, request)) return read;
    for (const std::string& name : droppedNames(read.names, request)) {
        read.assignedTo = roomWith(ctx, name);
        if (read.assignedTo) return read;
    }
    closeAll(ctx);
    return read;
}

}  // namespace

PropertySave saveProperties(Context& ctx, RoomsState& rooms, const std::vector<std::string>& list,
                            const std::optional<std::vector<std::string>>& agreed) {
    const PropertyRequest request{list, rooms.loadedProperties, agreed};
    PropertySave result;
    underLock(ctx, DataLock::Mode::Exclusive, [&] {
        // The list replaces the file whole, or not at all.
        Transaction save(ctx, keptCopy(rooms));
        const PropertyPlan plan = planPropertySave(readForSave(ctx, request), request);
        result = plan.outcome;
        if (!plan.outcome.saved) return;
        apply(plan.writes, save);
        save.commit();
        // Set only after the commit, so one that throws leaves the old list for the next
        // comparison. The padded form is kept, as replaceable() compares it with the names on
        // file.
        rooms.loadedProperties = *plan.writes.propertyList;
    });
    return result;
}
