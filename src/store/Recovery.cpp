/*
 * Rolls back the journal of an interrupted write when one is due, always under the data lock.
 */
#include "store/Recovery.h"

#include "platform/ErrorCodes.h"
#include "platform/Journal.h"
#include "store/Context.h"
#include "store/DataLock.h"
#include "store/Errors.h"
#include "store/Locked.h"

void rollBackIfHot(Context& ctx) {
    requireLockHeld(ctx.sys.files, "a journal rolled back");
    if (!ctx.sys.files.recoveryDue()) return;
    // Stays Clean if the handler returns without a result from recover(), and neither check below
    // then reports anything.
    platform::Recovery recovery = platform::Recovery::Clean;
    errHandler(ctx, [&] { recovery = ctx.sys.files.recover(); });
    if (recovery == platform::Recovery::Failed) errHandler(ctx, [&] { throw ctx.sys.files.unrecovered(); });
    if (recovery == platform::Recovery::Foreign) {
        errHandler(ctx, [] {
            platform::failOn(platform::kForeignJournal, "a journal names files not ours", platform::kJournalName);
        });
    }
}

void recoverIfHot(Context& ctx) {
    // A caller holding the lock goes on without a recovery here. What is due is asked again under
    // the lock, as another run may have recovered meanwhile.
    if (ctx.sys.files.holdsLock() || !ctx.sys.files.recoveryDue()) return;
    DataLock lock(ctx, DataLock::Mode::Exclusive);
    rollBackIfHot(ctx);
}

void recoverAtStart(Context& ctx) {
    platform::FileSystem& files = ctx.sys.files;
    if (!files.recoveryDue() || files.holdsLock()) return;
    if (!tryDataLock(ctx, platform::LockMode::Exclusive)) return;
    // The first lock only tried whether the data is free; it is given up so that underLock can
    // take its own.
    files.tryLock(platform::LockMode::None);
    underLock(ctx, DataLock::Mode::Exclusive, [&] { rollBackIfHot(ctx); });
}
