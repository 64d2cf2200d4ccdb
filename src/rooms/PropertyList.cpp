#include "rooms/PropertyList.h"

#include <algorithm>
#include <optional>

#include "rooms/RoomFiles.h"
#include "rooms/RoomsState.h"
#include "store/Channels.h"
#include "store/Errors.h"
#include "store/Scan.h"
#include "store/FixedText.h"
#include "store/Locked.h"
#include "store/Transaction.h"

namespace {

constexpr const char* kListChanged =
    "The property list has changed since it was opened here.  Click OK to replace it with this list.";

enum class Verdict { Saved, Refused, ListChanged };

// Under the lock: whether the file may be replaced with `saved`. The list on
// file may be replaced when it is the one opened here or the one the clerk
// agreed to replace; `now` is what it holds.
Verdict checkSaveable(RoomsContext& ctx, const std::vector<std::string>& saved,
                      const std::optional<std::vector<std::string>>& agreed, std::vector<std::string>& now) {
    now = readPropertyNames(ctx);
    closeAll(ctx);
    if (now != ctx.rooms.LoadedProperties && now != agreed) return Verdict::ListChanged;
    for (const std::string& name : now) {
        if (std::find(saved.begin(), saved.end(), name) != saved.end()) continue;
        if (const std::optional<std::string> room = roomWith(ctx, name)) {
            warnBox(ctx, "Can't delete property.  Assigned to Room #" + *room);
            return Verdict::Refused;
        }
    }
    closeAll(ctx);
    return Verdict::Saved;
}

}  // namespace

bool saveProperties(RoomsContext& ctx, const std::vector<std::string>& list) {
    // The names as the file keeps them: 20 characters each.
    std::vector<std::string> saved;
    for (const std::string& name : list) saved.push_back(padTo(name, 20));
    std::optional<std::vector<std::string>> agreed;
    for (;;) {
        Verdict verdict = Verdict::Refused;
        std::vector<std::string> now;
        underLock(ctx, DataLock::Mode::Exclusive, [&] {
            // The list replaces the file whole, or not at all.
            Transaction save(ctx);
            verdict = checkSaveable(ctx, saved, agreed, now);
            if (verdict != Verdict::Saved) return;
            ctx.store.IoOperationCode = kIoProperty;
            openFile(ctx, kPropertyOut);
            for (const std::string& name : saved) {
                ctx.store.IoOperationCode = kIoProperty;
                writeProperty(ctx, name);
            }
            save.commit();
            ctx.rooms.LoadedProperties = saved;
        });
        if (verdict != Verdict::ListChanged) return verdict == Verdict::Saved;
        // Asked with the lock given back; the list is read again after OK,
        // and replaced when it is still the one the clerk saw changed.
        if (!ctx.dialogs.message(kListChanged, "WARNING", true)) return false;
        agreed = now;
    }
}
