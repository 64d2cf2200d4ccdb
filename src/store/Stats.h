#pragma once
// The figures of the statistics screen: how many records or lines a data
// file holds and how many bytes they count for.
#include <cstdint>

struct Context;

struct FileFigures {
    std::int32_t records = 0;  // property lines for PROPARAY.DAT
    std::int32_t bytes = 0;    // sizes pass 32,767 with a hundred schedule records
};

struct DataFileFigures {
    FileFigures properties;  // PROPARAY.DAT
    FileFigures rooms;       // ROOMDSCR.DAT
    FileFigures bookings;    // BOOKING.DAT
    FileFigures events;      // EVENT.DAT
    FileFigures schedules;   // ROOMSCHD.DAT
    std::int32_t totalBytes = 0;
};

// The five files counted in the order above under the shared data lock,
// their files closed after. Free records count too: the count times the
// unit is the file's length. A missing PROPARAY.DAT does not open
// (skipped), and its first end-of-file test abandons the action.
DataFileFigures countDataFiles(Context& ctx);
