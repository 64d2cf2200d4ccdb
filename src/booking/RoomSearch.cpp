// The room search of the booking screen: FIND and FIND NEXT.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "booking/Booking.h"
#include "booking/BookingState.h"
#include "rooms/RoomFiles.h"
#include "store/Channels.h"
#include "store/Context.h"
#include "store/FixedText.h"
#include "store/Locked.h"
#include "store/Numbers.h"
#include "store/Scan.h"

namespace {

// Why a required seating cannot be searched for, or nullptr. Above 16 bits
// every larger room would pass as 32767 seats, and SAVE would then refuse
// the room found for ever.
const char* seatingRefusal(double wanted) {
    if (wanted < 1) return "Room size is required";
    if (wanted > std::numeric_limits<std::int16_t>::max()) return "Required seating is limited to 32767";
    return nullptr;
}

// The required properties as the room fields hold them: 20 characters,
// blank-padded or cut.
std::vector<FixedText<20>> requiredProps(const BookingEntry& entry) {
    std::vector<FixedText<20>> wanted;
    for (const std::string& property : entry.requiredProps) wanted.emplace_back(property);
    return wanted;
}

// Every required property equals one of the room's five (case counts).
// With none required every room passes.
bool hasRequiredProps(const std::vector<FixedText<20>>& wanted, const RoomDescriptionRecord& room) {
    for (const FixedText<20>& property : wanted) {
        bool found = false;
        for (int k = 1; k <= 5 && !found; ++k) found = room.property(k) == property;
        if (!found) return false;
    }
    return true;
}

// The room's seats as the search compares them.
std::int16_t seatsOf(const RoomDescriptionRecord& room) {
    return wholeValue(std::string_view(room.RoomSize.data(), room.RoomSize.size()));
}

// One pass of the search findRoom makes.
RoomSearchResult searchRoom(Context& ctx, BookingState& b, const BookingEntry& entry) {
    // The record read past the end is examined too: its size of 0 never
    // seats anyone, and an empty file still gets the seating check.
    const double wanted = wholeNumber(entry.seats);
    RoomSearchResult found;
    found.refusal = seatingRefusal(wanted);
    const auto seating = static_cast<std::int16_t>(found.refusal == nullptr ? wanted : 0);
    const std::vector<FixedText<20>> props = requiredProps(entry);
    bool refused = false;
    const int first = b.findNextMode ? b.lastFoundRec + 1 : 1;
    const auto stop = scanFrom<RoomDescriptionRecord>(ctx, first, [&](int, const RoomDescriptionRecord& room) {
        if (found.refusal != nullptr) {
            refused = true;
            return false;
        }
        bool match = hasRequiredProps(props, room);
        const std::int16_t roomSize = seatsOf(room);
        if (roomSize >= seating)
            b.foundRoomSize = roomSize;
        else
            match = false;
        if (!match) return true;
        b.eventRoomNo = room.RoomNo.str();
        b.foundRoomNo = room.RoomNo.str();
        found.matched = true;
        found.room = room;
        return false;
    });
    if (refused) return found;
    found.refusal = nullptr;
    b.lastFoundRec = stop.pastEnd ? 0 : static_cast<std::int16_t>(stop.recordNo);
    closeAll(ctx);
    return found;
}

}  // namespace

RoomSearchResult findRoom(Context& ctx, BookingState& b, const BookingEntry& entry) {
    RoomSearchResult found;
    underLock(ctx, DataLock::Mode::Shared, [&] {
        found = searchRoom(ctx, b, entry);
        if (found.refusal == nullptr && !found.matched && b.findNextMode) {
            // Nothing after the room last found: start over from the first room.
            b.findNextMode = false;
            found = searchRoom(ctx, b, entry);
        }
    });
    return found;
}

bool foundRoomStillFits(Context& ctx, BookingState& b, const BookingEntry& entry) {
    const std::string roomNo = padTo(b.foundRoomNo, 10);
    const std::vector<FixedText<20>> props = requiredProps(entry);
    const double wanted = wholeNumber(entry.seats);
    const RoomLookup lookup = lookUpRoom(ctx, roomNo);
    const RoomDescriptionRecord& room = lookup.room;
    const bool fits = lookup.found != 0 && seatsOf(room) >= wanted && hasRequiredProps(props, room);
    closeAll(ctx);
    return fits;
}
