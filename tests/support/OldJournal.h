#pragma once
// Journals in the layouts of earlier versions, built by hand, as the
// program no longer writes them.
#include <cstdint>
#include <string>

#include "platform/Journal.h"

// `width` bytes of `value`, low first.
inline std::string littleEndian(std::uint64_t value, int width) {
    std::string out;
    for (int i = 0; i < width; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    return out;
}

inline std::string u32(std::uint32_t v) { return littleEndian(v, 4); }

// A journal of the layout `magic` ("TALVJNL1", "TALVJNL2") with `count`
// entries in `body`, after the drive table `drives` (the second layout's
// one drive, or none).
inline std::string oldJournal(const char* magic, std::uint32_t count, const std::string& drives,
                              const std::string& body) {
    std::string header = std::string(magic) + u32(count) + u32(drives.empty() ? 0 : 1) +
                         littleEndian(drives.size() + body.size(), 8) + u32(platform::crc32(drives + body));
    header += u32(platform::crc32(header));
    return header + drives + body;
}
