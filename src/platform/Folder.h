#pragma once
// A folder the program holds open: the data directory for the whole run, a
// drive folder for one backup or restore. Its entries are reached through
// the descriptor (the kernel's /proc/self/fd link of it), never through the
// path it was opened by, so a folder renamed, removed or swapped for a link
// under a running program changes where nothing goes.
#include <filesystem>

#include "platform/FileDescriptor.h"

namespace platform {

class Folder {
public:
    // Opens the directory the path names now (following links in it, this
    // once). Throws Failure: `missing` when there is none.
    Folder(const std::filesystem::path& path, int missing);

    // The path its entries are reached by: `at() / name`.
    const std::filesystem::path& at() const { return at_; }
    // The path it was opened by, for messages.
    const std::filesystem::path& shown() const { return shown_; }
    int fd() const { return fd_.get(); }
    // Whether it was removed since it was opened (nothing can be made in it).
    bool gone() const;

private:
    std::filesystem::path shown_;
    FileDescriptor fd_;
    std::filesystem::path at_;
};

// A path given out by Folder::at(), as the folder is named now, for
// messages; any other path as it is.
std::filesystem::path shownPath(const std::filesystem::path& path);

}  // namespace platform
