#pragma once
// Data file contents for the room tests, spelled out field by field.
#include <string>
#include <vector>

namespace fixture {

inline std::string pad(const std::string& text, std::size_t width) {
    std::string out = text.substr(0, width);
    out.resize(width, ' ');
    return out;
}

// One PROPARAY.DAT line.
inline std::string propLine(const std::string& name) { return "\"" + pad(name, 20) + "\"\r\n"; }

inline std::string propFile(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += propLine(n);
    return out;
}

// One ROOMDSCR.DAT record: number (10), size (20), five properties (20 each).
inline std::string room(const std::string& no, const std::string& size,
                        std::vector<std::string> props = {}) {
    props.resize(5);
    std::string out = pad(no, 10) + pad(size, 20);
    for (const auto& p : props) out += pad(p, 20);
    return out;
}

inline std::string freeRoom() { return std::string(130, ' '); }

// One ROOMSCHD.DAT record of a room and date with slots 13 and 14 booked by
// booking 1.
inline std::string schedule(const std::string& no, const std::string& date) {
    std::string flags(48, ' ');
    flags[12] = 'X';
    flags[13] = 'X';
    std::string data;
    for (int slot = 1; slot <= 48; ++slot) data += (slot == 13 || slot == 14) ? " 1    " : " 99999";
    return pad(no, 10) + date + flags + data;
}

}  // namespace fixture
