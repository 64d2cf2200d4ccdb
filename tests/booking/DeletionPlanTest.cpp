// What DELETE EVENT decides to write, from records given as plain values.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "booking/DeletionPlan.h"
#include "support/PlanWrites.h"
#include "support/RecordFixtures.h"

namespace {

using fixture::booking;
using fixture::event;
using fixture::freeBooking;
using fixture::freeEvent;
using fixture::freeSchedule;
using fixture::schedule;
using fixture::span;

constexpr const char* kBroken =
    "A fatal system error has occurred. Record Error Code 110 and contact Technical Support.";

// The first number is the record of the booking's first event and the second how many events it
// has: deleting the first of three turns smith(1, 3) into smith(2, 2).
std::string smith(int first, int count) { return booking("SMITH", "JB", "", "19950614", "555-1234", first, count); }

// SMITH's booking 1 with three events in room 101 on one day, one schedule
// record holding their half hours: 09:00-10:00, 11:00-12:00, 01:00-02:00p.
RecordsInMemory threeEvents() {
    RecordsInMemory files;
    files.bookings = {smith(1, 3)};
    // The first number links back, to the booking for its first event and to the event before for
    // the others; the second links on, with 0 at the end. The third is the schedule record, and
    // the last is the event's place in the booking.
    files.events = {event(1, 2, 1, "101", "19950620", "09:00a", "10:00a", 1),
                    event(1, 3, 1, "101", "19950620", "11:00a", "12:00p", 2),
                    event(2, 0, 1, "101", "19950620", "01:00p", "02:00p", 3)};
    // Slots are half hours, numbered as twice the hour less one: 09:00a is 17 and 01:00p, hour 13,
    // is 25, so the hour from 09:00a takes 17 and 18. All three spans carry booking number 1.
    files.schedules = {schedule("101", "19950620", span(17, 18, 1, span(21, 22, 1, span(25, 26, 1))))};
    return files;
}

EventKey keyOf(const char* start, const char* name = "SMITH") {
    EventKey key;
    key.roomNo = "101";
    key.date = "19950620";
    key.startTime = start;
    key.lastName = name;
    key.initials = "JB";
    return key;
}

// Record numbers count from 1 and the vector from 0, hence the subtraction. The event is handed
// over as already found, so the number and the key must describe the same one.
DeletionPlan planFor(RecordsInMemory& files, std::int16_t recordNo, const EventKey& key) {
    const FoundEvent found{recordNo, EventRecord::decode(files.events.at(static_cast<std::size_t>(recordNo - 1)))};
    return planDeletion(files, found, key);
}

struct ChainCase {
    const char* what;
    std::int16_t eventNo;
    const char* start;
    std::vector<std::string> writes;
};

// Taking out event 2 joins its neighbours: event 1's onward link goes from 2 to 3, event 3's link
// back from 2 to 1 and its place from 3 to 2. With event 1 gone, event 2's link back is still 1
// but now means the booking, not an event.
TEST(DeletionPlans, TheEventLeavesItsChainAndItsHalfHoursAndTheEventsBehindItMoveUp) {
    const ChainCase cases[] = {
        {"the first of three",
         1,
         "09:00a",
         {recordWrite("BOOKING.DAT", 1, smith(2, 2)),
          recordWrite("EVENT.DAT", 2, event(1, 3, 1, "101", "19950620", "11:00a", "12:00p", 1)),
          recordWrite("EVENT.DAT", 3, event(2, 0, 1, "101", "19950620", "01:00p", "02:00p", 2)),
          recordWrite("EVENT.DAT", 1, freeEvent()),
          recordWrite("ROOMSCHD.DAT", 1, schedule("101", "19950620", span(21, 22, 1, span(25, 26, 1))))}},
        {"the middle one",
         2,
         "11:00a",
         {recordWrite("BOOKING.DAT", 1, smith(1, 2)),
          recordWrite("EVENT.DAT", 1, event(1, 3, 1, "101", "19950620", "09:00a", "10:00a", 1)),
          recordWrite("EVENT.DAT", 3, event(1, 0, 1, "101", "19950620", "01:00p", "02:00p", 2)),
          recordWrite("EVENT.DAT", 2, freeEvent()),
          recordWrite("ROOMSCHD.DAT", 1, schedule("101", "19950620", span(17, 18, 1, span(25, 26, 1))))}},
        {"the last one",
         3,
         "01:00p",
         {recordWrite("BOOKING.DAT", 1, smith(1, 2)),
          recordWrite("EVENT.DAT", 2, event(1, 0, 1, "101", "19950620", "11:00a", "12:00p", 2)),
          recordWrite("EVENT.DAT", 3, freeEvent()),
          recordWrite("ROOMSCHD.DAT", 1, schedule("101", "19950620", span(17, 18, 1, span(21, 22, 1))))}},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.what);
        RecordsInMemory files = threeEvents();
        const DeletionPlan plan = planFor(files, c.eventNo, keyOf(c.start));
        EXPECT_TRUE(plan.deleted);
        EXPECT_TRUE(plan.outcome.warnings.empty());
        EXPECT_EQ(plan.bookingRec, 1);
        EXPECT_EQ(plan.schedRec, 1);
        EXPECT_EQ(plan.startTime, c.start);
        // The lists are compared in order as well as content: the booking, the events that stay,
        // the freed event, then the schedule.
        EXPECT_EQ(writesOf(plan.writes), c.writes);
    }
}

TEST(DeletionPlans, TheOnlyEventFreesItsBookingAndAnEmptiedScheduleRecord) {
    RecordsInMemory files;
    files.bookings = {smith(1, 1)};
    files.events = {event(1, 0, 1, "101", "19950620", "09:00a", "10:00a", 1)};
    files.schedules = {schedule("101", "19950620", span(17, 18, 1))};
    const DeletionPlan plan = planFor(files, 1, keyOf("09:00a"));
    EXPECT_TRUE(plan.deleted);
    // Record 1 of BOOKING.DAT is planned twice, first emptied of events and then freed. The order
    // matters, as the last write decides what the record holds.
    EXPECT_EQ(writesOf(plan.writes),
              (std::vector<std::string>{
                  recordWrite("BOOKING.DAT", 1, smith(0, 0)), recordWrite("BOOKING.DAT", 1, freeBooking()),
                  recordWrite("EVENT.DAT", 1, freeEvent()), recordWrite("ROOMSCHD.DAT", 1, freeSchedule())}));
}

TEST(DeletionPlans, ABrokenChainOrAnotherNamesBookingWritesNothingAndSaysWhy) {
    struct RefusalCase {
        const char* what;
        RecordsInMemory files;
        std::int16_t eventNo;
        EventKey key;
        const char* warning;
    };
    // Event 2 links back to event 1 and event 1 back to event 2, so a walk towards the booking
    // would never reach a first event.
    RecordsInMemory loop;
    loop.bookings = {smith(1, 2)};
    // Event 2 claims to be second in a chain whose links run in a circle.
    loop.events = {event(2, 2, 1, "101", "19950620", "09:00a", "10:00a", 2),
                   event(1, 0, 1, "101", "19950620", "11:00a", "12:00p", 2)};
    RecordsInMemory unlinked;
    unlinked.bookings = {smith(1, 1)};
    unlinked.events = {event(0, 0, 1, "101", "19950620", "09:00a", "10:00a", 1)};
    // In the third case the chain is whole and leads to SMITH's booking; only the name in the key
    // differs.
    RefusalCase cases[] = {
        {"a chain that runs in a circle", loop, 2, keyOf("11:00a"), kBroken},
        {"a first event linked to no booking", unlinked, 1, keyOf("09:00a"), kBroken},
        {"another name's booking", threeEvents(), 2, keyOf("11:00a", "JONES"),
         "A booking for this name has not been found."},
    };
    for (RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        const DeletionPlan plan = planFor(c.files, c.eventNo, c.key);
        EXPECT_FALSE(plan.deleted);
        EXPECT_EQ(plan.outcome.warnings, (std::vector<std::string>{c.warning}));
        EXPECT_TRUE(plan.writes.writesNothing());
    }
}

}  // namespace
