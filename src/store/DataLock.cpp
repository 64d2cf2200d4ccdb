#include "store/DataLock.h"

#include <thread>

#include "platform/Dialogs.h"
#include "platform/ErrorCodes.h"
#include "platform/Journal.h"
#include "store/Context.h"
#include "store/Errors.h"
#include "store/Locked.h"

namespace {

constexpr const char* kWaiting = "The data files are in use by another clerk.  Please wait...";
constexpr const char* kStillBusy =
    "The data files are still in use by another clerk.  Retry to wait for them again, or Cancel this action.";

// A lock file that cannot be opened or locked is reported for what it is,
// and the action goes no further without its lock.
bool tryLock(Context& ctx, platform::LockMode mode) {
    bool locked = false;
    ctx.store.IoOperationCode = 0;  // no data file: the failure names the lock file
    errHandler(ctx, [&] { locked = ctx.sys.files.tryLock(mode); });
    return locked;
}

// Takes the lock, waiting while another clerk holds one that conflicts.
// Keys typed while waiting are dropped: the clerk saw nothing to press.
void acquire(Context& ctx, platform::LockMode mode) {
    if (tryLock(ctx, mode)) return;
    platform::StatusLine waiting(ctx.status);
    for (;;) {
        // Drawn again after the box, so that the box is gone while it waits.
        waiting.show(kWaiting);
        const auto giveUp = std::chrono::steady_clock::now() + ctx.store.LockPatience;
        bool locked = false;
        while (!(locked = tryLock(ctx, mode)) && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(DataLock::kPoll);
        ctx.status.dropTypeAhead();
        if (locked) return;
        if (!ctx.dialogs.retry(kStillBusy, "DATA IN USE")) throw platform::CancelAction{};
    }
}

// Under the exclusive lock: rolls back a journal or staged copies left by a
// stopped run; a rollback that cannot finish is reported and abandons.
void rollBack(Context& ctx) {
    platform::Recovery recovery = platform::Recovery::Clean;
    errHandler(ctx, [&] { recovery = ctx.sys.files.recover(); });
    if (recovery == platform::Recovery::Failed) errHandler(ctx, [&] { throw ctx.sys.files.unrecovered(); });
    if (recovery == platform::Recovery::Foreign) {
        errHandler(ctx, [] {
            platform::failOn(platform::kForeignJournal, "a journal names files not ours", platform::kJournalName);
        });
    }
}

}  // namespace

DataLock::DataLock(Context& ctx, Mode mode) : app_(ctx), before_(ctx.sys.files.lockHeld()) {
    using platform::LockMode;
    const LockMode wanted = mode == Mode::Exclusive ? LockMode::Exclusive : LockMode::Shared;
    if (before_ == LockMode::Exclusive || before_ == wanted) return;
    platform::FileSystem& files = ctx.sys.files;
    for (;;) {
        if (wanted == LockMode::Shared && before_ == LockMode::None && files.recoveryDue()) {
            // A clerk stopped in the middle of an action: what it left is
            // rolled back, under the exclusive lock, before anything is read.
            // Taken from no lock at all: two readers that each held a shared
            // lock and waited for the exclusive one would wait for each other.
            acquire(ctx, LockMode::Exclusive);
            try {
                rollBack(ctx);
            } catch (...) {
                files.tryLock(before_);
                throw;
            }
            files.tryLock(LockMode::Shared);
            return;
        }
        acquire(ctx, wanted);
        // A clerk may have stopped while this one waited.
        if (wanted == LockMode::Exclusive || before_ != LockMode::None || !files.recoveryDue()) return;
        files.tryLock(before_);
    }
}

DataLock::~DataLock() {
    try {
        if (app_.sys.files.lockHeld() != before_) app_.sys.files.tryLock(before_);
    } catch (const platform::Failure&) {
        // Closing the lock file at the end of the run drops it all the same.
    }
}

void recoverFiles(Context& ctx) {
    platform::FileSystem& files = ctx.sys.files;
    if (!files.recoveryDue() || files.holdsLock()) return;
    if (!tryLock(ctx, platform::LockMode::Exclusive)) return;
    files.tryLock(platform::LockMode::None);
    // The first read of an action rolls back what is left, and reports a
    // rollback that cannot finish once the lock is given back.
    underLock(ctx, DataLock::Mode::Shared, [] {});
}
