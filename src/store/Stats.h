#pragma once
// The figures of the statistics screen: how many records or lines a data
// file holds and how many bytes they count for.
#include <cstdint>

struct Context;
struct DataFile;

struct FileFigures {
    std::int32_t records = 0;  // property lines for PROPARAY.DAT
    std::int32_t bytes = 0;    // sizes pass 32,767 with a hundred schedule records
};

// Free records count too: the count times the unit is the file's length. A
// missing PROPARAY.DAT does not open (skipped), and its first end-of-file
// test abandons the action.
FileFigures countFile(Context& ctx, const DataFile& file);
