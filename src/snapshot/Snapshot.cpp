/*
 * Reads a file whole for the snapshot, turning a platform failure into a ReadError, and looks up
 * each file's name and record length.
 */
#include "snapshot/Snapshot.h"

#include "platform/Disk.h"
#include "platform/Journal.h"
#include "platform/Services.h"
#include "store/DataFiles.h"

namespace snapshot {

std::optional<std::string> readIfThere(const std::filesystem::path& path, const std::string& name,
                                       std::uint64_t largest) {
    try {
        bool found = false;
        std::string bytes = platform::readWholeFile(path, found, largest);
        // A file that is not there gives nullopt, which keeps it apart from an empty file's empty
        // string.
        if (!found) return std::nullopt;
        return bytes;
    } catch (const platform::Failure& f) {
        throw ReadError("cannot read " + name + ": " + f.what());
    }
}

const char* fileName(DataFile file) {
    // The five data files stand in the enum in the order of the store's table.
    if (file == DataFile::Journal) return platform::kJournalName;
    return ::kDataFiles[static_cast<std::size_t>(file)].name;
}

std::size_t recordLength(DataFile file) {
    // Answered before the table lookup, which covers the data files; 0 stands for no fixed record
    // length.
    if (file == DataFile::Journal) return 0;
    return static_cast<std::size_t>(::kDataFiles[static_cast<std::size_t>(file)].recordLength);
}

}  // namespace snapshot
