#include "store/Backup.h"

#include <cctype>
#include <cstdint>
#include <string>

#include "platform/ErrorCodes.h"
#include "platform/FileSystem.h"
#include "store/Channels.h"
#include "store/Context.h"
#include "store/Copy.h"
#include "store/DataFiles.h"
#include "store/Errors.h"
#include "store/Locked.h"
#include "store/Transaction.h"

namespace {

CopyEnd onDrive(const std::string& drive, const DataFile& file) {
    return {drive + ":\\" + file.name, file.driveIoCode()};
}

// Only a drive letter may go in front of a file name, so nothing typed can
// point a copy anywhere else. Anything else is a bad file name (52),
// reported by the error handler before a file is touched; false then.
bool driveAccepted(Context& ctx, const std::string& drive, Direction direction) {
    const bool letter = drive.size() == 1 && (drive[0] == 'a' || drive[0] == 'A' || drive[0] == 'b' || drive[0] == 'B');
    if (letter) return true;
    ctx.store.ioOperationCode = kCopyOrder.front()->driveIoCode();
    ctx.store.ioDirection = direction;
    errHandler(ctx, [&] { platform::fail(platform::Problem::BadDrive, "bad drive " + drive); });
    return false;
}

// Told once a run, before the first copy: a drive whose folder is not
// flushed may lose the copies in a power cut.
void warnOfNoFlush(Context& ctx, const std::string& drive) {
    const std::string letter(1, static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0]))));
    if (const auto warning =
            ctx.sys.files.flushWarning(onDrive(drive, *kCopyOrder.front()).name, "The folder of drive " + letter + ":"))
        tell(ctx, *warning, "WARNING");
}

}  // namespace

bool backUpToDrive(Context& ctx, const std::string& drive, const CopyProgress& progress) {
    closeAll(ctx);
    if (!driveAccepted(ctx, drive, Direction::Write)) return false;

    warnOfNoFlush(ctx, drive);
    // The copies on the disk are replaced together when the backup ends, so
    // a backup that fails leaves the older ones whole.
    underLock(ctx, DataLock::Mode::Exclusive, [&] {
        Transaction backup(ctx);
        for (const DataFile* file : kCopyOrder) {
            copyDataFile(ctx, *file, dataFileEnd(*file), onDrive(drive, *file), [&] { progress(file->backupText); });
        }
        // The five are written together at the commit, which takes the time.
        progress("Writing the copies...");
        ctx.status.drawNow();
        backup.commit();
    });
    ctx.shared.backupDue = false;
    return true;
}

bool restoreFromDrive(Context& ctx, const std::string& drive, const CopyProgress& progress) {
    if (!driveAccepted(ctx, drive, Direction::Read)) return false;

    bool restored = false;
    underLock(ctx, DataLock::Mode::Exclusive, [&] {
        // Every copy must be on the disk before the first data file is replaced.
        for (const DataFile* file : kCopyOrder) {
            ctx.store.ioOperationCode = file->driveIoCode();
            ctx.store.ioDirection = Direction::Read;
            const bool present = errHandler(ctx, [&] {
                if (!ctx.sys.files.exists(onDrive(drive, *file).name)) {
                    platform::fail(platform::Problem::MissingCopy, std::string("no copy of ") + file->name);
                }
            });
            if (!present) return;
        }

        // All five data files are replaced together, or none of them.
        Transaction restore(ctx);
        for (const DataFile* file : kCopyOrder) {
            copyDataFile(ctx, *file, onDrive(drive, *file), dataFileEnd(*file), [&] { progress(file->restoreText); });
        }
        progress("Writing the data files...");
        ctx.status.drawNow();
        restore.commit();
        restored = true;
    });
    return restored;
}
