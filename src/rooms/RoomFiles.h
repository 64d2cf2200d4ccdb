#pragma once
// The lookups the room screens make in the room catalogue and the room
// schedules.
#include <cstdint>
#include <optional>
#include <string>

#include "store/Records.h"

struct Context;
struct RoomsState;

struct RoomLookup {
    std::int16_t found = 0;      // record of the room, 0 when not stored
    std::int16_t firstFree = 0;  // lowest free record before the match, 0 when none
    // The record after the last one read: where a new room goes when no
    // record is free (above kMaxRecordNo when no number is left).
    int next = 0;
    RoomDescriptionRecord room;  // the room's record, when stored
};

// Reads ROOMDSCR.DAT from record 1 until the room (10 characters, exact) is
// found or the file ends.
RoomLookup lookUpRoom(Context& ctx, const std::string& roomNo);

// Looks up enteredRoomNo and notes where it stands: roomFound, roomRecordNo
// (for a new room the record after the last one, 0 when no number is left)
// and oldRoomSize (blank for a new room).
RoomLookup lookUpEnteredRoom(Context& ctx, RoomsState& rooms);

// Whether ROOMSCHD.DAT holds a schedule record of the room, whatever its
// date; `bookedDate` gets the date of the first one.
bool roomBooked(Context& ctx, const std::string& roomNo, std::string& bookedDate);

// The number of the first room that has the property, if any.
std::optional<std::string> roomWith(Context& ctx, const std::string& entry);
