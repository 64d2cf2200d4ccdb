#include "store/Locked.h"

#include <optional>

#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "store/Context.h"
#include "store/Errors.h"
#include "store/OpenFiles.h"
#include "store/Recovery.h"

namespace {

// Takes the lock of a part. A part that reads takes it once nothing a
// stopped clerk left is there to roll back, also when a clerk stopped while
// this one waited; a part that writes rolls it back in its transaction.
void lockFor(Context& ctx, DataLock::Mode mode, std::optional<DataLock>& lock) {
    for (;;) {
        if (mode == DataLock::Mode::Shared) recoverIfHot(ctx);
        lock.emplace(ctx, mode);
        if (mode == DataLock::Mode::Exclusive || !ctx.sys.files.recoveryDue()) return;
        lock.reset();
    }
}

}  // namespace

void underLock(Context& ctx, DataLock::Mode mode, const std::function<void()>& part) {
    if (ctx.sys.files.holdsLock()) {
        DataLock lock(ctx, mode);
        part();
        return;
    }
    for (;;) {
        std::optional<FailureUnderLock> failed;
        try {
            std::optional<DataLock> lock;
            lockFor(ctx, mode, lock);
            part();
        } catch (const FailureUnderLock& failure) {
            failed = failure;
        } catch (...) {
            closeAll(ctx);
            ctx.store.KeptBoxes.clear();
            throw;
        }
        // What was read under the lock may have been replaced since: the
        // next part opens the files again.
        closeAll(ctx);
        showKeptBoxes(ctx);
        if (!failed) return;
        if (!answerFailure(ctx, *failed)) throw platform::AbandonAction{};
    }
}
