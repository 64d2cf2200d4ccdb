#include "store/SafetyCopy.h"

#include <array>

#include "App.h"
#include "platform/ErrorCodes.h"
#include "platform/FileSystem.h"
#include "store/Channels.h"
#include "store/Copy.h"
#include "store/Errors.h"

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
    for (const Pair& file : kRecordFiles) {
        // A delete that fails is worded as a write of the copy.
        app.store.IoOperationCode = file.copy.ioCode;
        app.store.IoDirection.assign(1, 'w');  // not = "w": GCC 12 warns falsely (-Wrestrict)
        deleteFile(app, file.copy.name);
        copyRecordFile(app, file.readChannel, file.data, file.copy);
    }
    copyPropertyFile(app, kPropertyData, kPropertyCopy);
}

void restFromTmp(App& app) {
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
        return;
    }
    for (const Pair& file : kRecordFiles) replaceRecordFile(app, file.readChannel, file.copy, file.data);
    copyPropertyFile(app, kPropertyCopy, kPropertyData);
}

void restHard(App& app) {
    if (!app.dialogs.message("You are restoring all data files from temporary backup on the hard drive."
                             "                            Click OK to continue.",
                             "CONFIRM BACK-UP", true)) {
        return;
    }
    restFromTmp(app);
}
