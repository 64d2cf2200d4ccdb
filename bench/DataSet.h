#pragma once
// Generated data files for the benchmark: every record file as full as the
// shape asks, and every link, count, chain position and schedule slot as
// the program itself would have written it.
#include <filesystem>
#include <string>

namespace bench {

// How big a data set is.
struct Shape {
    int records = 32767;         // records in each record file
    int personBookings = 10000;  // bookings of the one person with many
    int pastEvents = 20000;      // events dated before today, for the purge
};

// What the actions need to know about a generated set.
struct Landmarks {
    std::string today;  // the clock's date, mm-dd-yyyy
    int records = 0;
    long bytes = 0;       // of the five files together
    int usedRecords = 0;  // in BOOKING.DAT, EVENT.DAT and ROOMSCHD.DAT; the rest is free
    int pastEvents = 0;
    int distinctNames = 0;  // entries of the booking screen's name list

    // The only room with this property sits near the end of ROOMDSCR.DAT.
    std::string rareProperty;
    std::string rareRoomNo;
    std::string rareRoomSize;

    // An event in the rare room near the end of EVENT.DAT and ROOMSCHD.DAT.
    std::string eventDate;  // YYYYMMDD, after today
    std::string eventStart;
    std::string eventName;
    std::string eventInits;
    // A start time that is free in that room on that date for one hour.
    std::string freeStart;
    // Rooms booked on the event's date: what the survey of that day lists.
    int surveyRooms = 0;

    std::string personName;
    std::string personInits;
    int personBookings = 0;
};

// Writes BOOKING.DAT, EVENT.DAT, ROOMSCHD.DAT, ROOMDSCR.DAT and
// PROPARAY.DAT into `dir`, replacing what is there.
Landmarks generate(const std::filesystem::path& dir, const Shape& shape);

}  // namespace bench
