/*
 * Tells a directory ready for work from a new one and from one that lost its property list, and
 * creates that list. The rule is a pure function of two facts, which a second function gathers
 * from the disk. The versions taking a Context wrap this in the error handler, and the creation
 * also in the exclusive lock and a transaction.
 */
#include "store/DataSet.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>

#include "platform/SafeOpen.h"
#include "store/Context.h"
#include "store/DataFiles.h"
#include "store/Errors.h"
#include "store/Locked.h"
#include "store/Transaction.h"

namespace {

const char* propertyListName() { return dataFileOfIoCode(kIoProperty).name; }

}  // namespace

DataSetState dataSetStateFrom(bool propertyList, bool recordsInAFile) {
    if (propertyList) return DataSetState::Ready;
    return recordsInAFile ? DataSetState::NoPropertyList : DataSetState::New;
}

DataSetState dataSetState(const platform::FileSystem& files) {
    if (files.exists(propertyListName())) return DataSetState::Ready;
    const bool anyData = std::any_of(kDataFiles.begin(), kDataFiles.end(), [&](const DataFile& f) {
        // Looked at without following a link; anything but a regular file fails.
        const std::optional<struct stat> entry = platform::lookAt(files.resolve(f.name));
        // Zero bytes count as no data: one record file of 0 bytes gives New, one of 1 byte
        // NoPropertyList.
        return entry && entry->st_size > 0;
    });
    return dataSetStateFrom(false, anyData);
}

void createPropertyList(platform::FileSystem& files) {
    if (!files.exists(propertyListName())) files.openOutput(propertyListName());
}

DataSetState dataSetStateOf(Context& ctx) {
    DataSetState state = DataSetState::Ready;
    errHandler(ctx, [&] { state = dataSetState(ctx.sys.files); });
    return state;
}

void createDataSet(Context& ctx) {
    underLock(ctx, DataLock::Mode::Exclusive, [&] {
        Transaction create(ctx);
        // The lock is held here, so a failure other than a skip leaves as a Failure and the commit
        // is not reached.
        errHandler(ctx, [&] { createPropertyList(ctx.sys.files); });
        create.commit();
    });
}
