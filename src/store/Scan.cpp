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
    constexpr int channel = RecordChannels<Record>::in;
    constexpr std::int16_t ioCode = RecordChannels<Record>::ioCode;
    ctx.store.IoOperationCode = ioCode;
    openFile(ctx, channel);
    ScanStop<Record> stop;
    for (int r = std::max(first, 1);; ++r) {
        stop.recordNo = r;
        bool pastEnd = true;
        if (r > kMaxRecordNo) {
            stop.record = Record{};
        } else {
            ctx.store.IoOperationCode = ioCode;
            ctx.store.RecordNo = static_cast<std::int16_t>(r);
            if (std::optional<Record> read = tryReadRecord<Record>(ctx, ctx.store.RecordNo)) stop.record = *read;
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
std::vector<Record> readAllRecords(Context& ctx) {
    constexpr int channel = RecordChannels<Record>::in;
    std::vector<Record> records;
    ctx.store.IoOperationCode = RecordChannels<Record>::ioCode;
    openFile(ctx, channel);
    ctx.store.IoDirection = Direction::Read;
    errHandler(ctx, [&] {
        records.clear();
        platform::RecordFile* opened = ctx.store.channels->slots.at(static_cast<std::size_t>(channel)).records.get();
        if (!opened)
            platform::fail(platform::kBadFileMode, "channel " + std::to_string(channel) + " not random access");
        std::string bytes;
        for (int r = 1; r <= kMaxRecordNo && opened->read(static_cast<std::int16_t>(r), bytes); ++r)
            records.push_back(Record::decode(bytes));
    });
    // The read past the end that ends a scan.
    const int pastEnd = static_cast<int>(records.size()) + 1;
    if (pastEnd <= kMaxRecordNo) {
        ctx.store.RecordNo = static_cast<std::int16_t>(pastEnd);
        tryReadRecord<Record>(ctx, ctx.store.RecordNo);
    }
    return records;
}

template <typename Record>
NumberedRecord<Record> firstFreeRecord(Context& ctx) {
    if constexpr (indexed<Record>()) {
        // The index's answer, read and checked again.
        const RecordIndex& index = recordIndex<Record>(ctx);
        const int after = static_cast<int>(index.keys.size()) + 1;
        const int candidate = index.free.empty() ? after : *index.free.begin();
        if (candidate > kMaxRecordNo) return {candidate, Record{}};
        const Record record = readRecordAt<Record>(ctx, static_cast<std::int16_t>(candidate));
        if (endOfFile(ctx, RecordChannels<Record>::in) ? candidate == after : record.isFree())
            return {candidate, record};
        forgetIndex<Record>(ctx);
    }
    const ScanStop<Record> stop = scanRecords<Record>(ctx, [](int, const Record& record) { return !record.isFree(); });
    return {stop.recordNo, stop.record};
}

// The scans and reads above for every record type: taking their addresses
// makes them here, once.
template <typename... Records>
struct ScanProcedures {
    static constexpr auto all = std::tuple{
        std::tuple{&scanRecords<Records>, &scanFrom<Records>, &readAllRecords<Records>, &firstFreeRecord<Records>}...};
};
template struct ScanProcedures<BookingRecord, EventRecord, RoomScheduleRecord, RoomDescriptionRecord>;

std::vector<std::string> readPropertyNames(Context& ctx) {
    std::vector<std::string> names;
    ctx.store.IoOperationCode = kIoProperty;
    openFile(ctx, kPropertyIn);
    while (!endOfFile(ctx, kPropertyIn)) {
        ctx.store.IoOperationCode = kIoProperty;
        std::string name;
        readProperty(ctx, name);
        names.push_back(name);
    }
    return names;
}
