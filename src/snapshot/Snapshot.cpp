#include "snapshot/Snapshot.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/Disk.h"
#include "platform/Faults.h"
#include "platform/FileSystem.h"
#include "platform/Journal.h"
#include "store/DataFiles.h"
#include "store/DataSet.h"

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

bool holdsNoDataFiles(const FileBytes& bytes) {
    const std::array<const std::optional<std::string>*, 4> recordFiles{&bytes.booking, &bytes.event, &bytes.schedule,
                                                                       &bytes.room};
    const bool anyRecords = std::any_of(recordFiles.begin(), recordFiles.end(),
                                        [](const auto* file) { return file->has_value() && !(*file)->empty(); });
    return dataSetStateFrom(bytes.property.has_value(), anyRecords) == DataSetState::New;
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
    platform::Faults noFaults;
    const platform::FileSystem files(dataDir, noFaults);
    auto read = [&](DataFile file) {
        const char* name = fileName(file);
        try {
            return readIfThere(files.resolve(name), name);
        } catch (const platform::Failure& f) {
            throw ReadError(std::string("cannot read ") + name + ": " + f.what());
        }
    };
    FileBytes bytes;
    bytes.booking = read(DataFile::Booking);
    bytes.event = read(DataFile::Event);
    bytes.schedule = read(DataFile::Schedule);
    bytes.room = read(DataFile::Room);
    bytes.property = read(DataFile::Property);
    try {
        bytes.journalState = files.journalState();
        // A journal that is not a regular file is told as such, never read.
        if (bytes.journalState != platform::JournalState::NotRegular &&
            bytes.journalState != platform::JournalState::HardLinked) {
            bytes.journal = readIfThere(files.dataDir() / platform::kJournalName, platform::kJournalName,
                                        platform::kLargestJournal);
        }
        for (const std::filesystem::path& path : files.leftovers()) {
            // A finished commit's NAME.old files go with its tidy-up at the next start.
            if (bytes.journalState == platform::JournalState::Finished && path.extension() == ".old") continue;
            bytes.leftovers.push_back(path.filename().string());
        }
    } catch (const platform::Failure& f) {
        throw ReadError(std::string("cannot look for the files a change leaves beside the data files: ") + f.what());
    }
    return bytes;
}

Snapshot readSnapshot(const std::filesystem::path& dataDir) { return decode(readFiles(dataDir)); }

}  // namespace snapshot
