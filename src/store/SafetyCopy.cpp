#include "store/SafetyCopy.h"

#include <array>

#include "App.h"
#include "platform/ErrorCodes.h"
#include "platform/FileSystem.h"
#include "store/Channels.h"
#include "store/Copy.h"
#include "store/DataLock.h"
#include "store/Errors.h"
#include "store/Transaction.h"

namespace {

struct Pair {
    int readChannel;
    CopyEnd data;
    CopyEnd copy;
};

// In the order both procedures copy them.
const std::array<Pair, 4> kRecordFiles{{
    {kEventIn, {"EVENT.DAT", kIoEvent}, {"EVENT.TMP", kIoEventTmp}},
    {kBookingIn, {"BOOKING.DAT", kIoBooking}, {"BOOKING.TMP", kIoBookingTmp}},
    {kScheduleIn, {"ROOMSCHD.DAT", kIoSchedule}, {"ROOMSCHD.TMP", kIoScheduleTmp}},
    {kRoomIn, {"ROOMDSCR.DAT", kIoRoom}, {"ROOMDSCR.TMP", kIoRoomTmp}},
}};
const CopyEnd kPropertyData{"PROPARAY.DAT", kIoProperty};
const CopyEnd kPropertyCopy{"PROPARAY.TMP", kIoPropertyTmp};

}  // namespace

void copyToTmp(App& app) {
    // The five copies are replaced together: the .TMP files are always one
    // whole safety copy, the old one or the new one.
    Transaction copy(app);
    for (const Pair& file : kRecordFiles) copyRecordFile(app, file.readChannel, file.data, file.copy);
    copyPropertyFile(app, kPropertyData, kPropertyCopy);
    copy.commit();
}

namespace {

// Reports a safety copy that is not all there; false then.
bool safetyCopyWhole(App& app) {
    // A system that never made a reservation has no safety copy; reading a
    // missing one would leave an emptied data file behind.
    std::array<CopyEnd, 5> copies{kRecordFiles[0].copy, kRecordFiles[1].copy, kRecordFiles[2].copy,
                                  kRecordFiles[3].copy, kPropertyCopy};
    for (const CopyEnd& copy : copies) {
        bool present = false;
        errHandler(app, [&] { present = app.sys.files.exists(copy.name); });
        if (present) continue;
        app.store.IoDirection.assign(1, 'r');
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
    for (const Pair& file : kRecordFiles) copyRecordFile(app, file.readChannel, file.copy, file.data);
    copyPropertyFile(app, kPropertyCopy, kPropertyData);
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
