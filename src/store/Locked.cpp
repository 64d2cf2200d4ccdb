#include "store/Locked.h"

#include <optional>

#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "store/Context.h"
#include "store/Errors.h"
#include "store/OpenFiles.h"
#include "store/Recovery.h"

namespace {

// Takes the lock of a part, and rolls back what a stopped clerk left before
// the part reads anything: under the exclusive lock at once; a part that
// only reads takes its shared lock once nothing is left, also when a clerk
// stopped while this one waited.
void lockFor(Context& ctx, DataLock::Mode mode, std::optional<DataLock>& lock) {
    if (mode == DataLock::Mode::Exclusive) {
        lock.emplace(ctx, mode);
        rollBackIfHot(ctx);
        return;
    }
    for (;;) {
        recoverIfHot(ctx);
        lock.emplace(ctx, mode);
        if (!ctx.sys.files.recoveryDue()) return;
        lock.reset();
    }
}

}  // namespace

LockedTry tryUnderLock(Context& ctx, DataLock::Mode mode, const std::function<void()>& part) {
    LockedTry tried;
    try {
        std::optional<DataLock> lock;
        lockFor(ctx, mode, lock);
        part();
    } catch (const Failure& failure) {
        tried.failure = failure;
    } catch (...) {
        closeAll(ctx);
        ctx.store.KeptBoxes.clear();
        throw;
    }
    // What was read under the lock may have been replaced since: the next
    // part opens the files again.
    closeAll(ctx);
    tried.boxes.swap(ctx.store.KeptBoxes);
    return tried;
}

void underLock(Context& ctx, DataLock::Mode mode, const std::function<void()>& part, const std::string& note) {
    if (ctx.sys.files.holdsLock()) {
        DataLock lock(ctx, mode);
        part();
        return;
    }
    for (;;) {
        LockedTry tried = tryUnderLock(ctx, mode, part);
        showBoxes(ctx, tried.boxes);
        if (!tried.failure) return;
        if (tried.failure->busy) {
            if (!askWaitAgain(ctx)) throw platform::AbandonAction{platform::AbandonAction::Then::StartingScreen};
            continue;
        }
        tried.failure->note = note;
        if (!answerFailure(ctx, *tried.failure)) throw platform::AbandonAction{};
    }
}
