#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct RoomsState {
    bool propertyListChanged = false;
    bool propertyScreenOpened = false;
    // The list as the file held it when the screen read or saved it last:
    // a save over a list that another clerk changed since asks first.
    std::vector<std::string> loadedProperties;

    std::string enteredRoomNo;  // upper case, 10 characters
    bool roomFound = false;
    // The room's record; for a new room the record count + 1 (0 when the
    // file has no record number left).
    std::int16_t roomRecordNo = 0;
    std::string oldRoomSize;
    std::string savedRoomSize;
    bool roomScreenChanged = false;
    bool roomScreenOpened = false;
};
