#pragma once
// Bytes of a file read ahead of a scan: once reads follow one another, a
// block at a time, so that a scan makes one system call a block rather than
// one a record. A read on its own reads only what it asks for.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace platform {

class ReadAhead {
public:
    // Fills `bytes` (its size says how many) from `offset`; false when the
    // file does not hold them all.
    bool read(int fd, std::uint64_t offset, std::string& bytes, const std::string& name);

private:
    static constexpr std::size_t kBlock = 64 * 1024;
    std::unique_ptr<char[]> block_;
    std::size_t length_ = 0;
    std::uint64_t start_ = 0;
    std::uint64_t next_ = std::numeric_limits<std::uint64_t>::max();  // where a read that follows the last one starts
};

}  // namespace platform
