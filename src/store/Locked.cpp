#include "store/Locked.h"

#include <optional>

#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "store/Context.h"
#include "store/Errors.h"
#include "store/OpenFiles.h"

void underLock(Context& ctx, DataLock::Mode mode, const std::function<void()>& part) {
    if (ctx.sys.files.holdsLock()) {
        DataLock lock(ctx, mode);
        part();
        return;
    }
    for (;;) {
        std::optional<FailureUnderLock> failed;
        try {
            DataLock lock(ctx, mode);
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
