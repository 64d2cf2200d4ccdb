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

std::optional<Failure> tryUnderLock(Context& ctx, DataLock::Mode mode, const std::function<void()>& part) {
    std::optional<Failure> failed;
    try {
        std::optional<DataLock> lock;
        lockFor(ctx, mode, lock);
        part();
    } catch (const Failure& failure) {
        failed = failure;
    } catch (...) {
        closeAll(ctx);
        throw;
    }
    // What was read under the lock may have been replaced since: the next
    // part opens the files again.
    closeAll(ctx);
    return failed;
}

void underLock(Context& ctx, DataLock::Mode mode, const std::function<void()>& part, const std::string& note) {
    if (ctx.sys.files.holdsLock()) {
        DataLock lock(ctx, mode);
        part();
        return;
    }
    for (;;) {
        std::optional<Failure> failed = tryUnderLock(ctx, mode, part);
        if (!failed) return;
        for (const KeptBox& box : failed->toldBefore) tell(ctx, box.text, box.title);
        if (failed->busy) {
            if (!askWaitAgain(ctx)) throw platform::AbandonAction{platform::AbandonAction::Then::StartingScreen};
            continue;
        }
        failed->note = note;
        if (!answerFailure(ctx, *failed)) throw platform::AbandonAction{};
    }
}
