#include "store/Copy.h"

#include "App.h"
#include "platform/ErrorCodes.h"
#include "platform/FileSystem.h"
#include "store/Channels.h"
#include "store/DataFiles.h"
#include "store/Errors.h"

namespace {

// Whether the source can be read, with its code in IoOperationCode; false
// when the error handler skipped the read.
bool sourceReadable(App& app, const CopyEnd& from) {
    app.store.IoOperationCode = from.ioCode;
    app.store.IoDirection = Direction::Read;
    bool readable = false;
    errHandler(app, [&] {
        app.sys.files.checkReadable(from.name);
        readable = true;
    });
    return readable;
}

void writeTarget(App& app, const CopyEnd& from, const CopyEnd& to) {
    app.store.IoOperationCode = to.ioCode;
    app.store.IoDirection = Direction::Write;
    errHandler(app, [&] { app.sys.files.copyFile(from.name, to.name); });
}

}  // namespace

void copyDataFile(App& app, const DataFile& file, const CopyEnd& from, const CopyEnd& to,
                  const std::function<void()>& afterRead) {
    if (file.records()) {
        app.store.IoOperationCode = from.ioCode;
        openFileAs(app, file.readChannel, from.name, false);
    }
    closeAll(app);
    if (!sourceReadable(app, from)) {
        // A record file is there by now; a property file that is not cannot
        // be read from.
        if (!file.records())
            errHandler(app, [&] { platform::fail(platform::Problem::UnopenedChannel, from.name + " did not open"); });
        return;
    }
    if (afterRead) afterRead();
    app.desktop.refresh();
    writeTarget(app, from, to);
}
