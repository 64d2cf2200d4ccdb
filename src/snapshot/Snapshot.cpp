#include "snapshot/Snapshot.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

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

std::optional<std::string> readIfThere(const std::filesystem::path& path, const std::string& name) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) return std::nullopt;
    if (fd < 0) throw ReadError("cannot read " + name + ": " + std::strerror(errno));
    std::string content;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            throw ReadError("cannot read " + name + ": " + std::strerror(err));
        }
        if (n == 0) break;
        content.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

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

bool holdsNoDataFiles(const FileBytes& bytes) {
    return !bytes.booking && !bytes.event && !bytes.schedule && !bytes.room && !bytes.property;
}

Snapshot decode(const FileBytes& bytes) {
    Snapshot s;
    s.bookings = records<BookingRecord>(bytes.booking.value_or(""), kBookingRecordLength, s.partialTail[0]);
    s.events = records<EventRecord>(bytes.event.value_or(""), kEventRecordLength, s.partialTail[1]);
    s.schedules =
        records<RoomScheduleRecord>(bytes.schedule.value_or(""), kScheduleRecordLength, s.partialTail[2]);
    s.rooms = records<RoomDescriptionRecord>(bytes.room.value_or(""), kRoomRecordLength, s.partialTail[3]);
    s.present = {bytes.booking.has_value(), bytes.event.has_value(), bytes.schedule.has_value(),
                 bytes.room.has_value(), bytes.property.has_value()};
    s.propertyText = bytes.property.value_or("");
    s.journal = bytes.journal;
    s.leftovers = bytes.leftovers;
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
    bytes.journal = read(DataFile::Journal);
    try {
        for (const std::filesystem::path& path : files.leftovers()) bytes.leftovers.push_back(path.filename().string());
    } catch (const platform::Failure& f) {
        throw ReadError(std::string("cannot look for the files a change leaves beside the data files: ") +
                        f.what());
    }
    return bytes;
}

Snapshot readSnapshot(const std::filesystem::path& dataDir) {
    return decode(readFiles(dataDir));
}

}  // namespace snapshot
