#include "screens/DataSetCheck.h"

#include <string>

#include "platform/Cp437.h"
#include "platform/Dialogs.h"
#include "platform/Folder.h"
#include "screens/ScreenContext.h"
#include "screens/Warning.h"
#include "store/DataSet.h"

namespace {

constexpr const char* kCreateQuestion = "This directory holds no Talvero data files.  Create them here?";
constexpr const char* kNoPropertyList =
    "PROPARAY.DAT, the property list, is missing from this directory.  Restore it from a backup "
    "(OPTIONS, restFloppy), or create it empty with the command: talvero init";

}  // namespace

void requirePropertyList(ScreenContext& ctx) {
    switch (dataSetStateOf(ctx)) {
    case DataSetState::Ready: return;
    case DataSetState::NoPropertyList: showWarning(ctx, kNoPropertyList); break;
    case DataSetState::New:
        // The folder on a line of its own: a clerk who started in the wrong
        // one sees which it is before saying OK.
        if (!ctx.dialogs.message(std::string(kCreateQuestion) + "\r\n" +
                                     platform::utf8ToCp437(platform::shownPath(ctx.sys.files.dataDir()).string()),
                                 "CONFIRM CREATE", true)) {
            break;
        }
        createDataSet(ctx);
        return;
    }
    throw platform::AbandonAction{};
}
