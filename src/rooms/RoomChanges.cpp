#include "rooms/RoomChanges.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "rooms/RoomsState.h"
#include "store/Context.h"
#include "store/Locked.h"
#include "store/Numbers.h"
#include "store/Text.h"
#include "store/Transaction.h"

namespace {

// Whether a property the room has in the file is missing from `kept`.
bool dropsAProperty(const RoomDescriptionRecord& room, const std::vector<std::string>& kept) {
    for (int i = 1; i <= 5; ++i) {
        const std::string had = room.property(i).str();
        if (!isBlank(had) && std::find(kept.begin(), kept.end(), had) == kept.end()) return true;
    }
    return false;
}

RoomPlan refused(RoomChange::Outcome outcome, const RoomOnFile& read) { return {{outcome, read.bookedDate}, {}}; }

// Writes the plan of a change that passed its checks, in one transaction
// that puts back `restoreAbove`'s state when it is abandoned.
RoomChange applied(Context& ctx, const RoomPlan& plan, std::function<void()> restoreAbove = {}) {
    if (!plan.writes.writesNothing()) {
        Transaction change(ctx, std::move(restoreAbove));
        apply(plan.writes, change);
        change.commit();
    }
    return plan.change;
}

}  // namespace

RoomPlan planRoomSave(const RoomOnFile& read, const RoomRequest& entry) {
    const RoomLookup& lookup = read.lookup;
    const bool stored = lookup.found != 0;
    // A property taken off while the room was free: another clerk may have
    // booked it since.
    if (read.booked && stored && dropsAProperty(lookup.room, entry.properties))
        return refused(RoomChange::Outcome::PropertyBooked, read);
    const std::string oldSize = stored ? lookup.room.RoomSize.str() : std::string(20, ' ');
    if (read.booked && numericValue(oldSize) > numericValue(entry.size))
        return refused(RoomChange::Outcome::SizeBooked, read);

    // Saving where the number is stored now keeps room numbers unique.
    std::int16_t recordNo = lookup.found;
    if (recordNo == 0) recordNo = lookup.firstFree;
    if (recordNo == 0) {
        if (lookup.next > kMaxRecordNo) return refused(RoomChange::Outcome::FileFull, read);
        recordNo = static_cast<std::int16_t>(lookup.next);
    }
    RoomDescriptionRecord room;
    room.RoomNo = entry.roomNo;
    for (int i = 1; i <= 5; ++i) {
        room.property(i) = i <= static_cast<int>(entry.properties.size()) ? entry.properties[i - 1] : std::string();
    }
    room.RoomSize = entry.size;
    RoomPlan plan = refused(RoomChange::Outcome::Done, read);
    plan.writes.write(recordNo, room);
    return plan;
}

RoomPlan planRoomDeletion(const RoomOnFile& read) {
    if (read.booked) return refused(RoomChange::Outcome::RoomBooked, read);
    if (read.lookup.found == 0) return refused(RoomChange::Outcome::NotFound, read);
    RoomDescriptionRecord room;
    room.RoomNo = "";
    room.RoomSize = "";
    for (int i = 1; i <= 5; ++i) room.property(i) = "";
    RoomPlan plan = refused(RoomChange::Outcome::Done, read);
    plan.writes.write(read.lookup.found, room);
    return plan;
}

RoomChange saveRoom(Context& ctx, RoomsState& rooms, const std::vector<std::string>& properties,
                    const std::string& size) {
    RoomChange change;
    // What the save decides on is read under the lock it writes under.
    underLock(ctx, DataLock::Mode::Exclusive, [&] {
        RoomOnFile read;
        read.booked = roomBooked(ctx, rooms.enteredRoomNo, read.bookedDate);
        // The room is looked up again: the number may have been stored since
        // Next (saved twice), or its record freed and reused by another room.
        read.lookup = lookUpEnteredRoom(ctx, rooms);
        change = applied(ctx, planRoomSave(read, {rooms.enteredRoomNo, properties, size}), keptCopy(rooms));
    });
    return change;
}

RoomChange deleteRoom(Context& ctx, const std::string& roomNo) {
    RoomChange change;
    underLock(ctx, DataLock::Mode::Exclusive, [&] {
        RoomOnFile read;
        read.booked = roomBooked(ctx, roomNo, read.bookedDate);
        // A booked room is not looked up: it stays whatever the catalogue holds.
        if (!read.booked) read.lookup = lookUpRoom(ctx, roomNo);
        change = applied(ctx, planRoomDeletion(read));
    });
    return change;
}
