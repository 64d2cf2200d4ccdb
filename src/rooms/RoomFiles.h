#pragma once
// Scans of the files the room screens read: the property list, the room
// catalogue and the room schedules.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/Records.h"

struct App;

// Every name of PROPARAY.DAT in file order.
std::vector<std::string> readPropertyFile(App& app);

// Reads ROOMDSCR.DAT from record 1 to its end, handing each record number
// to `visit` while the room buffer holds the record, until `visit` returns
// false. Returns the number of records read.
int scanRooms(App& app, const std::function<bool(std::int16_t)>& visit);

struct RoomLookup {
    std::int16_t found = 0;      // record of the room, 0 when not stored
    std::int16_t firstFree = 0;  // lowest free record before the match, 0 when none
    int count = 0;               // records read (the whole file when not found)
};

// Reads ROOMDSCR.DAT from record 1 until the room (10 characters, exact) is
// found or the file ends. On a match the room buffer holds the record.
RoomLookup lookUpRoom(App& app, const std::string& roomNo);

// Whether ROOMSCHD.DAT holds a schedule record of the room, whatever its
// date; `bookedDate` gets the date of the first one.
bool roomBooked(App& app, const std::string& roomNo, std::string& bookedDate);

// ASCII letters to upper case; other bytes as they are.
std::string upperCase(std::string text);
