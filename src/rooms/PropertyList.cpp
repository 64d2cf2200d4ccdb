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

namespace {

// Under the lock: whether the file may be replaced with `saved`. A list on
// file other than the one opened here (or the one the clerk agreed to
// replace) is not replaced: the clerk is asked first, with the lock given
// back.
bool saveable(Context& ctx, const RoomsState& rooms, const std::vector<std::string>& saved,
              const std::optional<std::vector<std::string>>& agreed, PropertySave& result) {
    const std::vector<std::string> now = readPropertyNames(ctx);
    closeAll(ctx);
    if (now != rooms.LoadedProperties && now != agreed) {
        result.changedList = now;
        return false;
    }
    for (const std::string& name : now) {
        if (std::find(saved.begin(), saved.end(), name) != saved.end()) continue;
        if (const std::optional<std::string> room = roomWith(ctx, name)) {
            result.assignedTo = room;
            return false;
        }
    }
    closeAll(ctx);
    return true;
}

}  // namespace

PropertySave saveProperties(Context& ctx, RoomsState& rooms, const std::vector<std::string>& list,
                            const std::optional<std::vector<std::string>>& agreed) {
    // The names as the file keeps them: 20 characters each.
    std::vector<std::string> saved;
    for (const std::string& name : list) saved.push_back(padTo(name, 20));
    PropertySave result;
    underLock(ctx, DataLock::Mode::Exclusive, [&] {
        result = PropertySave{};
        // The list replaces the file whole, or not at all.
        Transaction save(ctx, keptCopy(rooms));
        if (!saveable(ctx, rooms, saved, agreed, result)) return;
        ctx.store.IoOperationCode = kIoProperty;
        openFile(ctx, kPropertyOut);
        for (const std::string& name : saved) {
            ctx.store.IoOperationCode = kIoProperty;
            writeProperty(ctx, name);
        }
        save.commit();
        rooms.LoadedProperties = saved;
        result.saved = true;
    });
    return result;
}
