/*
 * Serves a read from the block in memory when that covers it, else from the file, refilling the
 * block only for consecutive reads.
 */
#include "platform/ReadAhead.h"

#include <algorithm>

#include "platform/Disk.h"

namespace platform {

bool ReadAhead::read(int fd, std::uint64_t offset, std::string& bytes, const std::string& name) {
    if (fd < 0) return false;
    const bool follows = offset == next_;
    next_ = offset + bytes.size();
    if (offset < start_ || offset + bytes.size() > start_ + length_) {
        // Whole records from this one on, where they fit.
        const std::size_t want = std::max(kBlock / bytes.size(), std::size_t{1}) * bytes.size();
        // For 100-byte records want is 65,500; a record longer than kBlock is read directly.
        if (!follows || want > kBlock) return readAt(fd, offset, bytes.data(), bytes.size(), name) == bytes.size();
        if (!block_) block_ = std::make_unique<char[]>(kBlock);
        // Emptied first, so a readAt that throws cannot leave the old length beside the new start.
        length_ = 0;
        start_ = offset;
        length_ = readAt(fd, offset, block_.get(), want, name);
        if (length_ < bytes.size()) return false;
    }
    bytes.assign(block_.get() + (offset - start_), bytes.size());
    return true;
}

}  // namespace platform
