#include "store/Transaction.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/ErrorCodes.h"
#include "platform/FileSystem.h"
#include "store/Channels.h"
#include "store/Context.h"
#include "store/Errors.h"
#include "store/RecordIndex.h"

// What later actions read of the shared state, and what the layer above
// that began the transaction keeps of its own.
struct Transaction::RunState {
    SharedState shared;
    std::function<void()> restoreAbove;
};

namespace {

// The action's underLock holds the lock: it answers what goes wrong under it.
Context& underItsLock(Context& ctx) {
    requireLockHeld(ctx.sys.files, "a transaction begun");
    return ctx;
}

}  // namespace

Transaction::Transaction(Context& ctx, std::function<void()> restoreAbove)
    : app_(ctx),
      lock_(underItsLock(ctx), DataLock::Mode::Exclusive),
      outer_(!ctx.sys.files.inUnit()),
      uncaught_(std::uncaught_exceptions()) {
    if (!outer_) return;
    ctx.store.firstWritten = 0;
    saved_ = std::make_unique<RunState>(RunState{ctx.shared, std::move(restoreAbove)});
    closeAll(ctx);
    errHandler(ctx, [&] { ctx.sys.files.begin(); });
}

Transaction::~Transaction() {
    if (!outer_ || ended_) return;
    rollBack(std::uncaught_exceptions() > uncaught_);
}

void Transaction::abandon() {
    if (!outer_ || ended_) return;
    rollBack(true);
    ended_ = true;
}

void Transaction::rollBack(bool runStateToo) {
    closeAll(app_);
    app_.sys.files.rollback();
    indexesRolledBack(app_);
    if (!runStateToo) return;
    app_.shared = saved_->shared;
    if (saved_->restoreAbove) saved_->restoreAbove();
}

void Transaction::commit() {
    if (!outer_ || ended_) return;
    closeAll(app_);
    errHandler(app_, [&] {
        try {
            app_.sys.files.commit();
        } catch (const platform::Failure& failure) {
            // The file whose write failed is named; a failure of the journal,
            // the lock or a folder's flush stands for every file of the
            // action: the action's first is named.
            const bool firstWritten = failure.wholeUnit && app_.store.firstWritten != 0;
            app_.store.ioOperationCode = firstWritten ? app_.store.firstWritten : ioCodeOfFile(failure.dosName);
            app_.store.ioDirection = Direction::Write;
            // Nothing of a commit may be skipped: a file gone from under it
            // is an error of the disk.
            if (failure.code == platform::kFileNotFound)
                throw platform::Failure(platform::kDeviceIoError, failure.what(), failure.dosName);
            throw;
        }
    });
    ended_ = true;
    indexesCommitted(app_);
}

void noteWritten(Context& ctx) {
    if (ctx.sys.files.inUnit() && ctx.store.firstWritten == 0) ctx.store.firstWritten = ctx.store.ioOperationCode;
}
