/*
 * Turns record numbers, counted from 1, into byte offsets of a file of fixed-length records. Reads
 * take a record from the open unit's pending changes when these affect it, otherwise from the disk
 * through the read-ahead. Writes go only into the pending file, so a later read sees them before
 * the commit.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "platform/ErrorCodes.h"
#include "platform/FileSystem.h"
#include "platform/Services.h"

namespace platform {

RecordFile::RecordFile(FileSystem& files, std::filesystem::path path, std::string dosName, int recordLength,
                       const FileSystem::View& seen)
    : files_(files),
      path_(std::move(path)),
      name_(std::move(dosName)),
      recordLength_(recordLength),
      view_(seen),
      seen_(files.generation()),
      ahead_(&files.readAhead(path_)) {}

const FileSystem::View& RecordFile::current() {
    // The view and the read-ahead are kept between calls and fetched again, together, once the
    // generation has moved on.
    if (seen_ != files_.generation()) {
        view_ = files_.view(path_);
        seen_ = files_.generation();
        ahead_ = &files_.readAhead(path_);
    }
    return view_;
}

bool RecordFile::read(std::int16_t n, std::string& bytes) {
    files_.faults().check(name_, Operation::Read);
    if (n < 1) fail(Problem::BadRecordNumber, "record " + std::to_string(n) + " of " + name_);
    bytes.assign(static_cast<std::size_t>(recordLength_), '\0');
    // Record 3 of a 354-byte file starts at 708.
    const auto offset = static_cast<std::uint64_t>(n - 1) * static_cast<std::uint64_t>(recordLength_);
    const FileSystem::View& file = current();
    // A range past diskLength counts as changed even without a patch, as the disk cannot supply
    // all of it.
    const PendingFile* pending = file.pending;
    // What the open unit changed comes from it; the rest from the disk.
    const bool changed =
        pending != nullptr && (pending->replaced || !pending->present || offset + bytes.size() > pending->diskLength ||
                               pending->wroteInto(offset, bytes.size()));
    const bool whole = changed ? pending->read(file.fd, offset, bytes) : ahead_->read(file.fd, offset, bytes, name_);
    // Past the end, or the partial tail of a damaged file.
    if (!whole) std::fill(bytes.begin(), bytes.end(), '\0');
    return whole;
}

std::size_t RecordFile::recordCount() {
    const FileSystem::View& file = current();
    std::uint64_t length = 0;
    struct stat st {};
    if (file.pending != nullptr)
        length = file.pending->present ? file.pending->length : 0;
    else if (file.fd >= 0 && ::fstat(file.fd, &st) == 0)
        length = static_cast<std::uint64_t>(st.st_size);
    // Rounds down, so a partial record at the end is not counted: 1000 bytes of 354-byte records
    // give 2.
    return static_cast<std::size_t>(length / static_cast<std::uint64_t>(recordLength_));
}

void RecordFile::write(std::int16_t n, const std::string& bytes) {
    files_.faults().check(name_, Operation::Write);
    if (n < 1) fail(Problem::BadRecordNumber, "record " + std::to_string(n) + " of " + name_);
    std::string record = bytes;
    // Shorter input is padded with zeros and longer input cut, so a write never spills into the
    // next record.
    record.resize(static_cast<std::size_t>(recordLength_), '\0');
    const auto length = static_cast<std::uint64_t>(recordLength_);
    const auto offset = static_cast<std::uint64_t>(n - 1) * length;
    files_.inOwnUnit([&] {
        PendingFile& file = files_.touch(path_);
        // Only a damaged link asks for a record past the one after the
        // last; a file never gets a gap.
        if (offset > file.length / length * length)
            fail(Problem::BadRecordNumber, "record " + std::to_string(n) + " of " + name_ + " is past its end");
        // The offset is now at most the end of the last whole record, which keeps
        // PendingFile::write within its precondition. In a file of 1000 bytes with 354-byte
        // records, record 3 at 708 overwrites the partial tail, while record 4 at 1062 has been
        // refused.
        file.write(offset, record);
    });
}

}  // namespace platform
