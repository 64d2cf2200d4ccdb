#pragma once
// Saving and deleting a room of the catalogue, each one transaction under
// the exclusive lock, with the checks that must see the files as they are
// written: a booked room may not shrink, lose a property or go.
#include <string>
#include <vector>

#include "rooms/RoomFiles.h"
#include "store/WritePlan.h"

struct Context;
struct RoomsState;

struct RoomChange {
    enum class Outcome {
        Done,
        PropertyBooked,  // a property taken off a room booked meanwhile
        SizeBooked,      // a booked room made smaller
        FileFull,        // no record number left for a new room
        RoomBooked,      // a booked room deleted
        NotFound,        // the room to delete is not in the catalogue
    };
    Outcome outcome = Outcome::Done;
    std::string bookedDate;  // of the first schedule of the room, when booked
};

// What a room change reads under its lock before it decides.
struct RoomOnFile {
    bool booked = false;     // the room has a schedule record
    std::string bookedDate;  // the date of its first one
    RoomLookup lookup;       // where the room is stored, or where a new one goes
};

// A room as the set-up screen saves it: its number (10 characters), at
// most five properties in order, and its size (20 characters).
struct RoomRequest {
    std::string roomNo;
    std::vector<std::string> properties;
    std::string size;
};

// What a room change writes, and what it tells the screen.
struct RoomPlan {
    RoomChange change;
    WritePlan writes;
};
RoomPlan planRoomSave(const RoomOnFile& read, const RoomRequest& entry);
RoomPlan planRoomDeletion(const RoomOnFile& read);

// Stores room enteredRoomNo with `properties` (at most five, in order) and
// `size` (20 characters). The room is looked up again first: roomFound,
// roomRecordNo and oldRoomSize tell where it stands now.
RoomChange saveRoom(Context& ctx, RoomsState& rooms, const std::vector<std::string>& properties,
                    const std::string& size);
// Frees the record of room `roomNo` (10 characters).
RoomChange deleteRoom(Context& ctx, const std::string& roomNo);
