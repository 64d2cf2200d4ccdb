#pragma once
// The rollback journal: what a unit of work is about to change, written and
// flushed before the first data file is touched, removed as the commit. A
// journal left behind by an interrupted run is "hot": rolling it back puts
// every file it names back as it was before the unit began.
//
// Layout (integers little-endian), in the data directory as TALVERO.JNL:
//   header, 32 bytes: "TALVJNL1", u32 entry count, u32 zero, u64 body
//   length, u32 CRC-32 of the body, u32 CRC-32 of the 28 bytes before it;
//   body: per entry u8 kind (1 patched, 2 replaced), u8 flags (1: the file
//   existed, 2: the name is in the data directory, else a full path),
//   u16 name length, the name; a patched entry then u64 length before,
//   u32 range count and per range u64 offset, u32 length, the bytes before.
// A journal whose lengths or checksums do not hold was torn while it was
// written, before any data file was touched, and is never applied.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

inline constexpr const char* kJournalName = "TALVERO.JNL";

struct JournalEntry {
    enum class Kind : std::uint8_t {
        Patched = 1,   // bytes written in place: the old bytes and length are kept here
        Replaced = 2,  // a whole new file renamed over it: the old one waits as NAME.old
    };
    Kind kind = Kind::Patched;
    bool existed = false;
    bool inDataDir = true;
    std::string name;
    std::uint64_t length = 0;
    std::vector<std::pair<std::uint64_t, std::string>> originals;
};

std::string encodeJournal(const std::vector<JournalEntry>& entries);
// nullopt when the bytes are not a whole journal.
std::optional<std::vector<JournalEntry>> decodeJournal(const std::string& bytes);

std::uint32_t crc32(const std::string& bytes, std::size_t from = 0, std::size_t length = std::string::npos);

}  // namespace platform
