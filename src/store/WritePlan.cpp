/*
 * Carries out a finished plan, records first and then the property list, and leaves the commit to
 * the caller.
 */
#include "store/WritePlan.h"

#include "store/Channels.h"
#include "store/Context.h"
#include "store/DataFiles.h"
#include "store/Transaction.h"

void apply(const WritePlan& plan, Transaction& unit) {
    Context& ctx = unit.context();
    for (const RecordWrite& write : plan.records)
        std::visit([&](const auto& record) { writeRecordAt(ctx, write.recordNo, record); }, write.record);
    // No list leaves the property file alone; an empty list still opens it for writing.
    if (!plan.propertyList) return;
    ctx.store.ioOperationCode = kIoProperty;
    openFile(ctx, kPropertyOut);
    for (const std::string& name : *plan.propertyList) {
        ctx.store.ioOperationCode = kIoProperty;
        writeProperty(ctx, name);
    }
}
