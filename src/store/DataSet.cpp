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

DataSetState dataSetState(const platform::FileSystem& files) {
    if (files.exists(propertyListName())) return DataSetState::Ready;
    // A record file is made empty by the first look at it (the purge of an
    // exit, say): only one with records in it is data that lost its list.
    const bool anyData = std::any_of(kDataFiles.begin(), kDataFiles.end(), [&](const DataFile& f) {
        // Looked at without following a link; anything but a regular file fails.
        const std::optional<struct stat> entry = platform::lookAt(files.resolve(f.name));
        return entry && entry->st_size > 0;
    });
    return anyData ? DataSetState::NoPropertyList : DataSetState::New;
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
        errHandler(ctx, [&] { createPropertyList(ctx.sys.files); });
        create.commit();
    });
}
