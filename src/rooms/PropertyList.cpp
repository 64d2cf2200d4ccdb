#include "rooms/PropertyList.h"

#include <algorithm>
#include <optional>

#include "rooms/RoomFiles.h"
#include "rooms/RoomsState.h"
#include "store/Channels.h"
#include "store/FixedText.h"
#include "store/Locked.h"
#include "store/Scan.h"
#include "store/Transaction.h"

namespace {

constexpr const char* kListChanged =
    "The property list has changed since it was opened here.  Click OK to replace it with this list.";

// Under the lock: whether the file may be replaced with `saved`. A list on
// file other than the one opened here is replaced only once the clerk has
// agreed to replace that very list: asked with the lock given back, then
// read again.
bool saveable(RoomsContext& ctx, const std::vector<std::string>& saved, std::optional<std::vector<std::string>>& agreed,
              bool& declined, PropertySave& result) {
    if (declined) return false;
    const std::vector<std::string> now = readPropertyNames(ctx);
    closeAll(ctx);
    if (now != ctx.rooms.LoadedProperties && now != agreed) {
        throw QuestionUnderLock{kListChanged, "WARNING", [&agreed, &declined, now](bool ok) {
                                    if (ok) agreed = now;
                                    declined = !ok;
                                }};
    }
    for (const std::string& name : now) {
        if (std::find(saved.begin(), saved.end(), name) != saved.end()) continue;
        if (const std::optional<std::string> room = roomWith(ctx, name)) {
            closeAll(ctx);
            result.assignedTo = room;
            return false;
        }
    }
    closeAll(ctx);
    return true;
}

}  // namespace

PropertySave saveProperties(RoomsContext& ctx, const std::vector<std::string>& list) {
    // The names as the file keeps them: 20 characters each.
    std::vector<std::string> saved;
    for (const std::string& name : list) saved.push_back(padTo(name, 20));
    std::optional<std::vector<std::string>> agreed;
    bool declined = false;
    PropertySave result;
    underLock(ctx, DataLock::Mode::Exclusive, [&] {
        result = PropertySave{};
        // The list replaces the file whole, or not at all.
        Transaction save(ctx);
        if (!saveable(ctx, saved, agreed, declined, result)) return;
        ctx.store.IoOperationCode = kIoProperty;
        openFile(ctx, kPropertyOut);
        for (const std::string& name : saved) {
            ctx.store.IoOperationCode = kIoProperty;
            writeProperty(ctx, name);
        }
        save.commit();
        ctx.rooms.LoadedProperties = saved;
        result.saved = true;
    });
    return result;
}
