#pragma once
// The lookups the room screens make in the room catalogue and the room
// schedules.
#include <cstdint>
#include <string>

struct App;

struct RoomLookup {
    std::int16_t found = 0;      // record of the room, 0 when not stored
    std::int16_t firstFree = 0;  // lowest free record before the match, 0 when none
    // The record after the last one read: where a new room goes when no
    // record is free (above kMaxRecordNo when no number is left).
    int next = 0;
};

// Reads ROOMDSCR.DAT from record 1 until the room (10 characters, exact) is
// found or the file ends. On a match the room buffer holds the record.
RoomLookup lookUpRoom(App& app, const std::string& roomNo);

// Whether ROOMSCHD.DAT holds a schedule record of the room, whatever its
// date; `bookedDate` gets the date of the first one.
bool roomBooked(App& app, const std::string& roomNo, std::string& bookedDate);
