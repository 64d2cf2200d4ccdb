#pragma once
// The five data files read whole into memory, straight from the disk and
// read-only: the store's channels would create a missing file. Used by the
// check and the export, which look at every record at once.
#include <array>
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "store/Records.h"

namespace snapshot {

enum class DataFile { Booking, Event, Schedule, Room, Property, Journal };

// The DOS name of a file: "BOOKING.DAT", ..., "TALVERO.JNL".
const char* fileName(DataFile file);

// The bytes of the files as they are on the disk ("" for a missing file).
struct FileBytes {
    std::string booking;
    std::string event;
    std::string schedule;
    std::string room;
    std::string property;
    platform::JournalState journal = platform::JournalState::None;
    // Names a commit stages beside the files (NAME.new, NAME.old), left.
    std::vector<std::string> leftovers;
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
    std::string propertyText;
    platform::JournalState journal = platform::JournalState::None;
    std::vector<std::string> leftovers;
};

Snapshot decode(const FileBytes& bytes);

// A file that exists but cannot be read.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the files of the data directory (names in any case); a missing
// file reads as empty. Writes and creates nothing. Throws ReadError.
Snapshot readSnapshot(const std::filesystem::path& dataDir);

}  // namespace snapshot
