#pragma once
// The data files as check and export name them, and their bytes as held in
// memory (a test's files; snapshot/Source.h reads them from the disk).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/JournalRecovery.h"
#include "platform/SafeOpen.h"

namespace snapshot {

// The five data files in the order of the store's kDataFiles, then the journal.
enum class DataFile { Booking, Event, Schedule, Room, Property, Journal };

// The DOS name of a file: "BOOKING.DAT", ..., "TALVERO.JNL".
const char* fileName(DataFile file);
// The length of a record file's records; 0 for the property list and the
// journal.
std::size_t recordLength(DataFile file);

// The bytes of the files as they are on the disk (nullopt for a missing file).
struct FileBytes {
    std::optional<std::string> booking;
    std::optional<std::string> event;
    std::optional<std::string> schedule;
    std::optional<std::string> room;
    std::optional<std::string> property;
    std::optional<std::string> journal;  // the bytes of a journal left behind
    // Names a commit stages beside the files (NAME.new, NAME.old), left.
    std::vector<std::string> leftovers;
    // What the next start makes of the journal.
    platform::JournalState journalState = platform::JournalState::None;
};

// A file that exists but cannot be read.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole file, or nullopt when it does not exist; `name` names it in a
// ReadError, as it does a file that is not a regular one or larger than
// `largest`.
std::optional<std::string> readIfThere(const std::filesystem::path& path, const std::string& name,
                                       std::uint64_t largest = platform::kLargestFile);

}  // namespace snapshot
