#pragma once
// What the lookups of a record file keep between actions, so that a save or
// a deletion costs the records it touches and not a scan of the file: each
// record's lookup key, and which records are free. Read in one scan, then
// kept while the file stays as this run last saw it (its stamp: another
// clerk's change reads it anew), and kept up to date with this run's own
// writes. What it answers is read and checked again before it is used.
//
// Kept for BOOKING.DAT (key: last name and initials), EVENT.DAT (room,
// date and start time) and ROOMSCHD.DAT (room and date).
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/FileStamp.h"
#include "store/Records.h"
#include "store/Scan.h"

struct Context;

// The key's bytes as the record holds them, zero after its end.
using RecordKey = std::array<char, 24>;
struct RecordKeyHash {
    std::size_t operator()(const RecordKey& key) const noexcept {
        return std::hash<std::string_view>{}(std::string_view(key.data(), key.size()));
    }
};

// Byte by byte, as names sort in the lists.
struct RecordKeyLess {
    bool operator()(const RecordKey& a, const RecordKey& b) const noexcept {
        return std::memcmp(a.data(), b.data(), a.size()) < 0;
    }
};

struct RecordIndex {
    // The records of one key: the first in file order, and how many.
    struct Holders {
        int first = 0;
        int count = 0;
    };

    std::optional<platform::FileStamp> stamp;  // none: read anew at the next use
    std::vector<RecordKey> keys;               // by record number - 1
    std::set<int> free;
    // Events and schedules: the records of each key but the blank one.
    std::unordered_map<RecordKey, Holders, RecordKeyHash> byKey;
    // Bookings: how many records hold each name, in order.
    std::map<RecordKey, int, RecordKeyLess> counts;
    // Read anew or changed in the open unit of work.
    bool inUnit = false;
};

// Whether a record type's file keeps an index.
template <typename Record>
constexpr bool indexed() {
    return !std::is_same_v<Record, RoomDescriptionRecord>;
}

// The lookup key of a record.
RecordKey lookupKey(const BookingRecord& booking);
RecordKey lookupKey(const EventRecord& event);
RecordKey lookupKey(const RoomScheduleRecord& schedule);
RecordKey eventKey(std::string_view roomNo, std::string_view date, std::string_view startTime);
RecordKey scheduleKey(std::string_view roomNo, std::string_view date);

// The index of an indexed file, read anew first when the file changed
// since. Under a lock.
template <typename Record>
const RecordIndex& recordIndex(Context& ctx);
// Drops the index of a file whose answer did not hold: read anew next time.
template <typename Record>
void forgetIndex(Context& ctx);

// The first record (file order) whose key is `key`; pastEnd when there is
// none, the record then as a read past the end leaves it (as the scan that
// finds nothing).
template <typename Record>
ScanStop<Record> findKeyed(Context& ctx, const RecordKey& key);

// Told by the write procedures: `record` was written at `recordNo` on the
// data file itself.
template <typename Record>
void noteRecordWritten(Context& ctx, int recordNo, const Record& record);
// Told by the outermost transaction: its writes reached the disk, or were
// dropped.
void indexesCommitted(Context& ctx);
void indexesRolledBack(Context& ctx);
