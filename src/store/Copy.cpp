#include "store/Copy.h"

#include "App.h"
#include "platform/ErrorCodes.h"
#include "platform/FileSystem.h"
#include "store/Channels.h"
#include "store/Errors.h"

namespace {

// Whether the source can be read, with its code in IoOperationCode; false
// when the error handler skipped the read.
bool sourceReadable(App& app, const CopyEnd& from) {
    app.store.IoOperationCode = from.ioCode;
    app.store.IoDirection.assign(1, 'r');
    bool readable = false;
    errHandler(app, [&] {
        app.sys.files.checkReadable(from.name);
        readable = true;
    });
    return readable;
}

void writeTarget(App& app, const CopyEnd& from, const CopyEnd& to) {
    app.store.IoOperationCode = to.ioCode;
    app.store.IoDirection.assign(1, 'w');
    errHandler(app, [&] { app.sys.files.copyFile(from.name, to.name); });
}

bool recordReadChannel(int channel) {
    return channel == kBookingIn || channel == kEventIn || channel == kScheduleIn || channel == kRoomIn;
}

}  // namespace

void copyRecordFile(App& app, int readChannel, const CopyEnd& from, const CopyEnd& to,
                    const std::function<void()>& afterRead) {
    if (!recordReadChannel(readChannel)) return;
    // Opened on its channel first, so a missing file is made empty, as every
    // record channel makes it.
    app.store.IoOperationCode = from.ioCode;
    openFileAs(app, readChannel, from.name, false);
    closeAll(app);
    if (!sourceReadable(app, from)) return;
    if (afterRead) afterRead();
    app.desktop.refresh();
    writeTarget(app, from, to);
}

void copyPropertyFile(App& app, const CopyEnd& from, const CopyEnd& to, const std::function<void()>& afterRead) {
    closeAll(app);
    if (!sourceReadable(app, from)) {
        // A property file that is not there cannot be read from: as a read
        // of a channel that did not open, before the target is touched.
        errHandler(app, [&] { platform::fail(platform::Problem::UnopenedChannel, from.name + " did not open"); });
        return;
    }
    if (afterRead) afterRead();
    app.desktop.refresh();
    writeTarget(app, from, to);
}
