// The room catalogue: every room in the order of its number, on screen and
// on paper.
#include "rooms/RoomReport.h"

#include <algorithm>
#include <vector>

#include "rooms/RoomsState.h"
#include "store/Channels.h"
#include "store/Context.h"
#include "store/Locked.h"
#include "store/Numbers.h"
#include "store/Print.h"
#include "store/Scan.h"
#include "store/Text.h"

namespace {

// The lines of one room: number, size cut to 5 and two properties, then
// the remaining properties two to a line, then two empty lines.
std::string roomLines(const RoomDescriptionRecord& room) {
    const std::string indent(21, ' ');
    std::string text = "| # " +
                       inReport(room.RoomNo.str() + "| " + room.RoomSize.str().substr(0, 5) + "|" +
                                room.Property1.str() + "|" + room.Property2.str()) +
                       kCrLf;
    if (!room.Property3.isBlank()) {
        text += indent + "|" + inReport(room.Property3.str() + "|" + room.Property4.str()) + kCrLf;
    }
    if (!room.Property5.isBlank()) text += indent + "|" + inReport(room.Property5.str()) + "|" + kCrLf;
    return text + kCrLf + kCrLf;
}

}  // namespace

std::string roomCatalogue(Context& ctx) {
    // Free records are kept for now: they sort as 0, like every number that
    // does not start with a digit, and are skipped when listed.
    struct Entry {
        RoomDescriptionRecord room;
        double number;  // the sort key, read once
    };
    std::vector<Entry> rooms;
    underLock(ctx, DataLock::Mode::Shared, [&] {
        rooms.clear();
        scanRecords(ctx, kRoomIn, [&](int) {
            rooms.push_back({ctx.store.room, numericValue(ctx.store.room.RoomNo.str())});
            return true;
        });
    });
    // Stable, so rooms of equal value keep their file order.
    std::stable_sort(rooms.begin(), rooms.end(), [](const Entry& a, const Entry& b) { return a.number < b.number; });

    std::string text;
    for (const Entry& entry : rooms) {
        if (!entry.room.RoomNo.isBlank()) text += roomLines(entry.room);
    }
    return text;
}

std::string roomCatalogueHeading(const std::string& spelledToday) {
    std::string heading = std::string(17, ' ') + "R O O M   D E S C R I P T I O N   R E P O R T" + kCrLf + kCrLf;
    heading += std::string(30, ' ') + spelledToday + kCrLf;
    heading += std::string(kCrLf) + kCrLf + kCrLf;
    heading += "   ROOM         SIZE                 PROPERTIES                             ";
    return heading + kCrLf;
}
