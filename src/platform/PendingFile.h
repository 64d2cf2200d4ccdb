#pragma once
// What the open unit of work has changed in one file, kept in memory until
// the commit. Reads of the file see these changes; the disk does not.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace platform {

struct PendingFile {
    std::filesystem::path path;
    bool existed = false;          // on disk when the unit first touched it
    std::uint64_t diskLength = 0;  // its length then
    // Whether the file is there as the unit has it: false once removed, or
    // while a missing file has not been opened to be made.
    bool present = false;
    // The whole file is new (emptied, copied over, removed): `content`
    // holds it, or `copyOf` names the file on disk whose bytes it takes
    // (which the unit does not change); the commit renames it into place.
    bool replaced = false;
    std::string content;
    std::filesystem::path copyOf;
    // Otherwise: bytes written in place, by offset; no two overlap.
    std::map<std::uint64_t, std::string> patches;
    std::size_t longestPatch = 0;  // so that a read looks only at patches that can reach it
    std::uint64_t length = 0;      // as the unit has it

    // Writes bytes at an offset (at most the current length).
    void write(std::uint64_t offset, const std::string& bytes);
    // Makes the file a whole new one with these bytes.
    void replace(std::string bytes);
    // Makes it a copy of a file on disk of `size` bytes.
    void copy(const std::filesystem::path& source, std::uint64_t size);
    // Whether the unit wrote any of the `length` bytes at `offset` in place.
    bool wroteInto(std::uint64_t offset, std::size_t length) const;
    // Reads bytes.size() bytes at `offset` as the unit has them; `fd` reads
    // what the unit did not change (-1: nothing on disk). False when the
    // range is not wholly in the file.
    bool read(int fd, std::uint64_t offset, std::string& bytes) const;
    // The whole file as the unit has it.
    std::string whole(int fd) const;

private:
    void patch(std::uint64_t offset, const std::string& bytes);
    // The first patch that may reach `offset` or beyond.
    std::map<std::uint64_t, std::string>::const_iterator firstReaching(std::uint64_t offset) const;
};

}  // namespace platform
