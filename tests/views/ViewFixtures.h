#pragma once
// Data file contents for the view tests, spelled out field by field in the
// record layouts of the four record files (rooms as the room tests write them).
#include <cstdint>
#include <string>
#include <vector>

#include "rooms/RoomFixtures.h"

namespace views_fixture {

using fixture::pad;
using fixture::room;

// A 16-bit number, low byte first.
inline std::string i16(int value) {
    const auto v = static_cast<std::uint16_t>(value);
    return std::string{static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
}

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
    return pad(b.lastName, 15) + pad(b.initials, 4) + pad(b.notes, 24) + pad(b.dateMade, 8) +
           pad(b.phone, 8) + i16(b.firstEvent) + i16(b.eventCount);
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
    return i16(e.prev) + i16(e.next) + i16(e.sched) + pad(e.room, 10) + pad(e.date, 8) +
           e.start.substr(5, 1) + pad(e.start, 6) + pad(e.end, 6) + i16(e.seq) +
           std::string(4, '\0');
}

// Slots first..last (1-48) held by booking record `booking`.
struct Span {
    int first;
    int last;
    int booking;
};

// One ROOMSCHD.DAT record (354 bytes).
inline std::string schedule(const std::string& room, const std::string& date,
                            const std::vector<Span>& spans) {
    std::string flags(48, ' ');
    std::vector<std::string> data(48, " 99999");
    for (const Span& s : spans) {
        for (int slot = s.first; slot <= s.last; ++slot) {
            flags[static_cast<std::size_t>(slot - 1)] = 'X';
            data[static_cast<std::size_t>(slot - 1)] = pad(" " + std::to_string(s.booking), 6);
        }
    }
    std::string out = pad(room, 10) + pad(date, 8) + flags;
    for (const std::string& d : data) out += d;
    return out;
}

inline std::string join(const std::vector<std::string>& records) {
    std::string out;
    for (const std::string& r : records) out += r;
    return out;
}

// The separator line of a time grid, with its line end.
inline const std::string kSep =
    "-------------|----------------------------------------------------------------\r\n";

// The line of one event of SMITH JB (kSmith), from start to end.
inline std::string smithLine(const std::string& from, const std::string& to) {
    return " " + from + "-" + to +
           " | SMITH           | JB   | 555-1234 | Quarterly review         | \r\n";
}

// Grids of a day with one event of SMITH JB.
inline const std::string kSmithNineToTenThirty =
    kSep + " 01:00       | am  \r\n" + kSep + smithLine("09:00", "10:30") + kSep +
    " 10:30       | am  \r\n" + kSep + " 12:00       | pm  \r\n" + kSep;
inline const std::string kSmithElevenToOne =
    kSep + " 01:00       | am  \r\n" + kSep + smithLine("11:00", "01:00") + kSep +
    " 01:00       | pm  \r\n" + kSep;
inline const std::string kSmithOneToTwoPm =
    kSep + " 01:00       | am  \r\n" + kSep + " 12:00       | pm  \r\n" + kSep +
    smithLine("01:00", "02:00") + kSep + " 02:00       | pm  \r\n" + kSep;

inline const Booking kSmith{"SMITH", "JB", "Quarterly review", "19950601", "555-1234", 1, 1};

}  // namespace views_fixture
