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

const std::string kIndent(21, ' ');

// The lines of one room: number, size cut to 5 and two properties, then
// the remaining properties two to a line, then two empty lines.
void appendRoomLines(std::string& text, const RoomDescriptionRecord& room) {
    appendReportLine(text, {"| # ", room.RoomNo.view(), "| ", room.RoomSize.view().substr(0, 5), "|",
                            room.Property1.view(), "|", room.Property2.view()});
    if (!room.Property3.isBlank()) {
        appendReportLine(text, {kIndent, "|", room.Property3.view(), "|", room.Property4.view()});
    }
    if (!room.Property5.isBlank()) appendReportLine(text, {kIndent, "|", room.Property5.view(), "|"});
    text += "\r\n\r\n";
}

}  // namespace

std::string roomCatalogue(Context& ctx) {
    std::vector<RoomDescriptionRecord> rooms;
    underLock(ctx, DataLock::Mode::Shared, [&] { rooms = readAllRecords<RoomDescriptionRecord>(ctx); });
    // The rooms in the order of their numbers' values, equal values in file
    // order: the sort moves small pairs, not whole records. Free records
    // are left out rather than sorted, as they would be skipped when listed.
    std::vector<std::pair<double, std::size_t>> order;
    order.reserve(rooms.size());
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (!rooms[i].RoomNo.isBlank()) order.emplace_back(numericValue(rooms[i].RoomNo.view()), i);
    }
    std::sort(order.begin(), order.end());

    std::string text;
    // A room takes one line and two empty ones, most rooms no more.
    text.reserve(rooms.size() * 80);
    for (const auto& [number, i] : order) appendRoomLines(text, rooms[i]);
    return text;
}

std::string roomCatalogueHeading(const std::string& spelledToday) {
    std::string heading = std::string(17, ' ') + "R O O M   D E S C R I P T I O N   R E P O R T" + kCrLf + kCrLf;
    heading += std::string(30, ' ') + spelledToday + kCrLf;
    heading += std::string(kCrLf) + kCrLf + kCrLf;
    heading += "   ROOM         SIZE                 PROPERTIES                             ";
    return heading + kCrLf;
}
