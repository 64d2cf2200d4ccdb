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

// SilentDelete is on only while the purge deletes; an error that abandons
// the purge unwinds through here, so DELETE EVENT asks again afterwards.
class SilentDeleteOn {
public:
    explicit SilentDeleteOn(bool& flag) : flag_(flag) { flag_ = true; }
    ~SilentDeleteOn() { flag_ = false; }
    SilentDeleteOn(const SilentDeleteOn&) = delete;
    SilentDeleteOn& operator=(const SilentDeleteOn&) = delete;

private:
    bool& flag_;
};

}  // namespace

std::vector<std::string> purgePastEvents(Context& ctx, BookingState& b, const PurgeProgress& progress) {
    BookingOutcome told;
    // A directory without data is left as it is: no file is made there, the
    // lock's included, before the clerk agrees to make the data files.
    if (dataSetStateOf(ctx) == DataSetState::New) return {};
    SilentDeleteOn silent(b.SilentDelete);

    std::string year, month, day;
    formatDate(ctx, year, month, day);
    const std::string today = year + month + day;
    underLockOver(ctx, DataLock::Mode::Exclusive, told, [&] {
        // The deletion uses RecordNo for its own reads and writes, so the scan
        // keeps its place here; deletions free records and never move them,
        // so every record is looked at once. Deletions are committed in
        // batches: a failure keeps the batches before it.
        std::optional<Transaction> batch;
        int inBatch = 0;
        int purged = 0;
        platform::StatusLine status(ctx.status);
        std::int16_t scan = 1;
        readRecordAt(ctx, kEventIn, scan);
        while (!endOfFile(ctx, kEventIn)) {
            const EventRecord& event = ctx.store.event;
            if (event.EventDate.str() < today && !event.EventDate.isBlank()) {
                ctx.shared.KeyRoomNo = event.RoomNo;
                ctx.shared.KeyDate = event.EventDate;
                ctx.shared.KeyStartTime = event.StartTime;

                // An event whose chain is broken is left alone, chain and all,
                // for the check of the files to report: deleting from it would
                // break it further.
                if (soundOwner(ctx, scan) != 0) {
                    ctx.shared.KeyName = ctx.store.booking.LastName;
                    ctx.shared.KeyInits = ctx.store.booking.Initials;
                    if (!batch) batch.emplace(ctx, keptCopy(b));
                    told.add(delEventAt(ctx, b, scan));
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
            readRecordAt(ctx, kEventIn, scan);
        }
        if (batch) batch->commit();
    });
    return told.warnings;
}
