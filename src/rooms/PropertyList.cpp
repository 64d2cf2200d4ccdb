#include "rooms/PropertyList.h"

#include <algorithm>
#include <optional>

#include "rooms/RoomFiles.h"
#include "rooms/RoomsState.h"
#include "store/Channels.h"
#include "store/Errors.h"
#include "store/Scan.h"
#include "store/FixedText.h"
#include "store/Transaction.h"

namespace {

constexpr const char* kListChanged =
    "The property list has changed since it was opened here.  Click OK to replace it with this list.";

bool stillSaveable(RoomsContext& ctx, const std::vector<std::string>& saved) {
    const std::vector<std::string> now = readPropertyNames(ctx);
    closeAll(ctx);
    if (now != ctx.rooms.LoadedProperties && !ctx.dialogs.message(kListChanged, "WARNING", true)) {
        return false;
    }
    for (const std::string& name : now) {
        if (std::find(saved.begin(), saved.end(), name) != saved.end()) continue;
        if (const std::optional<std::string> room = roomWith(ctx, name)) {
            warnBox(ctx, "Can't delete property.  Assigned to Room #" + *room);
            return false;
        }
    }
    closeAll(ctx);
    return true;
}

}  // namespace

bool saveProperties(RoomsContext& ctx, const std::vector<std::string>& list) {
    // The names as the file keeps them: 20 characters each.
    std::vector<std::string> saved;
    for (const std::string& name : list) saved.push_back(padTo(name, 20));
    // The list replaces the file whole, or not at all.
    Transaction save(ctx);
    if (!stillSaveable(ctx, saved)) return false;
    ctx.store.IoOperationCode = kIoProperty;
    openFile(ctx, kPropertyOut);
    for (const std::string& name : saved) {
        ctx.store.IoOperationCode = kIoProperty;
        writeProperty(ctx, name);
    }
    save.commit();
    ctx.rooms.LoadedProperties = saved;
    return true;
}
