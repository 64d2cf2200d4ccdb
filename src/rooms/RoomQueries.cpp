#include "rooms/RoomQueries.h"

#include "rooms/RoomFiles.h"
#include "rooms/RoomsState.h"
#include "store/Locked.h"
#include "store/OpenFiles.h"

std::optional<std::string> bookedDate(RoomsContext& ctx, const std::string& roomNo) {
    std::optional<std::string> booked;
    underLock(ctx, DataLock::Mode::Shared, [&] {
        std::string date;
        booked = roomBooked(ctx, roomNo, date) ? std::optional(date) : std::nullopt;
        closeAll(ctx);
    });
    return booked;
}

std::optional<std::string> roomAssigned(RoomsContext& ctx, const std::string& property) {
    std::optional<std::string> room;
    underLock(ctx, DataLock::Mode::Shared, [&] {
        room = roomWith(ctx, property);
        closeAll(ctx);
    });
    return room;
}
