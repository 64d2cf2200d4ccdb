#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct RoomsState {
    bool PropListChanged = false;
    bool PropScreenOpened = false;
    // The list as the file held it when the screen read or saved it last:
    // a save over a list that another clerk changed since asks first.
    std::vector<std::string> LoadedProperties;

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
