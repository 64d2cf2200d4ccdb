// Each schedule record in use: its room, whether another record holds the
// same room and date, and its slots against each other and the events.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "check/Checks.h"
#include "snapshot/EventSlots.h"
#include "snapshot/Trim.h"
#include "store/Numbers.h"

namespace check {

namespace {

using snapshot::DataFile;
using snapshot::Kind;

// A problem text per slot ("" for none), reported once per run of slots
// with the same text.
void reportRuns(Context& c, int record, const std::array<std::string, kSlots + 1>& problem, Kind kind) {
    // Has no step of its own, because each round jumps to the end of the run it has just handled.
    for (int slot = 1; slot <= kSlots;) {
        const std::string& text = problem[static_cast<std::size_t>(slot)];
        // The run ends before the first slot with another text. The same text in slots 3, 4 and 5
        // gives end 6 and one report, from the start of slot 3 to the start of slot 6.
        int end = slot + 1;
        while (end <= kSlots && problem[static_cast<std::size_t>(end)] == text) ++end;
        if (!text.empty()) {
            c.report({DataFile::Schedule, record,
                      "half hours " + snapshot::clockAt(slot) + "-" + snapshot::clockAt(end) + ": " + text, kind});
        }
        slot = end;
    }
}

// Keeps two texts per slot, since one slot can have both problems: booked without a booking
// number, and claimed by no event.
void checkSlots(Context& c, int record, const RoomScheduleRecord& sched, const Claimed& claimed) {
    std::array<std::string, kSlots + 1> disagree{};
    std::array<std::string, kSlots + 1> unheld{};
    for (int slot = 1; slot <= kSlots; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        const bool booked = sched.SlotFlags[i - 1] == kBookedFlag;
        const std::string_view cell = snapshot::slotCell(sched, slot);
        const bool cellFree = cell == kFreeSlotData;
        if (booked && cellFree) disagree[i] = "booked, but no booking number is stored";
        if (!booked && !cellFree) {
            disagree[i] = "not booked, but booking number \"" + std::string(cell) + "\" is stored";
        }
        if (booked && !claimed[i]) {
            // The number is named only when the cell has one. It is part of the text, so
            // neighbouring unheld slots of different bookings are reported as separate runs.
            const std::string holder = cellFree ? "" : " for booking " + snapshot::trimmed(cell.substr(1));
            unheld[i] = "booked" + holder + ", but no event holds them";
        }
    }
    reportRuns(c, record, disagree, Kind::SlotDisagrees);
    reportRuns(c, record, unheld, Kind::SlotUnheld);
}

}  // namespace

// Expects claimed to be complete, so all events naming this record must have been gone through. It
// also leaves behind the count and the key that checkFiles and checkSchedulesStoredTwice use
// later.
void checkSchedule(Context& c, int record, const RoomScheduleRecord& sched, const Claimed& claimed) {
    ++c.schedulesInUse;
    if (!c.inCatalogue(sched.RoomNo)) {
        c.report({DataFile::Schedule, record,
                  "room " + snapshot::trimmed(sched.RoomNo.view()) + " is not in the room catalogue",
                  Kind::NotInCatalogue});
    }
    // Room and date have fixed widths, 10 and 8 characters, so they can be joined without a
    // separator and cut apart again at position 10.
    FixedText<18> key;
    std::copy_n(sched.RoomNo.data(), 10, key.data());
    std::copy_n(sched.SchedDate.data(), 8, key.data() + 10);
    c.scheduleKeys.emplace_back(key, record);
    checkSlots(c, record, sched, claimed);
}

// Needs the keys of all schedule records in use, so it runs after the whole file has been read.
// Records 4, 9 and 12 with one key give two findings, for 9 and 12, both naming 4 as the first.
void checkSchedulesStoredTwice(Context& c) {
    // Bookings look at the first record of a room and date.
    byKey(
        c.scheduleKeys, [](const FixedText<18>&, int) {},
        [&](const FixedText<18>& key, int r, int first) {
            c.report({DataFile::Schedule, r,
                      "room " + snapshot::trimmed(key.view().substr(0, 10)) + " on " +
                          std::string(key.view().substr(10)) + " is stored again (first in record " +
                          std::to_string(first) + "); bookings look only at the first",
                      Kind::StoredTwice});
        });
}

}  // namespace check
