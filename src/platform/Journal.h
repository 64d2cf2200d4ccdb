#pragma once
// The rollback journal: what a unit of work is about to change, written and
// flushed before the first data file is touched. A journal left behind by an
// interrupted run is "hot": rolling it back puts every file it names back as
// it was before the unit began. Once every change is flushed, a commit
// record is appended to it; a journal with one is finished, and only its
// tidy-up (the NAME.old files it names, then the journal) is left to do.
//
// A unit writes one folder, and its journal, TALVERO.JNL, lies in that
// folder and names files of that folder only, by their names there: no
// journal names a path.
//
// Layout (integers little-endian):
//   header, 32 bytes: "TALVJNL3", u32 entry count, u32 zero, u64 body
//   length, u32 CRC-32 of the body, u32 CRC-32 of the 28 bytes before it;
//   body: per entry u8 kind (1 patched, 2 replaced), u8 flags (1: the file
//   existed before, 2: it is there after), u16 name length, the name; a
//   patched entry then u64 length before, u32 range count and per range u64
//   offset, u32 length, the bytes before; a replaced entry that existed
//   then u64 length and u32 CRC-32 of the file it replaces, which waits as
//   NAME.old until the commit is done.
//   commit record, at the first multiple of 4096 after the body, 16 bytes:
//   "TALVDONE", the header's CRC again, u32 CRC-32 of those 12 bytes.
// A journal whose lengths or checksums do not hold was torn while it was
// written, before any data file was touched, and is never applied. Bytes
// after the body that are not a whole commit record are a commit torn on
// its way: the journal is still hot.
//
// The layouts of earlier versions are read too, so that a journal an older
// version left is rolled back as it says: "TALVJNL2" (the same header with a
// drive count; a drive table of letters and folder paths, and a place byte
// after each entry's flags), "TALVJNL1" (flags 2: the name is in the data
// directory, else a full path; no commit record: any whole one is hot). An
// entry of theirs that names another folder is never applied: a path in a
// journal is what anyone who may write the folder can write.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/SafeOpen.h"

namespace platform {

inline constexpr const char* kJournalName = "TALVERO.JNL";
// The most a journal can hold: the bytes before of every record file, with
// room to spare.
inline constexpr std::uint64_t kLargestJournal = 2 * kLargestFile;

struct JournalEntry {
    enum class Kind : std::uint8_t {
        Patched = 1,   // bytes written in place: the old bytes and length are kept here
        Replaced = 2,  // a whole new file renamed over it: the old one waits as NAME.old
    };
    Kind kind = Kind::Patched;
    bool existed = false;
    bool present = true;
    // Every field has an initializer so designated initializers may leave any out.
    std::string name{};
    // Patched: the length before, and the bytes before where they change.
    std::uint64_t length = 0;
    std::vector<std::pair<std::uint64_t, std::string>> originals{};
    // Replaced, when it existed: the length and CRC-32 of the file replaced.
    std::uint64_t oldLength = 0;
    std::uint32_t oldCrc = 0;
    // Read from an older layout: whether it names a file of another folder
    // (never applied), and whether the old file's length and CRC are known.
    bool elsewhere = false;
    bool oldKnown = true;
};

struct Journal {
    std::vector<JournalEntry> entries;
    bool committed = false;
    int layout = 3;
};

// In the current layout.
std::string encodeJournal(const Journal& journal);
// Where the commit record of a journal of these bytes goes, and the record.
std::uint64_t commitOffset(const std::string& journal);
std::string commitRecord(const std::string& journal);
// Any layout; nullopt when the bytes are not a whole journal.
std::optional<Journal> decodeJournal(const std::string& bytes);

std::uint32_t crc32(const std::string& bytes, std::size_t from = 0, std::size_t length = std::string::npos);

}  // namespace platform
