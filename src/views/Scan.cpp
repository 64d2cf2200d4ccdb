/*
 * Reads one record file from its first record, handing each record number to a callback.
 */
#include "views/Scan.h"

#include <limits>

#include "App.h"
#include "store/Channels.h"

void scanRecords(App& app, int readChannel, std::int16_t ioCode,
                 const std::function<bool(std::int16_t)>& visit) {
    app.store.IoOperationCode = ioCode;
    openFile(app, readChannel);
    // The counter is an int since a 16-bit one could never pass 32767 and end the loop.
    for (int r = 1; r <= std::numeric_limits<std::int16_t>::max(); ++r) {
        app.store.IoOperationCode = ioCode;
        app.store.RecordNo = static_cast<std::int16_t>(r);
        switch (readChannel) {
        case kBookingIn: readBooking(app, app.store.RecordNo); break;
        case kEventIn: readEvent(app, app.store.RecordNo); break;
        case kScheduleIn: readSchedule(app, app.store.RecordNo); break;
        case kRoomIn: readRoom(app, app.store.RecordNo); break;
        default: return;
        }
        // Checked after the read, so the read that hits the end is not visited.
        if (endOfFile(app, readChannel)) return;
        if (!visit(static_cast<std::int16_t>(r))) return;
    }
}
