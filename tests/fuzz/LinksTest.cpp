// The link check of the whole-program fuzz target: linked files pass, and
// each kind of broken link is named.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/Links.h"
#include "support/RecordFixtures.h"

namespace {

using namespace fixture;

// JONES AK (booking 1) holds events 1 and 3, BROWN C (booking 2) event 4;
// event 2 and schedule record 3 are free.
struct Files {
    // The last two arguments are the number of the booking's first event and its count of events.
    // Records are numbered from 1, so index 0 here is booking 1, whose chain starts at event 1 and
    // has 2 events.
    std::vector<std::string> bookings{booking("JONES", "AK", "", "19950601", "555", 1, 2),
                                      booking("BROWN", "C", "", "19950601", "555", 4, 1)};
    // The first three arguments are PrevRec, NextRec and SchedRec, the last is EventSeq. The first
    // event of a chain has its booking's number in PrevRec, a later one the event before it: event
    // 4 names booking 2, event 3 names event 1. NextRec 0 ends a chain.
    std::vector<std::string> events{event(1, 3, 1, "101", "19950620", "10:00a", "11:00a", 1), freeEvent(),
                                    event(1, 0, 2, "102", "19950621", "01:30p", "03:00p", 2),
                                    event(2, 0, 1, "101", "19950620", "02:00p", "03:00p", 1)};
    // A span gives first slot, last slot and booking number. Slots are half hours, and the one
    // that starts at the end time is not taken: 10:00a to 11:00a is slots 19 and 20, 01:30p to
    // 03:00p is 26 to 28.
    std::vector<std::string> schedules{schedule("101", "19950620", span(19, 20, 1, span(27, 28, 2))),
                                       schedule("102", "19950621", span(26, 28, 1)), freeSchedule()};

    // Packs the records into the three files anew at each call, so a test changes a vector first
    // and calls this after. No value means that the links hold.
    std::optional<std::string> broken() const {
        return fuzz::brokenLink(fuzz::recordFiles(
            {{"BOOKING.DAT", join(bookings)}, {"EVENT.DAT", join(events)}, {"ROOMSCHD.DAT", join(schedules)}}));
    }
};

TEST(Links, LinkedFilesAndMissingOnesHold) {
    EXPECT_EQ(Files().broken(), std::nullopt);
    EXPECT_EQ(fuzz::brokenLink(fuzz::recordFiles({})), std::nullopt);
}

// Event 4 is the last whole record. Were the tail taken for event 5, it would be an event on no
// chain and the check would name it.
TEST(Links, APartialRecordAtTheEndIsPastTheEnd) {
    Files f;
    f.events.push_back("\x01\x00\x03");
    EXPECT_EQ(f.broken(), std::nullopt);
}

TEST(Links, EachBrokenLinkIsNamed) {
    struct Case {
        const char* what;
        void (*breakIt)(Files&);
        const char* named;
    };
    // In a message, "event 2 of booking 1 (record 3)" gives the place on the chain, then the
    // record number. A count of 3 walks on from event 3, whose NextRec is 0, hence record 0. The
    // free slot cases edit raw bytes: a schedule record has 18 bytes, then 48 flags of one byte,
    // then the booking numbers of 6 bytes, so index 9 in either table is slot 10.
    const Case cases[] = {
        {"a count past the chain",
         [](Files& f) { f.bookings[0] = booking("JONES", "AK", "", "19950601", "555", 1, 3); },
         "event 3 of booking 1 (record 0) is no event in use"},
        {"a negative count", [](Files& f) { f.bookings[0] = booking("JONES", "AK", "", "19950601", "555", 1, -1); },
         "booking 1 counts -1 events"},
        {"a PrevRec", [](Files& f) { f.events[2] = event(4, 0, 2, "102", "19950621", "01:30p", "03:00p", 2); },
         "event 2 of booking 1 (record 3) has PrevRec 4, not 1"},
        {"an EventSeq", [](Files& f) { f.events[2] = event(1, 0, 2, "102", "19950621", "01:30p", "03:00p", 3); },
         "event 2 of booking 1 (record 3) has EventSeq 3"},
        {"a NextRec after the last",
         [](Files& f) { f.events[2] = event(1, 4, 2, "102", "19950621", "01:30p", "03:00p", 2); },
         "event 2 of booking 1 (record 3) is the last but has NextRec 4"},
        {"two chains through one event",
         [](Files& f) { f.bookings[1] = booking("BROWN", "C", "", "19950601", "555", 1, 1); },
         "event 1 of booking 2 (record 1) is on the chain of booking 1 too"},
        {"an event on no chain",
         [](Files& f) { f.events[1] = event(0, 9, 3, "103", "19950622", "09:00a", "10:00a", 1); },
         "event 2 is on no booking's chain"},
        {"a SchedRec to a free record",
         [](Files& f) { f.events[0] = event(1, 3, 3, "101", "19950620", "10:00a", "11:00a", 1); },
         "event 1 names schedule record 3, which is not in use"},
        {"a SchedRec of another date",
         [](Files& f) { f.events[0] = event(1, 3, 1, "101", "19950621", "10:00a", "11:00a", 1); },
         "event 1 is room 101        on 19950621, its schedule record 1 room 101        on 19950620"},
        {"a slot of the span left free",
         [](Files& f) { f.schedules[0] = schedule("101", "19950620", span(19, 19, 1, span(27, 28, 2))); },
         "slot 20 of schedule record 1 is not booked for event 1"},
        {"a slot of the span held by another booking",
         [](Files& f) { f.schedules[0] = schedule("101", "19950620", span(19, 20, 2, span(27, 28, 2))); },
         "slot 19 of schedule record 1 is not booked for event 1"},
        {"a slot booked for no event",
         [](Files& f) { f.schedules[0] = schedule("101", "19950620", span(19, 21, 1, span(27, 28, 2))); },
         "slot 21 of schedule record 1 is booked for no event"},
        {"a free slot with a booking number", [](Files& f) { f.schedules[1].replace(18 + 48 + 6 * 9, 6, " 1    "); },
         "free slot 10 of schedule record 2 is not blank with the free marker"},
        {"a free slot with another flag", [](Files& f) { f.schedules[1][18 + 9] = 'x'; },
         "free slot 10 of schedule record 2 is not blank with the free marker"},
        {"two records of one room and date",
         [](Files& f) { f.schedules[2] = schedule("102", "19950621", span(40, 40, 1)); },
         "schedule record 3 has the room and date of schedule record 2"},
        {"a record in use with nothing booked", [](Files& f) { f.schedules[2] = schedule("103", "19950622", {}); },
         "schedule record 3 is in use with no slot booked"},
        {"two events in one slot",
         [](Files& f) { f.events[2] = event(1, 0, 1, "101", "19950620", "10:30a", "11:00a", 2); },
         "slot 20 of schedule record 1 is held by events 1 and 3"},
        {"an event without a time span",
         [](Files& f) { f.events[2] = event(1, 0, 2, "102", "19950621", "      ", "03:00p", 2); },
         "event 3 has no time span:       -03:00p"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new set for each case, since a break left over from the case before could be named
        // instead.
        Files f;
        c.breakIt(f);
        EXPECT_EQ(f.broken().value_or("(holds)"), c.named);
    }
}

// "12:00p" ends a morning booking at noon, or one that runs on to midnight,
// but no time in between.
TEST(Links, TwelvePmAfterAMorningStartEndsAtNoonOrMidnight) {
    // The booking starts at slot 21, so noon is reached after slot 22 and midnight after slot 46.
    // Slot 30 ends at 04:00p, which is neither.
    for (const int last : {22, 30, 46}) {
        SCOPED_TRACE(last);
        Files f;
        f.events[3] = event(2, 0, 3, "103", "19950622", "11:00a", "12:00p", 1);
        // Event 4 has moved to schedule record 3, so slots 27 and 28 must go from record 1 or they
        // would be booked for no event.
        f.schedules[0] = schedule("101", "19950620", span(19, 20, 1));
        f.schedules[2] = schedule("103", "19950622", span(21, last, 2));
        if (last == 30) {
            // The span then counts as ending at noon, which makes slot 23 the first one too many.
            EXPECT_EQ(f.broken(), "slot 23 of schedule record 3 is booked for no event");
        } else {
            EXPECT_EQ(f.broken(), std::nullopt);
        }
    }
}

}  // namespace
