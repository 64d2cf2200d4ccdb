#include "booking/Purge.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "booking/Booking.h"
#include "booking/BookingState.h"
#include "platform/Dialogs.h"
#include "store/Channels.h"
#include "store/Context.h"
#include "store/DataSet.h"
#include "store/Transaction.h"
#include "time/Dates.h"

namespace {

// Past events deleted per transaction: few commits, little kept in memory.
constexpr int kPurgeBatch = 2000;

}  // namespace

std::vector<std::string> purgePastEvents(Context& ctx, BookingState& b, const PurgeProgress& progress) {
    BookingOutcome told;
    // A directory without data is left as it is: no file is made there, the
    // lock's included, before the clerk agrees to make the data files.
    if (dataSetStateOf(ctx) == DataSetState::New) return {};

    std::string year, month, day;
    formatDate(ctx, year, month, day);
    const std::string today = year + month + day;
    underLockOver(ctx, DataLock::Mode::Exclusive, told, [&] {
        // The deletion uses recordNo for its own reads and writes, so the scan
        // keeps its place here; deletions free records and never move them,
        // so every record is looked at once. Deletions are committed in
        // batches: a failure keeps the batches before it.
        std::optional<Transaction> batch;
        int inBatch = 0;
        int purged = 0;
        platform::StatusLine status(ctx.status);
        std::int16_t scan = 1;
        EventRecord event = readRecordAt<EventRecord>(ctx, scan);
        while (!endOfFile(ctx, kEventIn)) {
            if (event.EventDate.str() < today && !event.EventDate.isBlank()) {
                // An event whose chain is broken is left alone, chain and all,
                // for the check of the files to report: deleting from it would
                // break it further.
                if (const NumberedRecord<BookingRecord> owner = soundOwner(ctx, scan); owner.recordNo != 0) {
                    const EventKey key{event.RoomNo, event.EventDate, event.StartTime, owner.record.LastName,
                                       owner.record.Initials};
                    if (!batch) batch.emplace(ctx, keptCopy(b));
                    told.add(deleteEventAt(ctx, b, scan, key));
                    progress();
                    status.update("Past events purged: " + std::to_string(++purged) + "  (event record " +
                                  std::to_string(scan) + ")");
                    if (++inBatch == kPurgeBatch) {
                        batch->commit();
                        batch.reset();
                        inBatch = 0;
                    }
                }
            }
            if (scan == kMaxRecordNo) break;  // a full file: no record number after it
            ++scan;
            event = readRecordAt<EventRecord>(ctx, scan);
        }
        if (batch) batch->commit();
    });
    return told.warnings;
}
