#pragma once
// What the lookups of a record file keep between actions, so that a save or
// a deletion costs the records it touches and not a scan of the file: each
// record's lookup key, and which records are free. Read in one scan, then
// kept while the file stays as this run last saw it (its stamp: another
// clerk's change reads it anew), and kept up to date with this run's own
// writes. What it answers is read and checked again before it is used.
//
// Kept for BOOKING.DAT (key: last name and initials), EVENT.DAT (room,
// date and start time) and ROOMSCHD.DAT (room and date); channels 1, 3, 5.
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/FileStamp.h"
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

// Whether a read channel's file keeps an index.
bool indexed(int readChannel);

// The lookup key of the record in the file's buffer.
RecordKey lookupKey(const Context& ctx, int readChannel);
RecordKey eventKey(std::string_view roomNo, std::string_view date, std::string_view startTime);
RecordKey scheduleKey(std::string_view roomNo, std::string_view date);

// The index of an indexed file, read anew first when the file changed
// since. Under a lock.
const RecordIndex& recordIndex(Context& ctx, int readChannel);
// Drops the index of a file whose answer did not hold: read anew next time.
void forgetIndex(Context& ctx, int readChannel);

// The first record (file order) whose key is `key`, read into the buffer;
// pastEnd when there is none, the buffer then as a read past the end
// leaves it (as the scan that finds nothing).
ScanStop findKeyed(Context& ctx, int readChannel, const RecordKey& key);

// Told by the write procedures: the record in the buffer was written at
// `recordNo` through `writeChannel` on the data file itself.
void noteRecordWritten(Context& ctx, int writeChannel, int recordNo);
// Told by the outermost transaction: its writes reached the disk, or were
// dropped.
void indexesCommitted(Context& ctx);
void indexesRolledBack(Context& ctx);
