#include "store/Scan.h"

#include <algorithm>
#include <cstdint>

#include "platform/ErrorCodes.h"
#include "store/Channels.h"
#include "store/Context.h"
#include "store/DataFiles.h"
#include "store/Errors.h"
#include "store/OpenFiles.h"
#include "store/RecordIndex.h"
#include "store/Records.h"

namespace {

bool recordChannel(int readChannel) {
    return readChannel >= kBookingIn && readChannel <= kRoomIn && readChannel % 2 == 1 &&
           dataFileOfChannel(readChannel).records();
}

ScanStop scan(Context& ctx, int readChannel, int first, bool visitPastEnd, const RecordVisit& visit) {
    if (!recordChannel(readChannel)) return {std::max(first, 1), true};
    const RecordFileProcs file = recordFileProcs(readChannel);
    ctx.store.IoOperationCode = file.ioCode;
    openFile(ctx, readChannel);
    for (int r = std::max(first, 1);; ++r) {
        bool pastEnd = true;
        if (r > kMaxRecordNo) {
            file.clearBuffer(ctx);
        } else {
            ctx.store.IoOperationCode = file.ioCode;
            ctx.store.RecordNo = static_cast<std::int16_t>(r);
            file.read(ctx, ctx.store.RecordNo);
            pastEnd = endOfFile(ctx, readChannel);
        }
        if (pastEnd && !visitPastEnd) return {r, true};
        if (!visit(r)) return {r, pastEnd};
        if (pastEnd) return {r, true};
    }
}

}  // namespace

ScanStop scanRecords(Context& ctx, int readChannel, const RecordVisit& visit) {
    return scan(ctx, readChannel, 1, false, visit);
}

ScanStop scanFrom(Context& ctx, int readChannel, int first, const RecordVisit& visit) {
    return scan(ctx, readChannel, first, true, visit);
}

bool readEveryRecord(Context& ctx, int readChannel, const std::function<void(std::size_t records)>& restart,
                     const RecordBytesVisit& visit) {
    if (!recordChannel(readChannel)) return true;
    const RecordFileProcs file = recordFileProcs(readChannel);
    ctx.store.IoOperationCode = file.ioCode;
    openFile(ctx, readChannel);
    ctx.store.IoDirection = Direction::Read;
    int count = 0;
    const bool whole = errHandler(ctx, [&] {
        count = 0;
        platform::RecordFile* opened =
            ctx.store.channels->slots.at(static_cast<std::size_t>(readChannel)).records.get();
        if (!opened)
            platform::fail(platform::kBadFileMode, "channel " + std::to_string(readChannel) + " not random access");
        restart(opened->recordCount());
        std::string& bytes = ctx.store.channels->recordBytes;
        while (count < kMaxRecordNo && opened->read(static_cast<std::int16_t>(count + 1), bytes)) visit(++count, bytes);
    });
    // The read past the end that ends a scan.
    const int pastEnd = count + 1;
    if (pastEnd <= kMaxRecordNo) {
        ctx.store.RecordNo = static_cast<std::int16_t>(pastEnd);
        file.read(ctx, ctx.store.RecordNo);
    } else {
        file.clearBuffer(ctx);
    }
    return whole;
}

template <typename Record>
std::vector<Record> readAllRecords(Context& ctx, int readChannel) {
    std::vector<Record> records;
    readEveryRecord(
        ctx, readChannel,
        [&](std::size_t count) {
            records.clear();
            records.reserve(count);
        },
        [&](int, const std::string& bytes) { records.push_back(Record::decode(bytes)); });
    return records;
}

template std::vector<BookingRecord> readAllRecords<BookingRecord>(Context&, int);
template std::vector<EventRecord> readAllRecords<EventRecord>(Context&, int);
template std::vector<RoomScheduleRecord> readAllRecords<RoomScheduleRecord>(Context&, int);
template std::vector<RoomDescriptionRecord> readAllRecords<RoomDescriptionRecord>(Context&, int);

int firstFreeRecord(Context& ctx, int readChannel) {
    if (!recordChannel(readChannel)) return 0;
    const RecordFileProcs file = recordFileProcs(readChannel);
    if (indexed(readChannel)) {
        // The index's answer, read and checked again.
        const RecordIndex& index = recordIndex(ctx, readChannel);
        const int after = static_cast<int>(index.keys.size()) + 1;
        const int candidate = index.free.empty() ? after : *index.free.begin();
        if (candidate > kMaxRecordNo) {
            file.clearBuffer(ctx);
            return candidate;
        }
        readRecordAt(ctx, readChannel, static_cast<std::int16_t>(candidate));
        if (endOfFile(ctx, readChannel) ? candidate == after : file.isFree(ctx)) return candidate;
        forgetIndex(ctx, readChannel);
    }
    return scanRecords(ctx, readChannel, [&](int) { return !file.isFree(ctx); }).recordNo;
}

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
