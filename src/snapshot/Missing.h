#pragma once
// A record file that is missing while the records of another need it: a
// damaged set, not an empty one.
#include <string>
#include <vector>

#include "snapshot/Chains.h"
#include "snapshot/Source.h"

namespace snapshot {

// Records in use, counted as the files were read.
struct InUse {
    int bookings = 0;
    int events = 0;
    int schedules = 0;
};
// Those of BOOKING.DAT and EVENT.DAT, and `schedules` counted as
// ROOMSCHD.DAT passed.
InUse inUse(const BookingFiles& files, int schedules);

struct MissingFile {
    DataFile missing;
    DataFile holder;  // the first file found to need it
    int held;         // its records in use
};

// Each missing file once, with the first file that needs it.
std::vector<MissingFile> missingFiles(const Source& source, const InUse& inUse);

// "the file is missing, but EVENT.DAT holds 3 records in use"
std::string describe(const MissingFile& missing);

}  // namespace snapshot
