/*
 * Maps a data file's name to its record length through one table, and reads a directory's plain
 * files into memory as a map from name to bytes.
 */
#include "support/DataFiles.h"

#include <fstream>
#include <iterator>

#include "store/Records.h"

namespace fuzz {

const std::array<DataFile, 5> kDataFiles = {{
    {"BOOKING.DAT", kBookingRecordLength},
    {"EVENT.DAT", kEventRecordLength},
    {"ROOMSCHD.DAT", kScheduleRecordLength},
    {"ROOMDSCR.DAT", kRoomRecordLength},
    {"PROPARAY.DAT", 0},
}};

int recordLengthOf(const std::string& fileName) {
    // Only what precedes the first dot is compared, so BOOKING.TMP gives "BOOKING" and gets
    // kBookingRecordLength; case must match.
    const std::string base = fileName.substr(0, fileName.find('.'));
    for (const DataFile& file : kDataFiles) {
        const std::string name = file.name;
        if (name.substr(0, name.find('.')) == base) return file.recordLength;
    }
    return 0;
}

Snapshot snapshot(const std::filesystem::path& dir) {
    Snapshot files;
    // Not recursive: a subdirectory is skipped with its contents.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

}  // namespace fuzz
