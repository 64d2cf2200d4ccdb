#include "store/SafetyCopy.h"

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

CopyEnd dataOf(const DataFile& file) { return {file.name, file.ioCode}; }
CopyEnd copyOf(const DataFile& file) { return {file.copyName, file.copyIoCode()}; }

}  // namespace

void copyToTmp(App& app) {
    // The five copies are replaced together: the .TMP files are always one
    // whole safety copy, the old one or the new one.
    Transaction copy(app);
    for (const DataFile* file : kCopyOrder) copyDataFile(app, *file, dataOf(*file), copyOf(*file));
    copy.commit();
}

namespace {

// Reports a safety copy that is not all there; false then.
bool safetyCopyWhole(App& app) {
    // A system that never made a reservation has no safety copy; reading a
    // missing one would leave an emptied data file behind.
    for (const DataFile* file : kCopyOrder) {
        const CopyEnd copy = copyOf(*file);
        bool present = false;
        errHandler(app, [&] { present = app.sys.files.exists(copy.name); });
        if (present) continue;
        app.store.IoDirection = Direction::Read;
        app.store.IoOperationCode = copy.ioCode;
        errHandler(app, [&] { platform::fail(platform::Problem::MissingCopy, copy.name + " missing"); });
        return false;
    }
    return true;
}

}  // namespace

void restFromTmp(App& app) {
    DataLock lock(app, DataLock::Mode::Exclusive);
    if (!safetyCopyWhole(app)) return;
    Transaction restore(app);
    for (const DataFile* file : kCopyOrder) copyDataFile(app, *file, copyOf(*file), dataOf(*file));
    restore.commit();
}

void restHard(App& app) {
    if (!app.dialogs.message("You are restoring all data files from temporary backup on the hard drive."
                             "                            Click OK to continue.",
                             "CONFIRM BACK-UP", true)) {
        return;
    }
    restFromTmp(app);
}
