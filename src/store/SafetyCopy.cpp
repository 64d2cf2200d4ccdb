#include "store/SafetyCopy.h"

#include "platform/ErrorCodes.h"
#include "platform/FileSystem.h"
#include "store/Context.h"
#include "store/Copy.h"
#include "store/DataFiles.h"
#include "store/Errors.h"
#include "store/Locked.h"
#include "store/Transaction.h"

namespace {

CopyEnd copyOf(const DataFile& file) { return {file.copyName, file.copyIoCode()}; }

}  // namespace

void updateSafetyCopy(Context& ctx, const std::string& note) {
    // The five copies are replaced together: the .TMP files are always one
    // whole safety copy, the old one or the new one. After a reservation
    // most of each copy is right already: only what differs is written.
    underLock(
        ctx, DataLock::Mode::Exclusive,
        [&] {
            Transaction copy(ctx);
            for (const DataFile* file : kCopyOrder) {
                CopyEnd to = copyOf(*file);
                to.inPlace = true;
                copyDataFile(ctx, *file, dataFileEnd(*file), to);
            }
            copy.commit();
        },
        note);
}

namespace {

// Reports a safety copy that is not all there; false then.
bool safetyCopyWhole(Context& ctx) {
    // A system that never made a reservation has no safety copy; reading a
    // missing one would leave an emptied data file behind.
    for (const DataFile* file : kCopyOrder) {
        const CopyEnd copy = copyOf(*file);
        bool present = false;
        errHandler(ctx, [&] { present = ctx.sys.files.exists(copy.name); });
        if (present) continue;
        ctx.store.ioDirection = Direction::Read;
        ctx.store.ioOperationCode = copy.ioCode;
        errHandler(ctx, [&] { platform::fail(platform::Problem::MissingCopy, copy.name + " missing"); });
        return false;
    }
    return true;
}

}  // namespace

void restoreFromSafetyCopy(Context& ctx) {
    underLock(ctx, DataLock::Mode::Exclusive, [&] {
        if (!safetyCopyWhole(ctx)) return;
        platform::StatusLine working(ctx.status);
        working.show(kRestoringFromCopy);
        Transaction restore(ctx);
        for (const DataFile* file : kCopyOrder) copyDataFile(ctx, *file, copyOf(*file), dataFileEnd(*file));
        restore.commit();
    });
}
