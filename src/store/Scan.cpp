/*
 * Walks the record files from low numbers upward and finds free places in them. scan reads record
 * by record, and scanRecords and scanFrom differ only in whether the read past the end is visited.
 * readEveryRecord instead puts the whole pass under one errHandler call, and readAllRecords
 * collects what it hands over. firstFreeRecord tries the record index first and falls back on
 * scanRecords. The operation code in ctx.store is set before a file is opened, so that it names
 * the file at work.
 */
#include "store/Scan.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <tuple>

#include "platform/ErrorCodes.h"
#include "store/Channels.h"
#include "store/Context.h"
#include "store/DataFiles.h"
#include "store/Errors.h"
#include "store/OpenFiles.h"
#include "store/RecordIndex.h"
#include "store/Records.h"

namespace {

template <typename Record>
ScanStop<Record> scan(Context& ctx, int first, bool visitPastEnd, const RecordVisit<Record>& visit) {
    constexpr int channel = RecordChannels<Record>::kIn;
    constexpr std::int16_t ioCode = RecordChannels<Record>::kIoCode;
    ctx.store.ioOperationCode = ioCode;
    openFile(ctx, channel);
    ScanStop<Record> stop;
    // An int, so that r can pass the last 16-bit number and end the scan; a start below 1 begins
    // at record 1.
    for (int r = std::max(first, 1);; ++r) {
        stop.recordNo = r;
        bool pastEnd = true;
        if (r > kMaxRecordNo) {
            stop.record = Record{};
        } else {
            ctx.store.ioOperationCode = ioCode;
            ctx.store.recordNo = static_cast<std::int16_t>(r);
            if (std::optional<Record> read = tryReadRecord<Record>(ctx, ctx.store.recordNo)) stop.record = *read;
            // The end shows only after a read has gone past it: with 3 records, read 4 sets
            // pastEnd, so scanRecords returns recordNo 4 after visiting 1 to 3, while scanFrom
            // visits 4 too.
            pastEnd = endOfFile(ctx, channel);
        }
        stop.pastEnd = true;
        if (pastEnd && !visitPastEnd) return stop;
        stop.pastEnd = pastEnd;
        if (!visit(r, stop.record) || pastEnd) return stop;
    }
}

}  // namespace

template <typename Record>
ScanStop<Record> scanRecords(Context& ctx, const RecordVisit<Record>& visit) {
    return scan(ctx, 1, false, visit);
}

template <typename Record>
ScanStop<Record> scanFrom(Context& ctx, int first, const RecordVisit<Record>& visit) {
    return scan(ctx, first, true, visit);
}

template <typename Record>
bool readEveryRecord(Context& ctx, const std::function<void(std::size_t records)>& restart,
                     const EveryRecordVisit<Record>& visit) {
    constexpr int channel = RecordChannels<Record>::kIn;
    ctx.store.ioOperationCode = RecordChannels<Record>::kIoCode;
    openFile(ctx, channel);
    ctx.store.ioDirection = Direction::Read;
    int count = 0;
    const bool whole = errHandler(ctx, [&] {
        // A retry runs this block again from its top, so the numbering must start over too.
        count = 0;
        platform::RecordFile* opened = ctx.store.channels->slots.at(static_cast<std::size_t>(channel)).records.get();
        if (!opened)
            platform::fail(platform::kBadFileMode, "channel " + std::to_string(channel) + " not random access");
        restart(opened->recordCount());
        std::string& bytes = ctx.store.channels->recordBytes;
        while (count < kMaxRecordNo && opened->read(static_cast<std::int16_t>(count + 1), bytes))
            visit(++count, Record::decode(bytes));
    });
    // The read past the end that ends a scan.
    const int pastEnd = count + 1;
    if (pastEnd <= kMaxRecordNo) {
        ctx.store.recordNo = static_cast<std::int16_t>(pastEnd);
        tryReadRecord<Record>(ctx, ctx.store.recordNo);
    }
    return whole;
}

template <typename Record>
std::vector<Record> readAllRecords(Context& ctx) {
    std::vector<Record> records;
    readEveryRecord<Record>(
        ctx,
        [&](std::size_t count) {
            // Without this, a retry after 5 of 8 records would leave 13 in the list.
            records.clear();
            records.reserve(count);
        },
        [&](int, const Record& record) { records.push_back(record); });
    return records;
}

template <typename Record>
NumberedRecord<Record> firstFreeRecord(Context& ctx) {
    if constexpr (indexed<Record>()) {
        // The index's answer, read and checked again.
        const RecordIndex& index = recordIndex<Record>(ctx);
        const int after = static_cast<int>(index.keys.size()) + 1;
        // With 10 records of which 4 and 7 are free the candidate is 4; with none free it is 11.
        const int candidate = index.free.empty() ? after : *index.free.begin();
        if (candidate > kMaxRecordNo) return {candidate, Record{}};
        const Record record = readRecordAt<Record>(ctx, static_cast<std::int16_t>(candidate));
        // The file has the last word: a read past the end fits only the number after the last
        // record, and a record inside the file must still be free.
        if (endOfFile(ctx, RecordChannels<Record>::kIn) ? candidate == after : record.isFree())
            return {candidate, record};
        // The index disagrees with the file, so it is dropped and the scan below decides.
        forgetIndex<Record>(ctx);
    }
    const ScanStop<Record> stop = scanRecords<Record>(ctx, [](int, const Record& record) { return !record.isFree(); });
    return {stop.recordNo, stop.record};
}

// The scans and reads above for every record type: taking their addresses
// makes them here, once.
template <typename... Records>
struct ScanProcedures {
    static constexpr auto kAll =
        std::tuple{std::tuple{&scanRecords<Records>, &scanFrom<Records>, &readEveryRecord<Records>,
                              &readAllRecords<Records>, &firstFreeRecord<Records>}...};
};
// A new record type must join this list, or callers in other files will not link.
template struct ScanProcedures<BookingRecord, EventRecord, RoomScheduleRecord, RoomDescriptionRecord>;

std::vector<std::string> readPropertyNames(Context& ctx) {
    std::vector<std::string> names;
    ctx.store.ioOperationCode = kIoProperty;
    openFile(ctx, kPropertyIn);
    // Tested before each read, unlike in scan, so an empty file gives no names.
    while (!endOfFile(ctx, kPropertyIn)) {
        ctx.store.ioOperationCode = kIoProperty;
        std::string name;
        readProperty(ctx, name);
        names.push_back(name);
    }
    return names;
}
