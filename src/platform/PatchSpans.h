#pragma once
// The writes a commit makes to one file: patches near one another are
// joined into one range, with the disk's own bytes between them, so that
// the journal keeps each range's old bytes and the commit writes it in one
// call rather than one a record (a batch of the purge changes thousands of
// records of a file).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform {

// Patches less than a disk sector apart are written as one range: the
// bytes between them cost a copy, not another call (records a block apart
// or more are written alone, as a block of the safety copy is).
inline constexpr std::uint64_t kSpanGap = 511;

struct PatchSpan {
    std::uint64_t offset = 0;
    std::string before;  // what the disk holds of the range, up to the file's length then
    std::string after;   // the whole range as the commit writes it
};

// The ranges of `patches`, by offset; `fd` reads the file as it is on the
// disk, `diskLength` long. Throws Failure when the file reads shorter (it
// changed under the lock).
std::vector<PatchSpan> patchSpans(const std::map<std::uint64_t, std::string>& patches, std::uint64_t diskLength, int fd,
                                  const std::string& name);

}  // namespace platform
