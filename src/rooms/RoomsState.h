#pragma once
#include <cstdint>
#include <string>

struct RoomsState {
    bool PropListChanged = false;
    bool PropScreenOpened = false;

    std::string EnteredRoomNo;  // upper case, 10 characters
    bool RoomFound = false;
    // The room's record; for a new room the record count + 1 (0 when the
    // file has no record number left).
    std::int16_t RoomRecNo = 0;
    std::string OldRoomSize;
    std::string SavedRoomSize;
    bool RoomScreenChanged = false;
    bool RoomScreenOpened = false;
};
