#pragma once
// Opening the entries of a shared directory, where anyone who may write the
// folder may have put a link, a pipe, a device, a directory or a huge sparse
// file under a name the program uses. Every entry is reached through a
// descriptor of its directory, never through a symbolic link, and used only
// when it is a regular file no larger than a data file can grow; anything
// else is refused with kNotRegularFile or kFileTooLarge, naming the entry. A
// file with more than one name (a hard link to another account's file,
// say) is refused too, with kHardLinked.
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/FileDescriptor.h"

namespace platform {

// The largest a data file can grow: 32,767 records of the longest record
// (a room schedule, 354 bytes). The property list stays far below it.
inline constexpr std::uint64_t kLargestFile = 32767ull * 354;

[[noreturn]] void failTooLarge(const std::filesystem::path& path);
[[noreturn]] void failHardLinked(const std::filesystem::path& path);

// The type and size of an entry, not following a link; nullopt when there
// is none. Throws Failure for anything but a regular file within the bound.
std::optional<struct stat> lookAt(const std::filesystem::path& path, std::uint64_t largest = kLargestFile);

// Opens an entry to read; none when there is no entry.
FileDescriptor openToRead(const std::filesystem::path& path, std::uint64_t largest = kLargestFile);

// Opens an entry to read and write, made when missing and then shared as
// its directory asks (see makeNew). An existing entry is checked before it
// is opened, so that a device is never opened at all.
FileDescriptor openOrMake(const std::filesystem::path& path, std::uint64_t largest = kLargestFile);

// Makes an entry that must not exist yet, to read and write, with the mode
// and group of `like`, the file it is to replace; without one (or when
// `like` is the new file itself), what its directory asks of files shared
// in it: the directory's group when the directory is set-group-ID, and
// group write when the directory has it. So every clerk account of a shared
// group can still write what another one made.
FileDescriptor makeNew(const std::filesystem::path& path, const std::filesystem::path& like);

// What makeNew gives the file it made, for a caller that has looked at the
// file it replaces, or at the folder it makes a new name in. Best effort,
// as there.
void shareAsReplaced(int fd, const struct stat& replaced);
void shareAsFolderAsks(int fd, const struct stat& folder);

}  // namespace platform
