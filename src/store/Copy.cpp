#include "store/Copy.h"

#include "platform/ErrorCodes.h"
#include "platform/FileSystem.h"
#include "store/Channels.h"
#include "store/Context.h"
#include "store/DataFiles.h"
#include "store/Errors.h"
#include "store/Transaction.h"

namespace {

// Whether the source can be read, with its code in ioOperationCode; false
// when the error handler skipped the read.
bool sourceReadable(Context& ctx, const CopyEnd& from) {
    ctx.store.ioOperationCode = from.ioCode;
    ctx.store.ioDirection = Direction::Read;
    return errHandler(ctx, [&] { ctx.sys.files.checkReadable(from.name); });
}

void writeTarget(Context& ctx, const CopyEnd& from, const CopyEnd& to) {
    ctx.store.ioOperationCode = to.ioCode;
    ctx.store.ioDirection = Direction::Write;
    noteWritten(ctx);
    const auto way = to.inPlace ? platform::FileSystem::CopyWay::InPlace : platform::FileSystem::CopyWay::Whole;
    errHandler(ctx, [&] { ctx.sys.files.copyFile(from.name, to.name, way); });
}

}  // namespace

CopyEnd dataFileEnd(const DataFile& file) { return {file.name, file.ioCode}; }

void copyDataFile(Context& ctx, const DataFile& file, const CopyEnd& from, const CopyEnd& to,
                  const std::function<void()>& afterRead) {
    if (file.records()) {
        ctx.store.ioOperationCode = from.ioCode;
        openFileAs(ctx, file.readChannel, from.name, false);
    }
    closeAll(ctx);
    if (!sourceReadable(ctx, from)) {
        // A record file is there by now; a property file that is not cannot
        // be read from.
        if (!file.records())
            errHandler(ctx, [&] { platform::fail(platform::Problem::UnopenedChannel, from.name + " did not open"); });
        return;
    }
    if (afterRead) afterRead();
    ctx.status.refresh();
    writeTarget(ctx, from, to);
}
