#include "store/Backup.h"

#include <cstdint>
#include <string>

#include "App.h"
#include "platform/ErrorCodes.h"
#include "platform/FileSystem.h"
#include "store/Channels.h"
#include "store/Copy.h"
#include "store/DataFiles.h"
#include "store/DataLock.h"
#include "store/Errors.h"
#include "store/Transaction.h"

namespace {

CopyEnd hardDrive(const DataFile& file) { return {file.name, file.ioCode}; }
CopyEnd onDrive(const std::string& drive, const DataFile& file) {
    return {drive + ":\\" + file.name, file.driveIoCode()};
}

// Only a drive letter may go in front of a file name, so nothing typed can
// point a copy anywhere else. Anything else is a bad file name (52),
// reported by the error handler before a file is touched; false then.
bool driveAccepted(App& app, const std::string& drive, Direction direction) {
    const bool letter = drive.size() == 1 && (drive[0] == 'a' || drive[0] == 'A' ||
                                              drive[0] == 'b' || drive[0] == 'B');
    if (letter) return true;
    app.store.IoOperationCode = kCopyOrder.front()->driveIoCode();
    app.store.IoDirection = direction;
    errHandler(app, [&] { platform::fail(platform::Problem::BadDrive, "bad drive " + drive); });
    return false;
}

}  // namespace

void bkupToFloppy(App& app) {
    app.shared.ErrorProcName = "bkupToFloppy.bas";
    Backup& screen = app.backup;
    closeAll(app);
    const std::string drive = screen.txtDrive.text();
    // A progress line left from an earlier backup must not stand for this one.
    screen.txtMsg.setText("");
    if (!driveAccepted(app, drive, Direction::Write)) return;

    // The copies on the disk are replaced together when the backup ends, so
    // a backup that fails leaves the older ones whole.
    Transaction backup(app);
    for (const DataFile* file : kCopyOrder) {
        copyDataFile(app, *file, hardDrive(*file), onDrive(drive, *file),
                     [&] { screen.txtMsg.setText(file->backupText); });
    }
    backup.commit();

    app.shared.BackupDue = false;
    screen.txtMsg.setText("     Backup Completed");
}

void restFromFloppy(App& app) {
    app.shared.ErrorProcName = "restFromFloppy.bas";
    Restfrm& screen = app.restfrm;
    const std::string drive = screen.txtDrive.text();
    screen.txtMsg.setText("");
    if (!driveAccepted(app, drive, Direction::Read)) return;

    DataLock lock(app, DataLock::Mode::Exclusive);
    // Every copy must be on the disk before the first data file is replaced.
    for (const DataFile* file : kCopyOrder) {
        app.store.IoOperationCode = file->driveIoCode();
        app.store.IoDirection = Direction::Read;
        bool present = false;
        errHandler(app, [&] {
            present = app.sys.files.exists(onDrive(drive, *file).name);
            if (!present) {
                platform::fail(platform::Problem::MissingCopy, std::string("no copy of ") + file->name);
            }
        });
        if (!present) return;
    }

    // All five data files are replaced together, or none of them.
    Transaction restore(app);
    for (const DataFile* file : kCopyOrder) {
        copyDataFile(app, *file, onDrive(drive, *file), hardDrive(*file),
                     [&] { screen.txtMsg.setText(file->restoreText); });
    }
    restore.commit();

    screen.txtMsg.setText("     Restore Completed");
}

void showBackupScreen(App& app) {
    app.desktop.show(app.backup);
    closeAll(app);
}

void showRestoreScreen(App& app) {
    app.desktop.show(app.restfrm);
    app.restfrm.setFocus(app.restfrm.txtDrive);
}
