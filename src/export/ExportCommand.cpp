#include <system_error>

#include "export/Board.h"
#include "export/Csv.h"
#include "export/Export.h"
#include "export/Feeds.h"
#include "export/Ics.h"
#include "export/Selection.h"
#include "platform/Cp437.h"
#include "platform/Services.h"
#include "snapshot/DataDir.h"
#include "snapshot/Rollback.h"
#include "snapshot/Trim.h"

namespace exporter {

namespace {

std::vector<std::string> catalogue(const snapshot::Snapshot& s) {
    std::vector<std::string> rooms;
    for (const RoomDescriptionRecord& room : s.rooms) {
        if (!room.isFree()) rooms.push_back(platform::cp437ToUtf8(snapshot::trimmed(room.RoomNo.str())));
    }
    return rooms;
}

}  // namespace

int runExport(const Options& options, const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (options.feeds && !std::filesystem::is_directory(*options.feeds, ec)) {
        err << "talvero: the feed directory " << options.feeds->string() << " does not exist\n";
        return kFailed;
    }
    auto bytes = snapshot::readDataDir(dataDir, err);
    if (!bytes) return kFailed;
    try {
        if (snapshot::rollBackInMemory(*bytes, dataDir)) {
            err << "talvero: TALVERO.JNL holds a change that did not finish; the export shows the files as "
                   "they were before it (nothing is written: the next start of the screens puts them back)\n";
        }
    } catch (const snapshot::ReadError& e) {
        err << "talvero: " << e.what() << '\n';
        return kFailed;
    }
    const snapshot::Snapshot s = snapshot::decode(*bytes);
    bool leftOut = false;
    const auto entries = selectEvents(s, options.filter, [&](int record, const std::string& why) {
        err << "talvero: EVENT.DAT record " << record << " is left out: " << why << " (talvero check tells more)\n";
        leftOut = true;
    });
    if (options.feeds) {
        try {
            writeFeeds(entries, catalogue(s), *options.feeds);
            writeBoard(boardOf(s.rooms, options, dataDir), entries, *options.feeds);
        } catch (const platform::Failure& f) {
            err << "talvero: the feeds could not be written: " << f.what() << '\n';
            return kFailed;
        }
    } else {
        out << (options.format == Format::Csv ? toCsv(entries, options.raw) : toIcs(entries));
    }
    return leftOut ? kEventsLeftOut : kExported;
}

}  // namespace exporter
