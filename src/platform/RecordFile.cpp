#include "platform/FileSystem.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

#include "platform/ErrorCodes.h"
#include "platform/Services.h"

namespace platform {

namespace {

void writeAt(int fd, const char* bytes, std::size_t length, off_t offset, const std::string& what) {
    std::size_t done = 0;
    while (done < length) {
        ssize_t w = ::pwrite(fd, bytes + done, length - done, offset + static_cast<off_t>(done));
        if (w < 0 && errno == EINTR) continue;
        if (w < 0) failWithErrno(errno, what);
        done += static_cast<std::size_t>(w);
    }
}

}  // namespace

RecordFile::RecordFile(int fd, std::string dosName, int recordLength, Faults& faults)
    : fd_(fd), name_(std::move(dosName)), recordLength_(recordLength), faults_(faults) {}

RecordFile::~RecordFile() { ::close(fd_); }

bool RecordFile::read(std::int16_t n, std::string& bytes) {
    faults_.check(name_, Operation::Read);
    if (n < 1) fail(Problem::BadRecordNumber, "record " + std::to_string(n) + " of " + name_);
    bytes.assign(static_cast<std::size_t>(recordLength_), '\0');
    off_t offset = static_cast<off_t>(n - 1) * recordLength_;
    std::size_t got = 0;
    while (got < bytes.size()) {
        ssize_t r = ::pread(fd_, bytes.data() + got, bytes.size() - got, offset + static_cast<off_t>(got));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) failWithErrno(errno, "reading " + name_);
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    if (got < bytes.size()) {
        // Past the end, or the partial tail of a damaged file.
        std::fill(bytes.begin(), bytes.end(), '\0');
        return false;
    }
    return true;
}

void RecordFile::write(std::int16_t n, const std::string& bytes) {
    const std::optional<Failure> fault = faults_.due(name_, Operation::Write);
    if (fault && !faults_.tearWrites) throw *fault;
    if (n < 1) fail(Problem::BadRecordNumber, "record " + std::to_string(n) + " of " + name_);
    std::string record = bytes;
    record.resize(static_cast<std::size_t>(recordLength_), '\0');
    const off_t offset = static_cast<off_t>(n - 1) * recordLength_;

    // What the write covers now, to put back should it fail part-way.
    struct stat st {};
    const off_t before = ::fstat(fd_, &st) == 0 ? st.st_size : -1;
    // Only a damaged link asks for a record past the one after the last; a
    // file never gets a gap.
    if (before >= 0 && offset > before / recordLength_ * recordLength_)
        fail(Problem::BadRecordNumber, "record " + std::to_string(n) + " of " + name_ + " is past its end");
    std::string old;
    if (offset < before) {
        old.resize(static_cast<std::size_t>(std::min<off_t>(recordLength_, before - offset)));
        if (::pread(fd_, old.data(), old.size(), offset) != static_cast<ssize_t>(old.size())) old.clear();
    }

    const std::size_t length = fault ? record.size() / 2 : record.size();
    try {
        writeAt(fd_, record.data(), length, offset, "writing " + name_);
        if (fault) throw *fault;
    } catch (const Failure&) {
        // A failed write leaves the record as it was, and an append cut
        // short (a full disk) no part of a record behind. Should even that
        // fail, readers skip a partial tail.
        const auto size = static_cast<ssize_t>(old.size());
        bool undone = old.empty() || ::pwrite(fd_, old.data(), old.size(), offset) == size;
        if (before >= 0 && offset + recordLength_ > before) undone = ::ftruncate(fd_, before) == 0 && undone;
        (void)undone;
        throw;
    }
}

}  // namespace platform
