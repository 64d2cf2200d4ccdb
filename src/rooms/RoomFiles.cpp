#include "rooms/RoomFiles.h"

#include "App.h"
#include "store/Channels.h"
#include "store/Scan.h"

RoomLookup lookUpRoom(App& app, const std::string& roomNo) {
    RoomLookup result;
    const ScanStop stop = scanRecords(app, kRoomIn, [&](int r) {
        const auto& room = app.store.room;
        if (room.RoomNo.str() == roomNo) {
            result.found = static_cast<std::int16_t>(r);
            return false;
        }
        if (result.firstFree == 0 && room.isFree()) result.firstFree = static_cast<std::int16_t>(r);
        return true;
    });
    result.next = stop.pastEnd ? stop.recordNo : stop.recordNo + 1;
    return result;
}

bool roomBooked(App& app, const std::string& roomNo, std::string& bookedDate) {
    bool booked = false;
    scanRecords(app, kScheduleIn, [&](int) {
        if (app.store.schedule.RoomNo.str() != roomNo) return true;
        bookedDate = app.store.schedule.SchedDate.str();
        booked = true;
        return false;
    });
    return booked;
}
