// Partial last records and a left-over journal.
#include <string>

#include "check/Checks.h"

namespace check {

namespace {

// What the next start makes of the journal, where it is a problem: a
// finished commit, or an empty journal, is none.
const char* journalProblem(platform::JournalState state) {
    using platform::JournalState;
    switch (state) {
    case JournalState::None:
    case JournalState::Finished: return nullptr;
    case JournalState::Torn:
    case JournalState::Hot: return "a journal is left over from a change that did not finish";
    case JournalState::Foreign:
        return "the journal names files that are not this program's; it is not used, and nothing will be changed";
    case JournalState::DriveAway:
        return "the journal names a drive folder that is not where it was; it is kept until the drive is back";
    case JournalState::NotRegular: return "TALVERO.JNL is not a regular file; it is not used";
    }
    return nullptr;
}

}  // namespace

void checkFiles(Context& c) {
    using snapshot::DataFile;
    const DataFile files[] = {DataFile::Booking, DataFile::Event, DataFile::Schedule, DataFile::Room};
    const std::size_t counts[] = {c.s.bookings.size(), c.s.events.size(), c.s.schedules.size(),
                                  c.s.rooms.size()};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t tail = c.s.partialTail[i];
        if (tail == 0) continue;
        c.report({files[i], static_cast<int>(counts[i] + 1),
                  "partial record of " + std::to_string(tail) +
                      " bytes at the end of the file; the program does not read it"});
    }
    if (const char* problem = journalProblem(c.s.journal)) c.report({DataFile::Journal, 0, problem});
    for (const std::string& name : c.s.leftovers) {
        // Reported under the data file it was a copy of.
        DataFile of = DataFile::Journal;
        for (const DataFile file : {DataFile::Booking, DataFile::Event, DataFile::Schedule, DataFile::Room,
                                    DataFile::Property}) {
            const std::string data = snapshot::fileName(file);
            if (name.compare(0, data.find('.') + 1, data, 0, data.find('.') + 1) == 0) of = file;
        }
        c.report({of, 0, name + " is left beside it by a change that did not finish"});
    }
}

}  // namespace check
