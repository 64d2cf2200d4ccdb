#include "store/Scan.h"

#include <algorithm>
#include <cstdint>

#include "App.h"
#include "store/Channels.h"
#include "store/DataFiles.h"
#include "store/Records.h"

namespace {

bool recordChannel(int readChannel) {
    return readChannel >= kBookingIn && readChannel <= kRoomIn && readChannel % 2 == 1 &&
           dataFileOfChannel(readChannel).records();
}

ScanStop scan(App& app, int readChannel, int first, bool visitPastEnd, const RecordVisit& visit) {
    if (!recordChannel(readChannel)) return {std::max(first, 1), true};
    const RecordFileProcs file = recordFileProcs(readChannel);
    app.store.IoOperationCode = file.ioCode;
    openFile(app, readChannel);
    for (int r = std::max(first, 1);; ++r) {
        bool pastEnd = true;
        if (r > kMaxRecordNo) {
            file.clearBuffer(app);
        } else {
            app.store.IoOperationCode = file.ioCode;
            app.store.RecordNo = static_cast<std::int16_t>(r);
            file.read(app, app.store.RecordNo);
            pastEnd = endOfFile(app, readChannel);
        }
        if (pastEnd && !visitPastEnd) return {r, true};
        if (!visit(r)) return {r, pastEnd};
        if (pastEnd) return {r, true};
    }
}

}  // namespace

ScanStop scanRecords(App& app, int readChannel, const RecordVisit& visit) {
    return scan(app, readChannel, 1, false, visit);
}

ScanStop scanFrom(App& app, int readChannel, int first, const RecordVisit& visit) {
    return scan(app, readChannel, first, true, visit);
}

int firstFreeRecord(App& app, int readChannel) {
    if (!recordChannel(readChannel)) return 0;
    const RecordFileProcs file = recordFileProcs(readChannel);
    return scanRecords(app, readChannel, [&](int) { return !file.isFree(app); }).recordNo;
}

std::vector<std::string> readPropertyNames(App& app) {
    std::vector<std::string> names;
    app.store.IoOperationCode = kIoProperty;
    openFile(app, kPropertyIn);
    while (!endOfFile(app, kPropertyIn)) {
        app.store.IoOperationCode = kIoProperty;
        std::string name;
        readProperty(app, name);
        names.push_back(name);
    }
    return names;
}
