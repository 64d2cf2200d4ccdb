#include "snapshot/Snapshot.h"

#include "platform/Disk.h"
#include "platform/Faults.h"
#include "platform/FileSystem.h"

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

const char* fileName(DataFile file) {
    switch (file) {
    case DataFile::Booking: return "BOOKING.DAT";
    case DataFile::Event: return "EVENT.DAT";
    case DataFile::Schedule: return "ROOMSCHD.DAT";
    case DataFile::Room: return "ROOMDSCR.DAT";
    case DataFile::Property: return "PROPARAY.DAT";
    case DataFile::Journal: return "TALVERO.JNL";
    }
    return "";
}

Snapshot decode(const FileBytes& bytes) {
    Snapshot s;
    s.bookings = records<BookingRecord>(bytes.booking, kBookingRecordLength, s.partialTail[0]);
    s.events = records<EventRecord>(bytes.event, kEventRecordLength, s.partialTail[1]);
    s.schedules = records<RoomScheduleRecord>(bytes.schedule, kScheduleRecordLength, s.partialTail[2]);
    s.rooms = records<RoomDescriptionRecord>(bytes.room, kRoomRecordLength, s.partialTail[3]);
    s.propertyText = bytes.property;
    s.journal = bytes.journal;
    s.leftovers = bytes.leftovers;
    return s;
}

Snapshot readSnapshot(const std::filesystem::path& dataDir) {
    platform::Faults noFaults;
    const platform::FileSystem files(dataDir, noFaults);
    auto read = [&](DataFile file) {
        const char* name = fileName(file);
        try {
            bool found = false;
            return platform::readWholeFile(files.resolve(name), found);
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
        bytes.journal = files.journalState();
        for (const std::filesystem::path& path : files.leftovers()) {
            // A finished commit's NAME.old files go with its tidy-up at the next start.
            if (bytes.journal == platform::JournalState::Finished && path.extension() == ".old") continue;
            bytes.leftovers.push_back(path.filename().string());
        }
    } catch (const platform::Failure& f) {
        throw ReadError(std::string("cannot look for ") + fileName(DataFile::Journal) + ": " + f.what());
    }
    return decode(bytes);
}

}  // namespace snapshot
