#include "rooms/RoomChanges.h"

#include <algorithm>

#include "rooms/RoomFiles.h"
#include "rooms/RoomsState.h"
#include "store/Channels.h"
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

}  // namespace

RoomChange saveRoom(Context& ctx, RoomsState& rooms, const std::vector<std::string>& properties,
                    const std::string& size) {
    RoomChange change;
    // What the save decides on is read under the lock it writes under.
    underLock(ctx, DataLock::Mode::Exclusive, [&] {
        change = {};
        const bool booked = roomBooked(ctx, rooms.EnteredRoomNo, change.bookedDate);

        // The room is looked up again: the number may have been stored since
        // Next (saved twice), or its record freed and reused by another room.
        // Saving where the number is stored now keeps room numbers unique.
        const RoomLookup lookup = lookUpEnteredRoom(ctx, rooms);

        // A property taken off while the room was free: another clerk may have
        // booked it since.
        if (booked && rooms.RoomFound && dropsAProperty(ctx.store.room, properties)) {
            change.outcome = RoomChange::Outcome::PropertyBooked;
            return;
        }
        if (booked && numericValue(rooms.OldRoomSize) > numericValue(size)) {
            change.outcome = RoomChange::Outcome::SizeBooked;
            return;
        }

        std::int16_t recordNo = lookup.found;
        if (recordNo == 0) recordNo = lookup.firstFree;
        if (recordNo == 0) {
            if (lookup.next > kMaxRecordNo) {
                change.outcome = RoomChange::Outcome::FileFull;
                return;
            }
            recordNo = static_cast<std::int16_t>(lookup.next);
        }

        RoomDescriptionRecord& room = ctx.store.room;
        room.RoomNo = rooms.EnteredRoomNo;
        for (int i = 1; i <= 5; ++i) {
            room.property(i) = i <= static_cast<int>(properties.size()) ? properties[i - 1] : std::string();
        }
        room.RoomSize = size;
        Transaction save(ctx, keptCopy(rooms));
        writeRecordAt(ctx, kRoomOut, recordNo);
        save.commit();
    });
    return change;
}

RoomChange deleteRoom(Context& ctx, const std::string& roomNo) {
    RoomChange change;
    underLock(ctx, DataLock::Mode::Exclusive, [&] {
        change = {};
        if (roomBooked(ctx, roomNo, change.bookedDate)) {
            change.outcome = RoomChange::Outcome::RoomBooked;
            return;
        }
        const RoomLookup lookup = lookUpRoom(ctx, roomNo);
        if (lookup.found == 0) {
            change.outcome = RoomChange::Outcome::NotFound;
            return;
        }

        RoomDescriptionRecord& room = ctx.store.room;
        room.RoomNo = "";
        room.RoomSize = "";
        for (int i = 1; i <= 5; ++i) room.property(i) = "";
        Transaction deletion(ctx);
        writeRecordAt(ctx, kRoomOut, lookup.found);
        deletion.commit();
    });
    return change;
}
