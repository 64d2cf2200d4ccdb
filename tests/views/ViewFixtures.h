#pragma once
// Data file contents for the view tests: the records as readable structs
// over the shared field-by-field encoders, and the grids they give.
#include <map>
#include <string>
#include <vector>

#include "support/RecordFixtures.h"

namespace views_fixture {

using fixture::join;
using fixture::pad;
using fixture::room;

struct Booking {
    std::string lastName;
    std::string initials;
    std::string notes;
    std::string dateMade;
    std::string phone;
    int firstEvent = 0;
    int eventCount = 1;
};

// One BOOKING.DAT record (63 bytes).
inline std::string booking(const Booking& b) {
    return fixture::booking(b.lastName, b.initials, b.notes, b.dateMade, b.phone, b.firstEvent, b.eventCount);
}

struct Event {
    int prev = 0;
    int next = 0;
    int sched = 0;
    std::string room;
    std::string date;
    std::string start;  // "09:00a"
    std::string end;
    int seq = 1;
};

// One EVENT.DAT record (43 bytes); the reserved bytes are zero.
inline std::string event(const Event& e) {
    return fixture::event(e.prev, e.next, e.sched, e.room, e.date, e.start, e.end, e.seq);
}

// Slots first..last (1-48) held by booking record `booking`.
struct Span {
    int first;
    int last;
    int booking;
};

// One ROOMSCHD.DAT record (354 bytes).
inline std::string schedule(const std::string& room, const std::string& date, const std::vector<Span>& spans) {
    std::map<int, int> held;
    for (const Span& s : spans) held = fixture::span(s.first, s.last, s.booking, held);
    return fixture::schedule(room, date, held);
}

// The separator line of a time grid, with its line end.
inline const std::string kSep = "-------------|----------------------------------------------------------------\r\n";

// The line of one event of SMITH JB (kSmith), from start to end.
inline std::string smithLine(const std::string& from, const std::string& to) {
    return " " + from + "-" + to + " | SMITH           | JB   | 555-1234 | Quarterly review         | \r\n";
}

// Grids of a day with one event of SMITH JB.
inline const std::string kSmithNineToTenThirty = kSep + " 01:00       | am  \r\n" + kSep + smithLine("09:00", "10:30") +
                                                 kSep + " 10:30       | am  \r\n" + kSep + " 12:00       | pm  \r\n" +
                                                 kSep;
inline const std::string kSmithElevenToOne =
    kSep + " 01:00       | am  \r\n" + kSep + smithLine("11:00", "01:00") + kSep + " 01:00       | pm  \r\n" + kSep;
inline const std::string kSmithOneToTwoPm = kSep + " 01:00       | am  \r\n" + kSep + " 12:00       | pm  \r\n" + kSep +
                                            smithLine("01:00", "02:00") + kSep + " 02:00       | pm  \r\n" + kSep;

inline const Booking kSmith{"SMITH", "JB", "Quarterly review", "19950601", "555-1234", 1, 1};

}  // namespace views_fixture
