// ROOM EVENTS: one room on one date as a half-hour time grid, on screen and
// on paper. The room survey builds its grids with the same roomGrid.
#include <algorithm>

#include "rooms/RoomFiles.h"
#include "store/Channels.h"
#include "store/Context.h"
#include "store/FixedText.h"
#include "store/Locked.h"
#include "store/Numbers.h"
#include "store/Print.h"
#include "store/Scan.h"
#include "store/Text.h"
#include "time/EventSpan.h"
#include "time/TimeTable.h"
#include "views/Views.h"

namespace {

const std::string kSeparator = std::string(13, '-') + "|" + std::string(64, '-');
constexpr int kGridLines = 46;  // 01:00 to the half hour before midnight

// Clock time at which slot i begins; a run that goes on past the last slot
// of the day ends at midnight.
std::string gridClock(int i) { return std::string(kTimeTable[static_cast<std::size_t>(std::min(i, kSlots - 1))]); }

std::string freeLine(int i) { return " " + gridClock(i) + (i < kNoonSlot ? "       | am  " : "       | pm  ") + kCrLf; }

std::string eventLine(const BookingRecord& b, int start, int end) {
    return " " + gridClock(start) + "-" + gridClock(end) + " | " +
           inReport(b.LastName.str() + " | " + b.Initials.str() + " | " + b.PhoneNo.str() + " | " + b.Notes.str()) +
           " | " + kCrLf;
}

// The lines of one run are equal from column 7 on (a free line's am or pm
// tail, an event line's end and booking). An event line also keys on its
// start: two adjacent events that end at the same clock time twelve hours
// apart would otherwise show as one.
std::string lineKey(const std::string& line) {
    std::string key = line.substr(6, 20);
    if (line[6] == '-') key = line.substr(1, 5) + key;
    return key;
}

// The catalogue record of `roomNo`; nullopt when it is not in the
// catalogue.
std::optional<RoomDescriptionRecord> findKeyRoom(Context& ctx, const FixedText<10>& roomNo) {
    const RoomLookup lookup = lookUpRoom(ctx, roomNo.str());
    closeAll(ctx);
    if (lookup.found == 0) return std::nullopt;
    return lookup.room;
}

// The schedule of `roomNo` on `date`. `recordNo` is where the search
// stopped: the record found, or the one past the end.
struct ScheduleLookup {
    bool found = false;
    std::int16_t recordNo = 0;
    RoomScheduleRecord schedule;
};

ScheduleLookup findKeySchedule(Context& ctx, const FixedText<10>& roomNo, const FixedText<8>& date) {
    const auto stop = scanRecords<RoomScheduleRecord>(ctx, [&](int, const RoomScheduleRecord& sched) {
        return !(sched.RoomNo == roomNo && sched.SchedDate == date);
    });
    return {!stop.pastEnd, static_cast<std::int16_t>(std::min(stop.recordNo, kMaxRecordNo)), stop.record};
}

}  // namespace

RoomDay readRoomDay(Context& ctx, const FixedText<10>& roomNo, const FixedText<8>& date) {
    RoomDay day;
    underLock(ctx, DataLock::Mode::Shared, [&] {
        day = RoomDay{};  // a retry reads afresh
        const std::optional<RoomDescriptionRecord> room = findKeyRoom(ctx, roomNo);
        if (!room) return;
        day.sizeAndProperties.push_back(room->RoomSize.str());
        for (int i = 1; i <= 5; ++i) day.sizeAndProperties.push_back(room->property(i).str());
        const ScheduleLookup lookup = findKeySchedule(ctx, roomNo, date);
        day.scheduleRecord = lookup.recordNo;
        day.outcome = lookup.found ? RoomDay::Outcome::Booked : RoomDay::Outcome::NoBookings;
        if (lookup.found) day.grid = roomGrid(ctx, lookup.schedule);
    });
    return day;
}

std::string roomGrid(Context& ctx, const RoomScheduleRecord& schedule) {
    PerSlot<std::string> cell;
    const std::string slotData = schedule.SlotData.str();
    for (int i = 1; i <= kSlots; ++i) cell[i] = slotData.substr(static_cast<std::size_t>(i - 1) * 6, 6);

    OneBased<std::string, kGridLines> line;
    for (int i = 1; i <= kGridLines; ++i) line[i] = freeLine(i);

    ctx.store.ioOperationCode = kIoBooking;
    openFile(ctx, kBookingIn);
    int k = 1;
    while (k <= kSlots) {
        const std::string& holder = cell[k];
        if (holder == kFreeSlotData) {
            ++k;
            continue;
        }
        ctx.store.ioOperationCode = kIoBooking;
        ctx.store.recordNo = wholeValue(holder);
        const BookingRecord booking = readBooking(ctx, ctx.store.recordNo);
        int e = k + 1;
        while (e <= kSlots && cell[e] == holder) ++e;
        const std::string text = eventLine(booking, k, e);
        for (int j = k; j < e && j <= kGridLines; ++j) line[j] = text;
        k = e;
    }

    std::string grid = kSeparator + kCrLf;
    std::string lastKey;
    bool appended = false;
    for (int i = 1; i <= kGridLines; ++i) {
        const std::string& l = line[i];
        const std::string key = lineKey(l);
        if (appended && key == lastKey) continue;
        grid += l + kSeparator + kCrLf;
        lastKey = key;
        appended = true;
    }
    return grid;
}

std::string roomReport(const std::string& today, const std::string& roomNo, const std::string& date,
                       const std::string& grid) {
    std::string text = std::string(26, ' ') + "R O O M   R E P O R T" + kCrLf + kCrLf;
    text += std::string(33, ' ') + today + kCrLf + kCrLf + kCrLf;
    text += "  Room No.:  " + inReport(padTo(roomNo, 10)) + kCrLf;
    text += "  Date:      " + padTo(date, 8) + kCrLf + kCrLf + kCrLf;
    text += " FROM - TO" + kCrLf;
    text += grid;
    return text;
}
