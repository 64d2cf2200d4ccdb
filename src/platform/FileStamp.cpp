#include "platform/FileStamp.h"

#include <ctime>

namespace platform {

namespace {

std::int64_t nanoseconds(const struct timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + static_cast<std::int64_t>(t.tv_nsec);
}

}  // namespace

FileStamp stampOf(const struct stat& st) {
    FileStamp out;
    out.device = static_cast<std::uint64_t>(st.st_dev);
    out.inode = static_cast<std::uint64_t>(st.st_ino);
    out.size = static_cast<std::int64_t>(st.st_size);
    out.modified = nanoseconds(st.st_mtim);
    out.changed = nanoseconds(st.st_ctim);
    // File times are taken from the coarse clock (or finer), never ahead of it.
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    out.settled = out.modified < nanoseconds(now) && out.changed < nanoseconds(now);
    return out;
}

}  // namespace platform
