/*
 * Finds missing files that other files' records depend on, by running a table of needs against the
 * counts of records in use, and words each finding.
 */
#include "snapshot/Missing.h"

#include <algorithm>

namespace snapshot {

namespace {

template <typename Record>
int countInUse(const std::vector<Record>& records) {
    return static_cast<int>(std::count_if(records.begin(), records.end(), [](const Record& r) { return !r.isFree(); }));
}

}  // namespace

InUse inUse(const BookingFiles& files, int schedules) {
    return {countInUse(files.bookings), countInUse(files.events), schedules};
}

std::vector<MissingFile> missingFiles(const Source& source, const InUse& inUse) {
    // The order decides which holder is named: with the room file gone and 3 events and 2
    // schedules in use, only the event row is reported.
    const MissingFile needs[] = {
        {DataFile::Booking, DataFile::Event, inUse.events},    {DataFile::Event, DataFile::Booking, inUse.bookings},
        {DataFile::Schedule, DataFile::Event, inUse.events},   {DataFile::Room, DataFile::Event, inUse.events},
        {DataFile::Room, DataFile::Schedule, inUse.schedules},
    };
    std::vector<MissingFile> out;
    bool told[5] = {};
    for (const MissingFile& need : needs) {
        const auto i = static_cast<std::size_t>(need.missing);
        // A holder without records in use needs nothing, so a set with no records in use reports
        // no missing file.
        if (source.present(need.missing) || told[i] || need.held == 0) continue;
        told[i] = true;
        out.push_back(need);
    }
    return out;
}

std::string describe(const MissingFile& missing) {
    return "the file is missing, but " + std::string(fileName(missing.holder)) + " holds " +
           std::to_string(missing.held) + (missing.held == 1 ? " record" : " records") + " in use";
}

}  // namespace snapshot
