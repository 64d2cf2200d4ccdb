// Each schedule record in use: its room, whether another record holds the
// same room and date, and its slots against each other and the events.
#include <array>
#include <map>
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
    // Slots count from 1, so index 0 of the array stays unused. `end` is the first slot past the
    // run: with one text in slots 3 to 5, the report goes from clockAt(3) to clockAt(6) and the
    // loop goes on at slot 6.
    for (int slot = 1; slot <= kSlots;) {
        const std::string& text = problem[static_cast<std::size_t>(slot)];
        int end = slot + 1;
        while (end <= kSlots && problem[static_cast<std::size_t>(end)] == text) ++end;
        if (!text.empty()) {
            c.report({DataFile::Schedule, record,
                      "half hours " + snapshot::clockAt(slot) + "-" + snapshot::clockAt(end) + ": " + text, kind});
        }
        slot = end;
    }
}

// Holds three accounts of each half hour against each other: the flag in SlotFlags, the booking
// number in the slot's cell, and the claims in c.claimed. The claims must be complete before this
// runs, with an entry for this record number, or booked slots would be reported as unheld.
void checkSlots(Context& c, int record, const RoomScheduleRecord& sched) {
    const auto& claimed = c.claimed[static_cast<std::size_t>(record)];
    std::array<std::string, kSlots + 1> disagree{};
    std::array<std::string, kSlots + 1> unheld{};
    for (int slot = 1; slot <= kSlots; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        // SlotFlags counts from 0 and slots from 1, hence the step back by one.
        const bool booked = sched.SlotFlags[i - 1] == kBookedFlag;
        const std::string_view cell = snapshot::slotCell(sched, slot);
        const bool cellFree = cell == kFreeSlotData;
        if (booked && cellFree) disagree[i] = "booked, but no booking number is stored";
        if (!booked && !cellFree) {
            disagree[i] = "not booked, but booking number \"" + std::string(cell) + "\" is stored";
        }
        if (booked && !claimed[i]) {
            // The number is quoted without the cell's first character. A free cell has no number
            // to name, so the text then leaves the holder out.
            const std::string holder = cellFree ? "" : " for booking " + snapshot::trimmed(cell.substr(1));
            unheld[i] = "booked" + holder + ", but no event holds them";
        }
    }
    // The two kinds are kept in separate arrays because one slot can have both: booked with a free
    // cell and no claim gives a line of each kind.
    reportRuns(c, record, disagree, Kind::SlotDisagrees);
    reportRuns(c, record, unheld, Kind::SlotUnheld);
}

}  // namespace

void checkSchedules(Context& c) {
    std::map<std::pair<std::string, std::string>, int> firstRecord;
    for (std::size_t i = 0; i < c.s.schedules.size(); ++i) {
        const RoomScheduleRecord& sched = c.s.schedules[i];
        if (sched.isFree()) continue;
        const int r = static_cast<int>(i + 1);
        const std::string room = sched.RoomNo.str();
        if (!c.catalogue.count(room)) {
            c.report({DataFile::Schedule, r, "room " + snapshot::trimmed(room) + " is not in the room catalogue",
                      Kind::NotInCatalogue});
        }
        // Room and date together are the key, so one room may have many records as long as the
        // dates differ. `at` stays on the first record however many repeats follow.
        const auto [at, added] = firstRecord.emplace(std::pair{room, sched.SchedDate.str()}, r);
        if (!added) {
            c.report({DataFile::Schedule, r,
                      "room " + snapshot::trimmed(room) + " on " + sched.SchedDate.str() +
                          " is stored again (first in record " + std::to_string(at->second) +
                          "); bookings look only at the first",
                      Kind::StoredTwice});
        }
        checkSlots(c, r, sched);
    }
}

}  // namespace check
