// The room catalogue: each room number once.
#include <map>
#include <string>

#include "check/Checks.h"
#include "snapshot/Trim.h"

namespace check {

// Fills c.catalogue, which checkSchedules looks rooms up in, so this has to run before it.
void checkRooms(Context& c) {
    std::map<std::string, int> firstRecord;
    for (std::size_t i = 0; i < c.s.rooms.size(); ++i) {
        const RoomDescriptionRecord& room = c.s.rooms[i];
        if (room.isFree()) continue;
        const int r = static_cast<int>(i + 1);
        // emplace leaves an existing entry alone, so a third copy of a room is still told as first
        // stored in the earliest record.
        const auto [at, added] = firstRecord.emplace(room.RoomNo.str(), r);
        if (!added) {
            c.report({snapshot::DataFile::Room, r,
                      "room " + snapshot::trimmed(room.RoomNo.str()) + " is stored again (first in record " +
                          std::to_string(at->second) + ")",
                      snapshot::Kind::StoredTwice});
        }
        // The number goes in untrimmed, the same form checkSchedules searches for.
        c.catalogue.insert(room.RoomNo.str());
    }
}

}  // namespace check
