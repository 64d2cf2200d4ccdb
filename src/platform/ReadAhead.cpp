#include "platform/ReadAhead.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/ErrorCodes.h"

namespace platform {

namespace {

bool readExactly(int fd, std::uint64_t offset, std::string& bytes, const std::string& name) {
    std::size_t got = 0;
    while (got < bytes.size()) {
        ssize_t r = ::pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(offset + got));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) failWithErrno(errno, "reading " + name);
        if (r == 0) return false;
        got += static_cast<std::size_t>(r);
    }
    return true;
}

}  // namespace

bool ReadAhead::read(int fd, std::uint64_t offset, std::string& bytes, const std::string& name) {
    if (fd < 0) return false;
    const bool follows = offset == next_;
    next_ = offset + bytes.size();
    if (offset < start_ || offset + bytes.size() > start_ + length_) {
        // Whole records from this one on, where they fit.
        const std::size_t want = std::max(kBlock / bytes.size(), std::size_t{1}) * bytes.size();
        if (!follows || want > kBlock) return readExactly(fd, offset, bytes, name);
        if (!block_) block_ = std::make_unique<char[]>(kBlock);
        length_ = 0;
        start_ = offset;
        while (length_ < want) {
            ssize_t r = ::pread(fd, block_.get() + length_, want - length_, static_cast<off_t>(offset + length_));
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) {
                length_ = 0;
                failWithErrno(errno, "reading " + name);
            }
            if (r == 0) break;
            length_ += static_cast<std::size_t>(r);
        }
        if (length_ < bytes.size()) return false;
    }
    bytes.assign(block_.get() + (offset - start_), bytes.size());
    return true;
}

}  // namespace platform
