#include "store/Copy.h"

#include <limits>

#include "App.h"
#include "store/Channels.h"

namespace {

void copyRecords(App& app, int readChannel, const CopyEnd& from, const CopyEnd& to,
                 const std::function<void()>& afterFirstRead) {
    const RecordFileProcs procs = recordFileProcs(readChannel);
    app.store.RecordNo = 0;
    for (;;) {
        ++app.store.RecordNo;
        app.store.IoOperationCode = from.ioCode;
        procs.read(app, app.store.RecordNo);
        if (app.store.RecordNo == 1 && afterFirstRead) afterFirstRead();
        if (endOfFile(app, readChannel)) break;
        app.store.IoOperationCode = to.ioCode;
        procs.write(app, app.store.RecordNo);
        // Record numbers are 16-bit: nothing past the last one can be read.
        if (app.store.RecordNo == std::numeric_limits<std::int16_t>::max()) break;
    }
    closeAll(app);
}

bool recordReadChannel(int channel) {
    return channel == kBookingIn || channel == kEventIn || channel == kScheduleIn || channel == kRoomIn;
}

}  // namespace

void copyRecordFile(App& app, int readChannel, const CopyEnd& from, const CopyEnd& to,
                    const std::function<void()>& afterFirstRead) {
    if (!recordReadChannel(readChannel)) return;
    app.store.IoOperationCode = to.ioCode;
    openFileAs(app, readChannel + 1, to.name, false);
    app.store.IoOperationCode = from.ioCode;
    openFileAs(app, readChannel, from.name, true);
    copyRecords(app, readChannel, from, to, afterFirstRead);
}

void replaceRecordFile(App& app, int readChannel, const CopyEnd& from, const CopyEnd& to,
                       const std::function<void()>& afterFirstRead) {
    if (!recordReadChannel(readChannel)) return;
    app.store.IoOperationCode = from.ioCode;
    openFileAs(app, readChannel, from.name, false);
    app.store.IoOperationCode = to.ioCode;
    app.store.IoDirection.assign(1, 'w');  // a failing delete is worded as a write
    deleteFile(app, to.name);
    openFileAs(app, readChannel + 1, to.name, true);
    copyRecords(app, readChannel, from, to, afterFirstRead);
}

void copyPropertyFile(App& app, const CopyEnd& from, const CopyEnd& to, const std::function<void()>& afterOpen) {
    app.store.IoOperationCode = from.ioCode;
    openFileAs(app, kPropertyIn, from.name, false);
    bool atEnd = endOfFile(app, kPropertyIn);
    app.store.IoOperationCode = to.ioCode;
    openFileAs(app, kPropertyOut, to.name, true);
    if (afterOpen) afterOpen();
    std::string line;
    while (!atEnd) {
        app.store.IoOperationCode = from.ioCode;
        readProperty(app, line);
        app.store.IoOperationCode = to.ioCode;
        writeProperty(app, line);
        app.store.IoOperationCode = from.ioCode;
        atEnd = endOfFile(app, kPropertyIn);
    }
    closeAll(app);
}
