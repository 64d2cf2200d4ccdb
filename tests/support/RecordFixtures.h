#pragma once
// Data file contents spelled out field by field, independent of the record
// encoders under test: integers 16-bit low byte first, texts blank-padded.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fixture {

inline std::string pad(const std::string& text, std::size_t width) {
    std::string out = text.substr(0, width);
    out.resize(width, ' ');
    return out;
}

// A 16-bit number, low byte first.
inline std::string le16(int value) {
    const auto v = static_cast<std::uint16_t>(value);
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

inline std::string join(const std::vector<std::string>& records) {
    std::string out;
    for (const std::string& r : records) out += r;
    return out;
}

// One PROPARAY.DAT line: the name in 20 characters between quotation marks.
inline std::string propLine(const std::string& name) { return "\"" + pad(name, 20) + "\"\r\n"; }

inline std::string propFile(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += propLine(n);
    return out;
}

// ROOMDSCR.DAT record (130 bytes): number (10), size (20), five properties (20 each).
inline std::string room(const std::string& no, const std::string& size, std::vector<std::string> props = {}) {
    props.resize(5);
    std::string out = pad(no, 10) + pad(size, 20);
    for (const auto& p : props) out += pad(p, 20);
    return out;
}
inline std::string freeRoom() { return std::string(130, ' '); }

// BOOKING.DAT record (63 bytes).
inline std::string booking(const std::string& name, const std::string& inits, const std::string& notes,
                           const std::string& made, const std::string& phone, int first, int count) {
    return pad(name, 15) + pad(inits, 4) + pad(notes, 24) + pad(made, 8) + pad(phone, 8) + le16(first) + le16(count);
}
inline std::string freeBooking() { return std::string(59, ' ') + le16(0) + le16(0); }

// EVENT.DAT record (43 bytes); StartAmPm is the start's last letter, the
// four reserved bytes are zero.
inline std::string event(int prev, int next, int sched, const std::string& roomNo, const std::string& date,
                         const std::string& start, const std::string& end, int seq) {
    return le16(prev) + le16(next) + le16(sched) + pad(roomNo, 10) + pad(date, 8) + start.substr(5, 1) + pad(start, 6) +
           pad(end, 6) + le16(seq) + std::string(4, '\0');
}
inline std::string freeEvent() {
    return le16(0) + le16(0) + le16(0) + std::string(31, ' ') + le16(0) + std::string(4, '\0');
}

// ROOMSCHD.DAT record (354 bytes); `held` maps booked slots (1-48) to
// booking numbers, every other slot is free (a blank and " 99999").
inline std::string schedule(const std::string& roomNo, const std::string& date, const std::map<int, int>& held) {
    std::string flags;
    std::string data;
    for (int slot = 1; slot <= 48; ++slot) {
        auto it = held.find(slot);
        flags += it == held.end() ? " " : "X";
        data += it == held.end() ? " 99999" : pad(" " + std::to_string(it->second), 6);
    }
    return pad(roomNo, 10) + pad(date, 8) + flags + data;
}
inline std::string freeSchedule() { return schedule("", "", {}); }

// Slots from..to (inclusive) held by one booking, added to `held`.
inline std::map<int, int> span(int from, int to, int bookingNo, std::map<int, int> held = {}) {
    for (int s = from; s <= to; ++s) held[s] = bookingNo;
    return held;
}

}  // namespace fixture
