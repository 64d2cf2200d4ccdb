#pragma once
// What tells a file changed since it was last looked at without reading it:
// which file it is (device, inode), its size and its times. Any write by
// any run changes the times; a file put in its place is another inode.
#include <sys/stat.h>

#include <cstdint>

namespace platform {

struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds
    std::int64_t changed = 0;   // nanoseconds, the status change
    // Both times lay before the clock tick the stamp was taken in: a write
    // after it cannot carry the same times. A stamp taken in the tick of
    // the last write can miss another write in that very tick.
    bool settled = false;

    bool operator==(const FileStamp& other) const {
        return device == other.device && inode == other.inode && size == other.size && modified == other.modified &&
               changed == other.changed;
    }
};

// The stamp of an open file; the clock is read once the file was looked at.
FileStamp stampOf(const struct stat& st);

}  // namespace platform
