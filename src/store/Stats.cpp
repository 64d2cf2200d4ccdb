#include "store/Stats.h"

#include <string>

#include "store/Channels.h"
#include "store/Context.h"
#include "store/DataFiles.h"
#include "store/Locked.h"
#include "store/Scan.h"

namespace {

// How many records a file holds: records 1 to the count are wholly in it,
// the next read goes past its end, and a full file ends at the last record
// number 16 bits reach. Files have no gaps, so halving the range finds the
// count in 15 reads instead of one read per record. A failure that the
// user skips ends the search with what is known by then.
std::int32_t recordCount(Context& ctx, const DataFile& file) {
    ctx.store.ioOperationCode = file.ioCode;
    openFile(ctx, file.readChannel);
    std::int32_t inFile = 0;
    std::int32_t pastEnd = kMaxRecordNo + 1;
    while (pastEnd - inFile > 1) {
        const std::int32_t probe = inFile + (pastEnd - inFile) / 2;
        ctx.store.ioOperationCode = file.ioCode;
        ctx.store.recordNo = static_cast<std::int16_t>(probe);
        const bool read = withRecordTypeOf(file.readChannel, [&](auto record) {
            return tryReadRecord<decltype(record)>(ctx, ctx.store.recordNo).has_value();
        });
        if (!read) break;
        if (endOfFile(ctx, file.readChannel))
            pastEnd = probe;
        else
            inFile = probe;
    }
    return inFile;
}

FileFigures countFile(Context& ctx, int readChannel) {
    const DataFile& file = dataFileOfChannel(readChannel);
    FileFigures figures;
    figures.records =
        file.records() ? recordCount(ctx, file) : static_cast<std::int32_t>(readPropertyNames(ctx).size());
    figures.bytes = file.countedBytes * figures.records;
    return figures;
}

}  // namespace

DataFileFigures countDataFiles(Context& ctx) {
    DataFileFigures counted;
    underLock(ctx, DataLock::Mode::Shared, [&] {
        counted.properties = countFile(ctx, kPropertyIn);
        counted.rooms = countFile(ctx, kRoomIn);
        counted.bookings = countFile(ctx, kBookingIn);
        counted.events = countFile(ctx, kEventIn);
        counted.schedules = countFile(ctx, kScheduleIn);
        counted.totalBytes = counted.properties.bytes + counted.rooms.bytes + counted.bookings.bytes +
                             counted.events.bytes + counted.schedules.bytes;
    });
    return counted;
}
