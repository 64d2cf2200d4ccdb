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
#include <bit>
#include <cstdint>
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

// Byte by byte, as names sort in the lists: eight bytes at a time, read
// most significant first, which orders as the bytes do (the sort of 32,767
// names makes half a million of these).
struct RecordKeyLess {
    static std::uint64_t word(const RecordKey& key, std::size_t at) noexcept {
        std::uint64_t w = 0;
        std::memcpy(&w, key.data() + at, sizeof w);
        if constexpr (std::endian::native == std::endian::little) w = __builtin_bswap64(w);
        return w;
    }
    bool operator()(const RecordKey& a, const RecordKey& b) const noexcept {
        static_assert(std::tuple_size_v<RecordKey> % sizeof(std::uint64_t) == 0);
        for (std::size_t at = 0; at < a.size(); at += sizeof(std::uint64_t)) {
            const std::uint64_t x = word(a, at);
            const std::uint64_t y = word(b, at);
            if (x != y) return x < y;
        }
        return false;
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
    // Events and schedules: the records of each key but the blank one, once
    // `mapped` (made at the second lookup: the first looks through `keys`,
    // and marks `lookedUp`).
    std::unordered_map<RecordKey, Holders, RecordKeyHash> byKey;
    bool mapped = false;
    bool lookedUp = false;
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

// The first record (file order) of the events or the schedules whose key
// is `key`; pastEnd when there is none, the record then as a read past the
// end leaves it (as the scan that finds nothing).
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
