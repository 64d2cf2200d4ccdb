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

// The whole file, or nullopt when it does not exist.
std::optional<std::string> readWhole(const std::filesystem::path& path, const char* name) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) return std::nullopt;
    if (fd < 0) throw ReadError(std::string("cannot read ") + name + ": " + std::strerror(errno));
    std::string content;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            throw ReadError(std::string("cannot read ") + name + ": " + std::strerror(err));
        }
        if (n == 0) break;
        content.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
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
            return readWhole(files.resolve(name), name).value_or("");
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
        bytes.journal = files.exists(fileName(DataFile::Journal));
        for (const std::filesystem::path& path : files.leftovers()) bytes.leftovers.push_back(path.filename().string());
    } catch (const platform::Failure& f) {
        throw ReadError(std::string("cannot look for ") + fileName(DataFile::Journal) + ": " + f.what());
    }
    return decode(bytes);
}

}  // namespace snapshot
