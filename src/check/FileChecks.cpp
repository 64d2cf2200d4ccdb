// What concerns a file as a whole: a file that others need and that is
// missing, a partial last record, a left-over journal and the copies a
// change leaves beside the files.
#include <string>

#include "check/Checks.h"
#include "check/JournalContents.h"
#include "snapshot/Missing.h"

namespace check {

namespace {

using snapshot::DataFile;
using snapshot::Kind;

// A record file that is missing while another file's records need it.
void checkMissing(Context& c) {
    for (const snapshot::MissingFile& missing :
         snapshot::missingFiles(c.source, snapshot::inUse(c.files, c.schedulesInUse)))
        c.report({missing.missing, 0, snapshot::describe(missing), Kind::MissingFile});
    if (!c.source.present(DataFile::Property)) {
        c.report({DataFile::Property, 0,
                  "the file is missing; the property, room and booking screens need it (an empty file will "
                  "do)",
                  Kind::MissingFile});
    }
}

}  // namespace

void checkFiles(Context& c) {
    checkMissing(c);
    for (const DataFile file : {DataFile::Booking, DataFile::Event, DataFile::Schedule, DataFile::Room}) {
        const std::uint64_t length = c.source.length(file);
        const std::uint64_t records = snapshot::recordLength(file);
        const std::uint64_t tail = length % records;
        if (tail == 0) continue;
        c.report({file, static_cast<int>(length / records + 1),
                  "partial record of " + std::to_string(tail) +
                      " bytes at the end of the file; the program does not read it",
                  Kind::PartialRecord});
    }
    for (const std::string& line : journalContents(c.source.journal(), c.source.journalState(), c.source.leftovers()))
        c.report({DataFile::Journal, 0, line, Kind::Journal});
    for (const std::string& name : c.source.leftovers()) {
        // Reported under the data file it was a copy of.
        DataFile of = DataFile::Journal;
        for (const DataFile file :
             {DataFile::Booking, DataFile::Event, DataFile::Schedule, DataFile::Room, DataFile::Property}) {
            const std::string data = snapshot::fileName(file);
            if (name.compare(0, data.find('.') + 1, data, 0, data.find('.') + 1) == 0) of = file;
        }
        c.report({of, 0, name + " is left beside it by a change that did not finish", Kind::LeftBeside});
    }
}

}  // namespace check
