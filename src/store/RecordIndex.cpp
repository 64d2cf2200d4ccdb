#include "store/RecordIndex.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <initializer_list>
#include <memory>
#include <thread>
#include <tuple>
#include <utility>

#include "platform/FileSystem.h"
#include "store/Channels.h"
#include "store/Context.h"
#include "store/DataFiles.h"
#include "store/FixedText.h"
#include "store/Records.h"

struct RecordIndexes {
    std::array<RecordIndex, 3> files;  // booking, event, schedule
};

namespace {

RecordIndex& indexOf(Context& ctx, int channel) {
    if (!ctx.store.indexes) ctx.store.indexes = std::make_shared<RecordIndexes>();
    return ctx.store.indexes->files.at(static_cast<std::size_t>((channel - 1) / 2));
}

constexpr bool counted(int readChannel) { return readChannel == kBookingIn; }

bool blank(const RecordKey& key) {
    return std::all_of(key.begin(), key.end(), [](char c) { return c == ' ' || c == '\0'; });
}

// The bytes of fields one after another.
RecordKey joined(std::initializer_list<std::string_view> fields) {
    RecordKey key{};
    std::size_t at = 0;
    for (std::string_view field : fields) {
        std::copy_n(field.data(), field.size(), key.data() + at);
        at += field.size();
    }
    return key;
}

// The stamp of a data file now; none when it cannot be looked at (the read
// that follows reports why).
std::optional<platform::FileStamp> stampNow(Context& ctx, int channel) {
    try {
        return ctx.sys.files.stamp(dataFileOfChannel(channel).name);
    } catch (const platform::Failure&) {
        return std::nullopt;
    }
}

// A stamp no later write can match: taken once the clock has moved past the
// file's last write, which takes at most a tick of the clock (under the
// lock, so no other clerk writes meanwhile). None when it does not settle
// (a file server whose clock runs ahead): the file is then read anew.
std::optional<platform::FileStamp> settledStamp(Context& ctx, int channel) {
    constexpr int kTries = 40;
    constexpr std::chrono::microseconds kPause{500};
    for (int i = 0; i < kTries; ++i) {
        std::optional<platform::FileStamp> stamp = stampNow(ctx, channel);
        if (!stamp || stamp->settled) return stamp;
        std::this_thread::sleep_for(kPause);
    }
    return std::nullopt;
}

void drop(RecordIndex& index) { index = RecordIndex{}; }

// The map of the keys, made from them.
void mapKeys(RecordIndex& index) {
    index.byKey.reserve(index.keys.size());
    for (std::size_t i = 0; i < index.keys.size(); ++i) {
        if (blank(index.keys[i])) continue;
        RecordIndex::Holders& holders = index.byKey[index.keys[i]];
        if (holders.count++ == 0) holders.first = static_cast<int>(i) + 1;
    }
    index.mapped = true;
}

// The first record (file order) holding `key`, which is not blank; 0 when
// none does. An action that looks up one key (a deletion) looks through
// the keys; the map is made for the second lookup, and kept.
int firstHolder(RecordIndex& index, const RecordKey& key) {
    if (!index.mapped && !std::exchange(index.lookedUp, true)) {
        const auto found = std::find(index.keys.begin(), index.keys.end(), key);
        return found == index.keys.end() ? 0 : static_cast<int>(found - index.keys.begin()) + 1;
    }
    if (!index.mapped) mapKeys(index);
    const auto found = index.byKey.find(key);
    return found == index.byKey.end() ? 0 : found->second.first;
}

void addKey(RecordIndex& index, int channel, int recordNo, const RecordKey& key) {
    if (counted(channel)) {
        ++index.counts[key];
    } else if (index.mapped && !blank(key)) {
        RecordIndex::Holders& holders = index.byKey[key];
        if (holders.count++ == 0 || recordNo < holders.first) holders.first = recordNo;
    }
}

void removeKey(RecordIndex& index, int channel, int recordNo, const RecordKey& key) {
    if (counted(channel)) {
        auto it = index.counts.find(key);
        if (it != index.counts.end() && --it->second == 0) index.counts.erase(it);
        return;
    }
    if (!index.mapped) return;
    auto it = index.byKey.find(key);
    if (it == index.byKey.end()) return;
    RecordIndex::Holders& holders = it->second;
    if (--holders.count == 0) {
        index.byKey.erase(it);
    } else if (holders.first == recordNo) {
        // Only a damaged file holds a key twice: the next holder is looked for.
        const auto next = std::find(index.keys.begin() + recordNo, index.keys.end(), key);
        holders.first = static_cast<int>(next - index.keys.begin()) + 1;
    }
}

// `record` as record `recordNo` of the file.
template <typename Record>
bool put(RecordIndex& index, int recordNo, const Record& record) {
    constexpr int channel = RecordChannels<Record>::kIn;
    const std::size_t count = index.keys.size();
    if (recordNo < 1 || static_cast<std::size_t>(recordNo) > count + 1) return false;
    const RecordKey key = lookupKey(record);
    if (static_cast<std::size_t>(recordNo) == count + 1) {
        index.keys.push_back(key);
        addKey(index, channel, recordNo, key);
    } else if (RecordKey& old = index.keys[static_cast<std::size_t>(recordNo - 1)]; old != key) {
        const RecordKey was = old;
        old = key;
        removeKey(index, channel, recordNo, was);
        addKey(index, channel, recordNo, key);
    }
    if (record.isFree())
        index.free.insert(recordNo);
    else
        index.free.erase(recordNo);
    return true;
}

// The key and the free records of the whole file, read in one go: the
// records go straight into the index, not through a scan's reads. False
// when a failure skipped the rest.
template <typename Record>
bool readKeys(Context& ctx, RecordIndex& index) {
    return readEveryRecord<Record>(
        ctx,
        [&](std::size_t records) {
            index.keys.clear();
            index.keys.reserve(records);
            index.free.clear();
        },
        [&](int recordNo, const Record& record) {
            index.keys.push_back(lookupKey(record));
            if (record.isFree()) index.free.insert(index.free.end(), recordNo);
        });
}

template <typename Record>
void rebuild(Context& ctx, RecordIndex& index) {
    constexpr int channel = RecordChannels<Record>::kIn;
    drop(index);
    const bool whole = readKeys<Record>(ctx, index);
    if (counted(channel)) {
        // Sorted first, so that each name goes in at the end of the map.
        std::vector<RecordKey> sorted = index.keys;
        std::sort(sorted.begin(), sorted.end(), RecordKeyLess{});
        for (auto run = sorted.begin(); run != sorted.end();) {
            const auto next = std::find_if(run, sorted.end(), [&](const RecordKey& k) { return k != *run; });
            index.counts.emplace_hint(index.counts.end(), *run, static_cast<int>(next - run));
            run = next;
        }
    }
    // What a skipped failure left out is read at the next use.
    if (whole) index.stamp = settledStamp(ctx, channel);
    index.inUnit = ctx.sys.files.inUnit();
}

}  // namespace

RecordKey lookupKey(const BookingRecord& booking) { return joined({booking.LastName.view(), booking.Initials.view()}); }

RecordKey lookupKey(const EventRecord& event) {
    return joined({event.RoomNo.view(), event.EventDate.view(), event.StartTime.view()});
}

RecordKey lookupKey(const RoomScheduleRecord& schedule) {
    return joined({schedule.RoomNo.view(), schedule.SchedDate.view()});
}

RecordKey eventKey(std::string_view roomNo, std::string_view date, std::string_view startTime) {
    return joined({padTo(roomNo, 10), padTo(date, 8), padTo(startTime, 6)});
}

RecordKey scheduleKey(std::string_view roomNo, std::string_view date) {
    return joined({padTo(roomNo, 10), padTo(date, 8)});
}

template <typename Record>
const RecordIndex& recordIndex(Context& ctx) {
    constexpr int channel = RecordChannels<Record>::kIn;
    RecordIndex& index = indexOf(ctx, channel);
    const std::optional<platform::FileStamp> now = stampNow(ctx, channel);
    if (!index.stamp || !now || !(*index.stamp == *now)) rebuild<Record>(ctx, index);
    return index;
}

template <typename Record>
void forgetIndex(Context& ctx) {
    drop(indexOf(ctx, RecordChannels<Record>::kIn));
}

template <typename Record>
ScanStop<Record> findKeyed(Context& ctx, const RecordKey& key) {
    constexpr int channel = RecordChannels<Record>::kIn;
    static_assert(!counted(channel), "names are counted, not mapped to their records");
    recordIndex<Record>(ctx);
    RecordIndex& index = indexOf(ctx, channel);
    ScanStop<Record> stop;
    if (const int recordNo = blank(key) ? 0 : firstHolder(index, key); recordNo != 0) {
        stop.recordNo = recordNo;
        stop.record = readRecordAt<Record>(ctx, static_cast<std::int16_t>(stop.recordNo));
        if (!endOfFile(ctx, channel) && lookupKey(stop.record) == key) return stop;
    } else if (!blank(key) && index.stamp) {
        // As a scan that found nothing leaves it: the read past the end.
        stop.recordNo = static_cast<int>(index.keys.size()) + 1;
        stop.pastEnd = true;
        if (stop.recordNo > kMaxRecordNo) return stop;
        stop.record = readRecordAt<Record>(ctx, static_cast<std::int16_t>(stop.recordNo));
        if (endOfFile(ctx, channel)) return stop;
    }
    // Not what the index said (or a blank key, which it does not hold): the scan.
    forgetIndex<Record>(ctx);
    return scanRecords<Record>(ctx, [&](int, const Record& record) { return lookupKey(record) != key; });
}

template <typename Record>
void noteRecordWritten(Context& ctx, int recordNo, const Record& record) {
    constexpr int channel = RecordChannels<Record>::kIn;
    RecordIndex& index = indexOf(ctx, channel);
    if (!index.stamp) return;
    // A write of its own (outside a unit) is on the disk already; a file
    // another run changed since it was read is read anew.
    const std::optional<platform::FileStamp> now = stampNow(ctx, channel);
    if (!ctx.sys.files.inUnit() || !now || !(*index.stamp == *now) || !put(index, recordNo, record)) {
        drop(index);
        return;
    }
    index.inUnit = true;
}

// The lookups above for every indexed record type: taking their addresses
// makes them here, once.
template <typename... Records>
struct IndexProcedures {
    static constexpr auto kAll =
        std::tuple{std::tuple{&recordIndex<Records>, &forgetIndex<Records>, &noteRecordWritten<Records>}...};
};
template struct IndexProcedures<BookingRecord, EventRecord, RoomScheduleRecord>;
template ScanStop<EventRecord> findKeyed<EventRecord>(Context& ctx, const RecordKey& key);
template ScanStop<RoomScheduleRecord> findKeyed<RoomScheduleRecord>(Context& ctx, const RecordKey& key);

void indexesCommitted(Context& ctx) {
    if (!ctx.store.indexes) return;
    for (int channel : {kBookingIn, kEventIn, kScheduleIn}) {
        RecordIndex& index = indexOf(ctx, channel);
        if (!index.inUnit) continue;
        index.inUnit = false;
        if (index.stamp) index.stamp = settledStamp(ctx, channel);
    }
}

void indexesRolledBack(Context& ctx) {
    if (!ctx.store.indexes) return;
    for (RecordIndex& index : ctx.store.indexes->files) {
        if (index.inUnit) drop(index);
    }
}
