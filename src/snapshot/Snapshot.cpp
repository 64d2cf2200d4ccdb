#include "snapshot/Snapshot.h"

#include <optional>

#include "platform/Disk.h"
#include "platform/FileSystem.h"
#include "platform/Journal.h"
#include "snapshot/Source.h"
#include "store/DataFiles.h"

namespace snapshot {

namespace {

template <typename Record>
std::vector<Record> records(const std::string& bytes, std::size_t length, std::size_t& tail) {
    std::vector<Record> out;
    out.reserve(bytes.size() / length);
    std::size_t at = 0;
    for (; at + length <= bytes.size(); at += length) out.push_back(Record::decode(bytes.substr(at, length)));
    tail = bytes.size() - at;
    return out;
}

}  // namespace

std::optional<std::string> readIfThere(const std::filesystem::path& path, const std::string& name,
                                       std::uint64_t largest) {
    try {
        bool found = false;
        std::string bytes = platform::readWholeFile(path, found, largest);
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
    if (file == DataFile::Journal) return 0;
    return static_cast<std::size_t>(::kDataFiles[static_cast<std::size_t>(file)].recordLength);
}

Snapshot decode(const FileBytes& bytes) {
    Snapshot s;
    s.bookings = records<BookingRecord>(bytes.booking.value_or(""), kBookingRecordLength, s.partialTail[0]);
    s.events = records<EventRecord>(bytes.event.value_or(""), kEventRecordLength, s.partialTail[1]);
    s.schedules = records<RoomScheduleRecord>(bytes.schedule.value_or(""), kScheduleRecordLength, s.partialTail[2]);
    s.rooms = records<RoomDescriptionRecord>(bytes.room.value_or(""), kRoomRecordLength, s.partialTail[3]);
    s.present = {bytes.booking.has_value(), bytes.event.has_value(), bytes.schedule.has_value(), bytes.room.has_value(),
                 bytes.property.has_value()};
    s.propertyText = bytes.property.value_or("");
    s.journal = bytes.journal;
    s.leftovers = bytes.leftovers;
    s.journalState = bytes.journalState;
    return s;
}

FileBytes readFiles(const std::filesystem::path& dataDir) {
    const Source source = Source::ofDirectory(dataDir);
    auto read = [&](DataFile file) -> std::optional<std::string> {
        if (!source.present(file)) return std::nullopt;
        return source.whole(file);
    };
    FileBytes bytes;
    bytes.booking = read(DataFile::Booking);
    bytes.event = read(DataFile::Event);
    bytes.schedule = read(DataFile::Schedule);
    bytes.room = read(DataFile::Room);
    bytes.property = read(DataFile::Property);
    bytes.journal = source.journal();
    bytes.leftovers = source.leftovers();
    bytes.journalState = source.journalState();
    return bytes;
}

Snapshot readSnapshot(const std::filesystem::path& dataDir) { return decode(readFiles(dataDir)); }

}  // namespace snapshot
