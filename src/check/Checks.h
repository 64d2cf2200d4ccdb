#pragma once
// The checks of `talvero check`, one file each. They read the files record
// by record and share what one finds and another needs.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "snapshot/Chains.h"
#include "snapshot/Finding.h"
#include "snapshot/Source.h"
#include "store/FixedText.h"
#include "store/Records.h"

namespace check {

struct Context {
    const snapshot::Source& source;
    const snapshot::Report& report;
    snapshot::BookingFiles files;
    snapshot::Chains chains;
    // Room numbers of the catalogue, sorted, each once.
    std::vector<FixedText<10>> catalogue;
    // Schedule records in use, counted as they pass, with their room and
    // date (10 and 8 characters).
    int schedulesInUse = 0;
    std::vector<std::pair<FixedText<18>, int>> scheduleKeys;

    bool inCatalogue(const FixedText<10>& room) const;
};

// Sorts records by a key and goes through each key's records in file
// order: `first(key, record)` for the first, `again(key, record, first)`
// for each one after it.
template <std::size_t N, typename First, typename Again>
void byKey(std::vector<std::pair<FixedText<N>, int>>& keyed, First first, Again again) {
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return std::pair{a.first.view(), a.second} < std::pair{b.first.view(), b.second};
    });
    int firstRecord = 0;
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        const auto& [key, r] = keyed[i];
        if (i == 0 || !(keyed[i - 1].first == key)) {
            firstRecord = r;
            first(key, r);
        } else {
            again(key, r, firstRecord);
        }
    }
}

// The slots of one schedule record that an event was found to hold.
using Claimed = std::array<bool, kSlots + 1>;

// A file missing that others need, partial last records and a left-over
// journal. Needs schedulesInUse.
void checkFiles(Context& c);
// Rooms stored twice; fills the catalogue.
void checkRooms(Context& c);
// Each event's times, room and schedule record, and events that overlap;
// each schedule record as it is read, after the events that name it. Needs
// the chains and the catalogue.
void checkEvents(Context& c);
// One schedule record in use: its room, and its slots against each other
// and the events (`claimed`).
void checkSchedule(Context& c, int record, const RoomScheduleRecord& sched, const Claimed& claimed);
// A room and date stored in more than one schedule record, from what
// checkSchedule saw.
void checkSchedulesStoredTwice(Context& c);
// Lines of PROPARAY.DAT that are not a name in quotation marks.
void checkPropertyLines(Context& c);

}  // namespace check
