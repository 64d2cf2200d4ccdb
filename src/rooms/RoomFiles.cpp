/*
 * Answers questions about rooms by scanning the catalogue or the schedules record by record and
 * stopping at the first match. lookUpRoom also notes where a new room could go, and
 * lookUpEnteredRoom copies its result into RoomsState for the set-up screen. The lock is left to
 * callers such as saveRoom, which wrap these calls in underLock.
 */
#include "rooms/RoomFiles.h"

#include "rooms/RoomsState.h"
#include "store/Channels.h"
#include "store/Context.h"
#include "store/Scan.h"

RoomLookup lookUpRoom(Context& ctx, const std::string& roomNo) {
    RoomLookup result;
    const auto stop = scanRecords<RoomDescriptionRecord>(ctx, [&](int r, const RoomDescriptionRecord& room) {
        if (room.RoomNo.str() == roomNo) {
            result.found = static_cast<std::int16_t>(r);
            result.room = room;
            return false;
        }
        if (result.firstFree == 0 && room.isFree()) result.firstFree = static_cast<std::int16_t>(r);
        return true;
    });
    // A match at record 7 gives 8; a scan that ran past the end already stands on the number after
    // the last record.
    result.next = stop.pastEnd ? stop.recordNo : stop.recordNo + 1;
    return result;
}

RoomLookup lookUpEnteredRoom(Context& ctx, RoomsState& rooms) {
    const RoomLookup lookup = lookUpRoom(ctx, rooms.enteredRoomNo);
    rooms.roomFound = lookup.found != 0;
    if (rooms.roomFound) {
        rooms.roomRecordNo = lookup.found;
        rooms.oldRoomSize = lookup.room.RoomSize.str();
    } else {
        // Notes the end of the file even when firstFree is set, though planRoomSave takes the free
        // record first.
        rooms.roomRecordNo = lookup.next <= kMaxRecordNo ? static_cast<std::int16_t>(lookup.next) : 0;
        rooms.oldRoomSize = std::string(20, ' ');
    }
    return lookup;
}

bool roomBooked(Context& ctx, const std::string& roomNo, std::string& bookedDate) {
    bool booked = false;
    scanRecords<RoomScheduleRecord>(ctx, [&](int, const RoomScheduleRecord& schedule) {
        if (schedule.RoomNo.str() != roomNo) return true;
        // Written only on a match, so without a schedule the caller's text stays as it was.
        bookedDate = schedule.SchedDate.str();
        booked = true;
        return false;
    });
    return booked;
}

std::optional<std::string> roomWith(Context& ctx, const std::string& entry) {
    std::optional<std::string> usedBy;
    scanRecords<RoomDescriptionRecord>(ctx, [&](int, const RoomDescriptionRecord& room) {
        for (int i = 1; i <= 5; ++i) {
            if (room.property(i).str() == entry) {
                usedBy = room.RoomNo.str();
                return false;
            }
        }
        return true;
    });
    return usedBy;
}
