#pragma once
// The five data files read whole into memory, straight from the disk and
// read-only, for what wants every record at hand at once. Check and export
// read them record by record instead (snapshot/Source.h).
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/SafeOpen.h"
#include "store/Records.h"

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

// Record n of a file is element n - 1. A partial record at the end of a
// record file is not among them; its length is kept.
struct Snapshot {
    std::vector<BookingRecord> bookings;
    std::vector<EventRecord> events;
    std::vector<RoomScheduleRecord> schedules;
    std::vector<RoomDescriptionRecord> rooms;
    // Bytes after the last whole record, for BOOKING.DAT to ROOMDSCR.DAT.
    std::array<std::size_t, 4> partialTail{};
    // Which files exist, by DataFile from Booking to Property.
    std::array<bool, 5> present{};
    std::string propertyText;
    std::optional<std::string> journal;
    std::vector<std::string> leftovers;
    platform::JournalState journalState = platform::JournalState::None;
};

Snapshot decode(const FileBytes& bytes);

// A file that exists but cannot be read.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole file, or nullopt when it does not exist; `name` names it in a
// ReadError, as it does a file that is not a regular one or larger than
// `largest`.
std::optional<std::string> readIfThere(const std::filesystem::path& path, const std::string& name,
                                       std::uint64_t largest = platform::kLargestFile);

// Reads the files of the data directory (names in any case). Writes and
// creates nothing. Throws ReadError.
FileBytes readFiles(const std::filesystem::path& dataDir);
Snapshot readSnapshot(const std::filesystem::path& dataDir);

}  // namespace snapshot
