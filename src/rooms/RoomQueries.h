#pragma once
// What the room screens ask of the files, each read under the shared lock
// with the files closed after.
#include <optional>
#include <string>
#include <vector>

#include "store/Records.h"

struct Context;
struct RoomsState;

// The date of the first schedule of room `roomNo` (10 characters), when the
// room is booked.
std::optional<std::string> bookedDate(Context& ctx, const std::string& roomNo);
// The number of the first room that has the property, if any.
std::optional<std::string> roomAssigned(Context& ctx, const std::string& property);

// The property list as the file holds it, now the list opened here
// (loadedProperties).
std::vector<std::string> openPropertyList(Context& ctx, RoomsState& rooms);

// Room enteredRoomNo as the set-up screen opens it: looked up (roomFound,
// roomRecordNo, oldRoomSize noted), with the property list to pick from.
struct RoomOpened {
    std::optional<RoomDescriptionRecord> room;  // nullopt for a new room
    std::vector<std::string> properties;
};
RoomOpened openEnteredRoom(Context& ctx, RoomsState& rooms);
