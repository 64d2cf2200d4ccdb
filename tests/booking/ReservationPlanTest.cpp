// What SAVE decides to write once its checks pass, from plain values: what
// it read under the lock, the request and the booking state.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "booking/ReservationPlan.h"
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

// 09:00a to 10:00a: slots 17 and 18, the End at 19.
TimeRequest nineToTen() {
    // The End slot only marks where the booking stops. It is not written to the schedule, which
    // gets 17 and 18, so another booking could start at 10:00a.
    TimeRequest times;
    times.startTime = "09:00a";
    times.endTime = "10:00a";
    times.slots[17] = times.slots[18] = SlotRequest::Booked;
    times.slots[19] = SlotRequest::End;
    return times;
}

BookingEntry smithOn(const std::string& date) {
    BookingEntry entry;
    entry.date = date;
    entry.contact = "SMITH";
    entry.inits = "JB";
    entry.phone = "555-1234";
    entry.roomNo = "101";
    entry.startTime = "09:00a";
    return entry;
}

// `madeBookingRec` and `scheduleFound` keep their defaults, which makes a save from this state a
// first one; tests that extend a booking set both.
BookingState foundRoom101() {
    BookingState b;
    b.eventRoomNo = "101";
    b.foundRoomNo = "101";
    return b;
}

// Pairs a record number with the record decoded from fixture bytes, as if it had been read from
// that place in its file.
template <typename Record>
NumberedRecord<Record> at(int recordNo, const std::string& bytes) {
    return {recordNo, Record::decode(bytes)};
}

// `first` is the record number of the booking's first event and `count` the number of its events.
// The date is the day the booking was made, 19950614, not the day of an event.
std::string smith(int first, int count) { return booking("SMITH", "JB", "", "19950614", "555-1234", first, count); }

TEST(ReservationPlans, AFirstSaveWritesTheEventTheBookingAndANewScheduleAndLinksThem) {
    ReservationOnFile read;
    read.freeEvent = at<EventRecord>(3, freeEvent());
    read.freeBooking = at<BookingRecord>(2, freeBooking());
    read.schedule = at<RoomScheduleRecord>(4, freeSchedule());
    read.today = "19950614";
    const ReservationPlan plan = planReservation(foundRoom101(), read, nineToTen(), smithOn("19950620"));

    EXPECT_TRUE(plan.warnings.empty());
    // The event goes out first with its links at zero and is written again once the booking and
    // schedule are written: 2 is its booking, 0 says no event follows, 4 is its schedule. The
    // schedule's slots 17 and 18 carry booking number 2.
    EXPECT_EQ(writesOf(plan.writes),
              (std::vector<std::string>{
                  recordWrite("EVENT.DAT", 3, event(0, 0, 0, "101", "19950620", "09:00a", "10:00a", 1)),
                  recordWrite("BOOKING.DAT", 2, smith(3, 1)),
                  recordWrite("ROOMSCHD.DAT", 4, schedule("101", "19950620", span(17, 18, 2))),
                  recordWrite("EVENT.DAT", 3, event(2, 0, 4, "101", "19950620", "09:00a", "10:00a", 1)),
                  recordWrite("BOOKING.DAT", 2, smith(3, 1)),
              }));
    const BookingState& after = plan.after;
    EXPECT_EQ(after.madeBookingRec, 2);
    EXPECT_EQ(after.currentScheduleRec, 4);
    EXPECT_EQ(after.lastEventRec, 3);
    EXPECT_EQ(after.lastContact, "SMITH");
    EXPECT_EQ(after.madeBooking.encode(), smith(3, 1));
}

TEST(ReservationPlans, ASaveThatExtendsTheBookingChainsTheEventAfterItsLastIntoTheRoomsSchedule) {
    BookingState b = foundRoom101();
    // A booking already made, together with the `standing` record below, turns the save into an
    // extension of booking 2 instead of a new booking.
    b.madeBookingRec = 2;
    b.scheduleFound = true;
    ReservationOnFile read;
    const std::string last = event(2, 0, 4, "101", "19950620", "09:00a", "10:00a", 1);
    read.standing = StandingBooking{BookingRecord::decode(smith(3, 1)), 3, EventRecord::decode(last)};
    read.freeEvent = at<EventRecord>(5, freeEvent());
    // The room's schedule of the other date, holding another booking's morning.
    read.schedule = at<RoomScheduleRecord>(6, schedule("101", "19950621", span(13, 14, 7)));
    const ReservationPlan plan = planReservation(b, read, nineToTen(), smithOn("19950621"));

    // Event 5 points back to event 3, the last one so far, and not to the booking, as only a first
    // event does. Event 3 then gets 5 as its next and keeps its other links. The booking comes
    // last, its first event still 3 and its count now 2. In the schedule, slots 13 and 14 stay
    // with booking 7.
    EXPECT_EQ(writesOf(plan.writes),
              (std::vector<std::string>{
                  recordWrite("EVENT.DAT", 5, event(0, 0, 0, "101", "19950621", "09:00a", "10:00a", 2)),
                  recordWrite("ROOMSCHD.DAT", 6, schedule("101", "19950621", span(17, 18, 2, span(13, 14, 7)))),
                  recordWrite("EVENT.DAT", 5, event(3, 0, 6, "101", "19950621", "09:00a", "10:00a", 2)),
                  recordWrite("EVENT.DAT", 3, event(2, 5, 4, "101", "19950620", "09:00a", "10:00a", 1)),
                  recordWrite("BOOKING.DAT", 2, smith(3, 2)),
              }));
    EXPECT_EQ(plan.after.currentBookingRec, 2);
    EXPECT_EQ(plan.after.lastEventRec, 5);
}

TEST(ReservationPlans, AnEventOverTheLimitOrARecordNumberNearTheEndWarnsOnTheFirstRunOnly) {
    struct LimitCase {
        const char* what;
        int eventCount;  // of the booking extended
        int freeEvent;
        // Empty on the first run; a value means the take-back question has been answered and the
        // plan is being made again.
        std::optional<bool> takeBack;
        std::vector<std::string> warnings;
        bool tooMany;
    };
    const std::string limit = "The application is limited to 1000 events per booking.";
    const std::string capacity = "The system is reaching capacity.  Contact Technical Support.";
    // The event being added counts: 994 + 1 = 995 passes, while 995 + 1 = 996 is too many, ahead
    // of the 1000 in the text. Once answered, the warning is not repeated but `tooManyEvents`
    // stays set. The two warnings are independent, and the limit comes first when both apply.
    const LimitCase cases[] = {
        {"the 995th event", 994, 10, std::nullopt, {}, false},
        {"the 996th event", 995, 10, std::nullopt, {limit}, true},
        {"the 996th event, the take-back answered", 995, 10, false, {}, true},
        {"an event at record 32000", 1, 32000, std::nullopt, {capacity}, false},
        {"both", 995, 32000, std::nullopt, {limit, capacity}, true},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.what);
        BookingState b = foundRoom101();
        b.madeBookingRec = 2;
        b.scheduleFound = true;
        b.takeBackAnswer = c.takeBack;
        ReservationOnFile read;
        // The count in the booking and the sequence number in its last event must agree, so both
        // come from `eventCount`. The plan is handed only the last event, so the hundreds before
        // it need not exist.
        read.standing =
            StandingBooking{BookingRecord::decode(smith(3, c.eventCount)), 3,
                            EventRecord::decode(event(2, 0, 4, "101", "19950620", "09:00a", "10:00a", c.eventCount))};
        read.freeEvent = at<EventRecord>(c.freeEvent, freeEvent());
        read.schedule = at<RoomScheduleRecord>(4, schedule("101", "19950621", {}));
        const ReservationPlan plan = planReservation(b, read, nineToTen(), smithOn("19950621"));
        EXPECT_EQ(plan.warnings, c.warnings);
        EXPECT_EQ(plan.after.tooManyEvents, c.tooMany);
        // The new event is counted even when it is over the limit: 995 becomes 996.
        EXPECT_EQ(plan.after.madeEventCount, c.eventCount + 1);
    }
}

}  // namespace
