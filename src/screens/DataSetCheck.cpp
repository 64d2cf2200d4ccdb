/*
 * Turns the state of the data set into one of two results for the calling screen: a plain return
 * once the property list exists, or an exception that ends the action.
 */
#include "screens/DataSetCheck.h"

#include "platform/Dialogs.h"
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
        // Cancel breaks out to the throw below, before createDataSet can run.
        if (!ctx.dialogs.message(kCreateQuestion, "CONFIRM CREATE", true)) break;
        createDataSet(ctx);
        return;
    }
    // Unwinds past the caller's remaining steps, so propEdt never reaches its read.
    throw platform::AbandonAction{};
}
