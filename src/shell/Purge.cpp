// The purge of past events at the first exit of a run.
#include <cstdint>
#include <optional>
#include <string>

#include "shell/App.h"
#include "booking/Booking.h"
#include "shell/Shell.h"
#include "store/Channels.h"
#include "store/Locked.h"
#include "store/Transaction.h"
#include "time/Dates.h"
#include "platform/Dialogs.h"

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

void purgeEvnts(App& app) {
    app.shared.ErrorProcName = "purgeEvnts.bas";
    SilentDeleteOn silent(app.booking.SilentDelete);
    app.shell.ExitCount++;
    showOpening(app);

    std::string year, month, day;
    formatDate(app, year, month, day);
    const std::string today = year + month + day;
    underLock(app, DataLock::Mode::Exclusive, [&] {
        // The deletion uses RecordNo for its own reads and writes, so the scan
        // keeps its place here; deletions free records and never move them,
        // so every record is looked at once. Deletions are committed in
        // batches: a failure keeps the batches before it.
        std::optional<Transaction> batch;
        int inBatch = 0;
        int purged = 0;
        platform::StatusLine progress(app.desktop);
        std::int16_t scan = 1;
        readRecordAt(app, kEventIn, scan);
        while (!endOfFile(app, kEventIn)) {
            const EventRecord& event = app.store.event;
            if (event.EventDate.str() < today && !event.EventDate.isBlank()) {
                app.shared.KeyRoomNo = event.RoomNo;
                app.shared.KeyDate = event.EventDate;
                app.shared.KeyStartTime = event.StartTime;

                // An event whose chain is broken is left alone, chain and all,
                // for the check of the files to report: deleting from it would
                // break it further.
                if (soundOwner(app, scan) != 0) {
                    app.shared.KeyName = app.store.booking.LastName;
                    app.shared.KeyInits = app.store.booking.Initials;
                    if (!batch) batch.emplace(app);
                    delEventAt(app, scan);
                    app.openingScreen.openText.setText("Purging.  Please wait...");
                    progress.show("Past events purged: " + std::to_string(++purged) + "  (event record " +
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
            readRecordAt(app, kEventIn, scan);
        }
        if (batch) batch->commit();
        closeAll(app);
    });
}
