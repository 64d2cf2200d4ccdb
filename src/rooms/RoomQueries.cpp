/*
 * Wraps the lookups of the room screens in the shared lock, one lock for each question. The
 * callbacks fill variables of the enclosing function or RoomsState, and the answer is returned
 * once the lock is given back.
 */
#include "rooms/RoomQueries.h"

#include "rooms/RoomFiles.h"
#include "rooms/RoomsState.h"
#include "store/Context.h"
#include "store/Locked.h"
#include "store/Scan.h"

std::optional<std::string> bookedDate(Context& ctx, const std::string& roomNo) {
    std::optional<std::string> booked;
    underLock(ctx, DataLock::Mode::Shared, [&] {
        std::string date;
        booked = roomBooked(ctx, roomNo, date) ? std::optional(date) : std::nullopt;
    });
    return booked;
}

std::optional<std::string> roomAssigned(Context& ctx, const std::string& property) {
    std::optional<std::string> room;
    underLock(ctx, DataLock::Mode::Shared, [&] { room = roomWith(ctx, property); });
    return room;
}

std::vector<std::string> openPropertyList(Context& ctx, RoomsState& rooms) {
    underLock(ctx, DataLock::Mode::Shared, [&] { rooms.loadedProperties = readPropertyNames(ctx); });
    return rooms.loadedProperties;
}

RoomOpened openEnteredRoom(Context& ctx, RoomsState& rooms) {
    RoomOpened opened;
    // The room and the property list are read under one lock, so that no save can come between
    // them and the two belong together.
    underLock(ctx, DataLock::Mode::Shared, [&] {
        const RoomLookup lookup = lookUpEnteredRoom(ctx, rooms);
        opened.room = rooms.roomFound ? std::optional(lookup.room) : std::nullopt;
        opened.properties = readPropertyNames(ctx);
    });
    return opened;
}
