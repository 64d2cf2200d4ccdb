// The room catalogue: each room number once.
#include <algorithm>
#include <string>
#include <utility>

#include "check/Checks.h"
#include "snapshot/Trim.h"

namespace check {

// The binary search needs the catalogue sorted by the same comparison of views, so it answers
// correctly only after checkRooms has run.
bool Context::inCatalogue(const FixedText<10>& room) const {
    return std::binary_search(catalogue.begin(), catalogue.end(), room,
                              [](const FixedText<10>& a, const FixedText<10>& b) { return a.view() < b.view(); });
}

void checkRooms(Context& c) {
    std::vector<std::pair<FixedText<10>, int>> rooms;
    c.source.forEachRecord(snapshot::DataFile::Room, [&](int r, std::string_view bytes) {
        const RoomDescriptionRecord room = RoomDescriptionRecord::decode(std::string(bytes));
        if (!room.isFree()) rooms.emplace_back(room.RoomNo, r);
    });
    // byKey sorts the rooms and calls the first function once per number, so the catalogue comes
    // out sorted and without repeats. Later records of a number are reported with the lowest
    // record that holds it.
    byKey(
        rooms, [&](const FixedText<10>& number, int) { c.catalogue.push_back(number); },
        [&](const FixedText<10>& number, int r, int first) {
            c.report({snapshot::DataFile::Room, r,
                      "room " + snapshot::trimmed(number.view()) + " is stored again (first in record " +
                          std::to_string(first) + ")",
                      snapshot::Kind::StoredTwice});
        });
}

}  // namespace check
