#include "store/Scan.h"

#include <algorithm>
#include <cstdint>

#include "App.h"
#include "store/Channels.h"
#include "store/Records.h"

namespace {

struct RecordFileScan {
    std::int16_t ioCode;
    void (*read)(App&, std::int16_t);
    bool (*isFree)(const App&);
    void (*pastEnd)(App&);  // the buffer as a read past the end leaves it
};

template <typename Record, Record StoreState::*buffer>
RecordFileScan scanOf(int readChannel) {
    const RecordFileProcs procs = recordFileProcs(readChannel);
    return {procs.ioCode, procs.read, [](const App& a) { return (a.store.*buffer).isFree(); },
            [](App& a) { a.store.*buffer = Record{}; }};
}

RecordFileScan fileOf(int readChannel) {
    switch (readChannel) {
    case kBookingIn: return scanOf<BookingRecord, &StoreState::booking>(readChannel);
    case kEventIn: return scanOf<EventRecord, &StoreState::event>(readChannel);
    case kScheduleIn: return scanOf<RoomScheduleRecord, &StoreState::schedule>(readChannel);
    case kRoomIn: return scanOf<RoomDescriptionRecord, &StoreState::room>(readChannel);
    default: return {0, nullptr, nullptr, nullptr};
    }
}

ScanStop scan(App& app, int readChannel, int first, bool visitPastEnd, const RecordVisit& visit) {
    const RecordFileScan file = fileOf(readChannel);
    if (!file.read) return {std::max(first, 1), true};
    app.store.IoOperationCode = file.ioCode;
    openFile(app, readChannel);
    for (int r = std::max(first, 1);; ++r) {
        bool pastEnd = true;
        if (r > kMaxRecordNo) {
            file.pastEnd(app);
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
    const RecordFileScan file = fileOf(readChannel);
    if (!file.isFree) return 0;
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
