// What concerns a file as a whole: a file that others need and that is
// missing, a partial last record, a left-over journal and the copies a
// change leaves beside the files.
#include <string>

#include "check/Checks.h"
#include "check/JournalContents.h"

namespace check {

namespace {

using snapshot::DataFile;
using snapshot::Kind;

// Free records do not count: a file that holds nothing else needs no other file.
template <typename Record>
int inUse(const std::vector<Record>& records) {
    int n = 0;
    for (const Record& r : records) n += r.isFree() ? 0 : 1;
    return n;
}

// A record file that is missing while another file's records need it.
void checkMissing(Context& c) {
    const int bookings = inUse(c.s.bookings);
    const int events = inUse(c.s.events);
    const int schedules = inUse(c.s.schedules);
    // The `held` records in use in `holder` cannot do without the file `missing`.
    struct Need {
        DataFile missing;
        DataFile holder;
        int held;
    };
    // The order decides which holder is named: a missing room file is told with the events if
    // there are any, else with the schedules.
    const Need needs[] = {
        {DataFile::Booking, DataFile::Event, events},    {DataFile::Event, DataFile::Booking, bookings},
        {DataFile::Schedule, DataFile::Event, events},   {DataFile::Room, DataFile::Event, events},
        {DataFile::Room, DataFile::Schedule, schedules},
    };
    // Indexed by the missing file, so that one needed by two others is reported once.
    bool told[5] = {};
    for (const Need& need : needs) {
        const auto i = static_cast<std::size_t>(need.missing);
        if (c.s.present[i] || told[i] || need.held == 0) continue;
        told[i] = true;
        c.report({need.missing, 0,
                  "the file is missing, but " + std::string(snapshot::fileName(need.holder)) + " holds " +
                      std::to_string(need.held) + (need.held == 1 ? " record" : " records") + " in use",
                  Kind::MissingFile});
    }
    const auto property = static_cast<std::size_t>(DataFile::Property);
    // Asked for whatever the other files hold, so even an otherwise empty directory gets this
    // report.
    if (!c.s.present[property]) {
        c.report({DataFile::Property, 0,
                  "the file is missing; the property, room and booking screens need it (an empty file will "
                  "do)",
                  Kind::MissingFile});
    }
}

}  // namespace

void checkFiles(Context& c) {
    checkMissing(c);
    const DataFile files[] = {DataFile::Booking, DataFile::Event, DataFile::Schedule, DataFile::Room};
    // Runs in the same order as `files` and `partialTail`; one index serves all three.
    const std::size_t counts[] = {c.s.bookings.size(), c.s.events.size(), c.s.schedules.size(), c.s.rooms.size()};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t tail = c.s.partialTail[i];
        if (tail == 0) continue;
        // The partial record is numbered one past the last whole one: after 12 whole records it is
        // record 13.
        c.report({files[i], static_cast<int>(counts[i] + 1),
                  "partial record of " + std::to_string(tail) +
                      " bytes at the end of the file; the program does not read it",
                  Kind::PartialRecord});
    }
    // Each line becomes a finding of its own, with the same file, kind and record 0.
    for (const std::string& line : journalContents(c.s.journal, c.s.journalState, c.s.leftovers))
        c.report({DataFile::Journal, 0, line, Kind::Journal});
    for (const std::string& name : c.s.leftovers) {
        // Reported under the data file it was a copy of.
        DataFile of = DataFile::Journal;
        for (const DataFile file :
             {DataFile::Booking, DataFile::Event, DataFile::Schedule, DataFile::Room, DataFile::Property}) {
            const std::string data = snapshot::fileName(file);
            // Compares up to and including the dot: a name that begins with "BOOKING." goes with
            // BOOKING.DAT. The dot keeps out longer names with the same beginning; a name that
            // fits no data file stays with the journal.
            if (name.compare(0, data.find('.') + 1, data, 0, data.find('.') + 1) == 0) of = file;
        }
        c.report({of, 0, name + " is left beside it by a change that did not finish", Kind::LeftBeside});
    }
}

}  // namespace check
