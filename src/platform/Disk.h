#pragma once
// The calls that change files on disk. Each passes the change seam of
// Faults first, so a test can fail it or stop the process dead there.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/Faults.h"
#include "platform/FileDescriptor.h"
#include "platform/SafeOpen.h"

namespace platform {

class Disk {
public:
    explicit Disk(Faults& faults) : faults_(faults) {}

    // Opens a file for writing, creating it when missing (shared as its
    // directory asks); `empty` also empties it.
    FileDescriptor openForWriting(const std::filesystem::path& path, bool empty);
    // Makes a file that must not exist yet, to write, with the mode and
    // group of the file it is to replace (platform/SafeOpen.h).
    FileDescriptor create(const std::filesystem::path& path, const std::filesystem::path& replacing);
    void writeAt(int fd, const std::string& bytes, off_t offset, const std::filesystem::path& path);
    void truncate(int fd, off_t length, const std::filesystem::path& path);
    // Flushes the file's bytes to the disk.
    void sync(int fd, const std::filesystem::path& path);
    // Flushes a directory, so that names made, renamed or removed in it last.
    void syncDir(const std::filesystem::path& dir);
    // Replaces `to` by `from` in one step.
    void rename(const std::filesystem::path& from, const std::filesystem::path& to);
    // Removes the file; false when there was none. Anything but a regular
    // file is someone else's and left alone (false too).
    bool remove(const std::filesystem::path& path);

    // A whole new file made (it must not exist yet, and takes what
    // `replacing` has, as create), written and flushed.
    void writeFile(const std::filesystem::path& path, const std::string& bytes, const std::filesystem::path& replacing);
    // A whole new file made as a copy of another, and flushed; the
    // bytes go from file to file without passing through the program.
    void copyFile(const std::filesystem::path& from, const std::filesystem::path& to,
                  const std::filesystem::path& replacing);

private:
    Faults& faults_;
};

// Reads up to `length` bytes at `offset` into `into` (fewer at the end of the
// file); how many arrived. A descriptor below 0 gives none. `name` names
// the file in a failure.
std::size_t readAt(int fd, std::uint64_t offset, char* into, std::size_t length, const std::string& name);

// Writes all of `bytes` at the descriptor's position (the end, for a file
// opened to append); throws Failure mapped from errno.
void writeAll(int fd, const std::string& bytes, const std::string& what);

// The whole content of a file; empty with `found` false when there is none.
// Throws Failure on a read error, and for a file that is not a regular one
// or holds more than `largest` bytes.
std::string readWholeFile(const std::filesystem::path& path, bool& found, std::uint64_t largest = kLargestFile);

}  // namespace platform
