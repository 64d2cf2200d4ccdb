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

constexpr const char* kCreateQuestion = "This directory holds no Talvero data files.  Create them here?";
constexpr const char* kNoPropertyList =
    "PROPARAY.DAT, the property list, is missing from this directory.  Restore it from a backup "
    "(OPTIONS, restFloppy), or create it empty with the command: talvero init";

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

void requirePropertyList(Context& ctx) {
    // A data file that is not a regular one is told as the failure it is.
    DataSetState state = DataSetState::Ready;
    errHandler(ctx, [&] { state = dataSetState(ctx.sys.files); });
    switch (state) {
    case DataSetState::Ready: return;
    case DataSetState::NoPropertyList: warnBox(ctx, kNoPropertyList); break;
    case DataSetState::New:
        if (!ctx.dialogs.message(kCreateQuestion, "CONFIRM CREATE", true)) break;
        underLock(ctx, DataLock::Mode::Exclusive, [&] {
            Transaction create(ctx);
            errHandler(ctx, [&] { createPropertyList(ctx.sys.files); });
            create.commit();
        });
        return;
    }
    throw platform::AbandonAction{};
}
