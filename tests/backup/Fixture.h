/*
 * Builds the fixed-width records of the data files as byte strings, so a test can write a file and
 * state the exact bytes it expects afterwards. Text fields are cut or filled to their width and
 * numbers take two bytes, which keeps the fields at fixed offsets. Records are laid end to end,
 * and a record's position, counted from 1, is the number other records use for it. A free record
 * is as long as a used one, so freeing a record moves no other.
 */
#pragma once
// Data-file bytes built from readable descriptions, independent of the
// program's own record encoders.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace fixture {

inline std::string le16(int value) {
    // Negative numbers become two's complement and the low byte goes first: 32767 is stored as ff
    // 7f.
    const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    return std::string{static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
}

inline std::string pad(const std::string& text, std::size_t width) {
    std::string out = text.substr(0, width);
    out.resize(width, ' ');
    return out;
}

inline std::string join(const std::vector<std::string>& records) {
    std::string out;
    for (const std::string& r : records) out += r;
    return out;
}

struct Booking {
    std::string name;
    std::string inits;
    int firstEvent;
    int eventCount;
    std::string notes = "lunch";
    std::string dateMade = "19950601";
    std::string phone = "555-0100";
};

// 63 bytes.
inline std::string booking(const Booking& b) {
    return pad(b.name, 15) + pad(b.inits, 4) + pad(b.notes, 24) + pad(b.dateMade, 8) + pad(b.phone, 8) +
           le16(b.firstEvent) + le16(b.eventCount);
}
inline std::string freeBooking() { return std::string(59, ' ') + le16(0) + le16(0); }

// In a booking's first event (seq 1) prev holds the number of the booking; in a later one it holds
// the number of the event before. next is 0 at the end of the chain, and sched is the number of
// the schedule record.
struct Event {
    int prev;
    int next;
    int sched;
    std::string room;
    std::string date;
    std::string start;  // "09:00a"
    std::string end;
    int seq;
};

// 43 bytes; the reserved tail is zero.
inline std::string event(const Event& e) {
    // The a or p of the start time is stored once more ahead of it, so start needs all six
    // characters.
    return le16(e.prev) + le16(e.next) + le16(e.sched) + pad(e.room, 10) + pad(e.date, 8) + e.start.substr(5, 1) +
           pad(e.start, 6) + pad(e.end, 6) + le16(e.seq) + std::string(4, '\0');
}
inline std::string freeEvent() {
    return le16(0) + le16(0) + le16(0) + std::string(31, ' ') + le16(0) + std::string(4, '\0');
}

// Time slot of a time of day: slot k begins (k + 1) half hours after midnight.
inline int slotAt(const std::string& time) {
    // The remainder turns hour 12 into 0 before the 12 hours of the afternoon are added: 12:30p is
    // 750 minutes, and 750 / 30 - 1 gives slot 24.
    int hour = std::stoi(time.substr(0, 2)) % 12;
    if (time[5] == 'p') hour += 12;
    const int minutes = hour * 60 + std::stoi(time.substr(3, 2));
    return minutes / 30 - 1;
}

struct Held {
    std::string start;
    std::string end;
    int bookingNo;
};

// 354 bytes: the slots from start up to end held by the booking.
inline std::string schedule(const std::string& room, const std::string& date, std::initializer_list<Held> held) {
    std::string flags(48, ' ');
    std::vector<std::string> data(48, " 99999");
    for (const Held& h : held) {
        // The end slot is left out, so one booking may start when another ends: 09:00a to 10:00a
        // takes slots 17 and 18, which are bytes 16 and 17 of flags.
        for (int slot = slotAt(h.start); slot < slotAt(h.end); ++slot) {
            flags[static_cast<std::size_t>(slot - 1)] = 'X';
            data[static_cast<std::size_t>(slot - 1)] = pad(" " + std::to_string(h.bookingNo), 6);
        }
    }
    return pad(room, 10) + pad(date, 8) + flags + join(data);
}
inline std::string freeSchedule() {
    std::string out(66, ' ');
    for (int i = 0; i < 48; ++i) out += " 99999";
    return out;
}

// 130 bytes.
inline std::string room(const std::string& no, const std::string& size,
                        std::initializer_list<std::string> properties = {}) {
    std::string out = pad(no, 10) + pad(size, 20);
    int n = 0;
    for (const std::string& p : properties) {
        out += pad(p, 20);
        ++n;
    }
    // Blank names fill the record up to five properties; a longer list would push it past 130
    // bytes.
    for (; n < 5; ++n) out += std::string(20, ' ');
    return out;
}

// One PROPARAY.DAT line.
inline std::string propertyLine(const std::string& name) { return "\"" + pad(name, 20) + "\"\r\n"; }

}  // namespace fixture
