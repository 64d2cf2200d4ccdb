#include "store/DataLock.h"

#include <functional>
#include <thread>

#include "platform/Dialogs.h"
#include "platform/ErrorCodes.h"
#include "store/Context.h"
#include "store/Errors.h"
#include "store/Failure.h"

namespace {

constexpr const char* kWaiting = "The data files are in use by another clerk.  Please wait...";

using Handler = bool (*)(Context&, const std::function<void()>&);

bool tryLockWith(Context& ctx, platform::LockMode mode, Handler handler) {
    bool locked = false;
    ctx.store.ioOperationCode = 0;  // no data file: the failure names the lock file
    handler(ctx, [&] { locked = ctx.sys.files.tryLock(mode); });
    return locked;
}

}  // namespace

bool tryDataLock(Context& ctx, platform::LockMode mode) { return tryLockWith(ctx, mode, errHandler); }

bool askWaitAgain(Context& ctx) {
    // The wait the question ends is still told under it.
    platform::StatusLine waiting(ctx.status);
    waiting.show(kWaiting);
    return ctx.dialogs.retry(
        "The data files are still in use by another clerk.  Retry to wait for them again, or Cancel this action.",
        "DATA IN USE");
}

namespace {

// The lock of an action's part: a failure of the lock file is answered with
// the part's, once its try has ended.
bool tryPartLock(Context& ctx, platform::LockMode mode) { return tryLockWith(ctx, mode, partErrHandler); }

// Takes the lock, waiting while another clerk holds one that conflicts; a
// wait past lockPatience ends the part's try as busy, for underLock to ask
// whether to wait again once the try is over.
// Keys typed while waiting are dropped: the clerk saw nothing to press.
void acquire(Context& ctx, platform::LockMode mode) {
    if (tryPartLock(ctx, mode)) return;
    platform::StatusLine waiting(ctx.status);
    waiting.show(kWaiting);
    const auto giveUp = std::chrono::steady_clock::now() + ctx.store.lockPatience;
    bool locked = false;
    while (!(locked = tryPartLock(ctx, mode)) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(DataLock::kPoll);
    ctx.status.dropTypeAhead();
    if (locked) return;
    Failure busy;
    busy.busy = true;
    throw busy;
}

}  // namespace

DataLock::DataLock(Context& ctx, Mode mode) : app_(ctx), before_(ctx.sys.files.lockHeld()) {
    using platform::LockMode;
    const LockMode wanted = mode == Mode::Exclusive ? LockMode::Exclusive : LockMode::Shared;
    if (before_ == LockMode::Exclusive || before_ == wanted) return;
    acquire(ctx, wanted);
}

DataLock::~DataLock() {
    try {
        if (app_.sys.files.lockHeld() != before_) app_.sys.files.tryLock(before_);
    } catch (const platform::Failure&) {
        // Closing the lock file at the end of the run drops it all the same.
    }
}
