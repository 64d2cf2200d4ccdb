#include <ctime>

#include "export/Csv.h"
#include "export/Export.h"
#include "export/Ics.h"
#include "export/Selection.h"
#include "snapshot/Snapshot.h"

namespace exporter {

namespace {

// Now in UTC as DTSTAMP wants it.
std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

int runExport(const Options& options, const std::filesystem::path& dataDir, std::ostream& out,
              std::ostream& err) {
    snapshot::Snapshot s;
    try {
        s = snapshot::readSnapshot(dataDir);
    } catch (const snapshot::ReadError& e) {
        err << "talvero: " << e.what() << '\n';
        return 2;
    }
    const auto entries = selectEvents(s, options.filter, [&err](int record) {
        err << "talvero: EVENT.DAT record " << record
            << " is left out: its date or times are not valid (talvero check tells more)\n";
    });
    out << (options.format == Format::Csv ? toCsv(entries) : toIcs(entries, utcStamp()));
    return 0;
}

}  // namespace exporter
