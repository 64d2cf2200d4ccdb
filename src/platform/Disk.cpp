/*
 * Creates, writes, flushes, renames, copies and removes files, and reads them back in pieces or
 * whole. Each change made through Disk is announced to faults_ before the system call, which is
 * where a planned fault throws, and reported with made() once it has gone through. writeFile and
 * copyFile chain create, the bytes and sync; they flush the file but not its name, so a caller
 * that needs the name to last calls syncDir afterwards. The free functions at the end pass no
 * fault seam. System errors surface as a thrown Failure.
 */
#include "platform/Disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/ErrorCodes.h"
#include "platform/SafeOpen.h"
#include "platform/Services.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// pwrite may take fewer bytes than asked, so `done` moves both the source and the target on. With
// 10 bytes for offset 100 and 6 taken, the next round writes 4 bytes at 106. The descriptor's own
// position plays no part.
void writeAllAt(int fd, const char* bytes, std::size_t length, off_t offset, const std::string& what) {
    std::size_t done = 0;
    while (done < length) {
        ssize_t w = ::pwrite(fd, bytes + done, length - done, offset + static_cast<off_t>(done));
        if (w < 0 && errno == EINTR) continue;
        if (w < 0) failWithErrno(errno, what);
        done += static_cast<std::size_t>(w);
    }
}

// What a file system that cannot copy by itself needs: the bytes through a buffer.
void copyByHand(int in, int out, const fs::path& from, const fs::path& to) {
    char chunk[65536];
    for (off_t at = 0;;) {
        const std::size_t n = readAt(in, static_cast<std::uint64_t>(at), chunk, sizeof chunk, from.string());
        if (n == 0) return;
        // Checked before the chunk is written, so the copy never grows past kLargestFile.
        if (static_cast<std::uint64_t>(at) + n > kLargestFile) failTooLarge(from);
        writeAllAt(out, chunk, n, at, "copying to " + to.string());
        at += static_cast<off_t>(n);
    }
}

}  // namespace

FileDescriptor Disk::openForWriting(const fs::path& path, bool empty) {
    faults_.changing("creating " + path.string());
    FileDescriptor fd = openOrMake(path, ~std::uint64_t{0});
    // Reported as Create even when the file was already there.
    faults_.made({Change::Kind::Create, path, {}, 0, {}});
    if (empty && ::ftruncate(fd.get(), 0) != 0) failWithErrno(errno, "emptying " + path.string());
    if (empty) faults_.made({Change::Kind::Truncate, path, {}, 0, {}});
    return fd;
}

FileDescriptor Disk::create(const fs::path& path, const fs::path& replacing) {
    faults_.changing("creating " + path.string());
    FileDescriptor fd = makeNew(path, replacing);
    faults_.made({Change::Kind::Create, path, {}, 0, {}});
    return fd;
}

void Disk::writeAt(int fd, const std::string& bytes, off_t offset, const fs::path& path) {
    const std::string what = "writing " + path.string();
    // changeDue hands the fault back instead of throwing it, so that a torn write can be played
    // out: with tearWrites set, 9 bytes put 4 on the disk and then throw, and no Write is
    // reported.
    const std::optional<Failure> fault = faults_.changeDue(what);
    if (fault && !faults_.tearWrites) throw *fault;
    writeAllAt(fd, bytes.data(), fault ? bytes.size() / 2 : bytes.size(), offset, what);
    if (fault) throw *fault;
    if (faults_.recording()) faults_.made({Change::Kind::Write, path, {}, static_cast<std::uint64_t>(offset), bytes});
}

void Disk::truncate(int fd, off_t length, const fs::path& path) {
    faults_.changing("truncating " + path.string());
    if (::ftruncate(fd, length) != 0) failWithErrno(errno, "truncating " + path.string());
    faults_.made({Change::Kind::Truncate, path, {}, static_cast<std::uint64_t>(length), {}});
}

void Disk::sync(int fd, const fs::path& path) {
    faults_.changing("syncing " + path.string());
    // With flushToDisk off only the fsync is skipped; the fault point and the report stay, so the
    // sequence of changes looks the same.
    if (faults_.flushToDisk && ::fsync(fd) != 0) failWithErrno(errno, "syncing " + path.string());
    faults_.made({Change::Kind::Sync, path, {}, 0, {}});
}

void Disk::syncDir(const fs::path& dir) {
    faults_.changing("syncing " + dir.string());
    if (!faults_.flushToDisk) {
        faults_.made({Change::Kind::SyncDir, dir, {}, 0, {}});
        return;
    }
    const FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd) failWithErrno(errno, "opening " + dir.string());
    const int rc = ::fsync(fd.get());
    // Kept at once, since building the message below could overwrite errno.
    const int err = errno;
    // A file system that cannot flush a folder promises nothing of its
    // names; the clerk has been told so (platform/FlushWarning.h).
    if (rc != 0 && err != EINVAL && err != ENOTSUP) failWithErrno(err, "syncing " + dir.string());
    faults_.made({Change::Kind::SyncDir, dir, {}, 0, {}});
}

void Disk::rename(const fs::path& from, const fs::path& to) {
    faults_.changing("renaming " + from.string());
    if (::rename(from.c_str(), to.c_str()) != 0) failWithErrno(errno, "renaming " + from.string());
    faults_.made({Change::Kind::Rename, from, to, 0, {}});
}

bool Disk::remove(const fs::path& path) {
    // Only a regular file is ever removed: a directory or a link of that
    // name is someone else's.
    struct stat st {};
    // lstat does not follow a link, so the link itself is judged. This comes before changing(), so
    // removing nothing counts as no change.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    faults_.changing("removing " + path.string());
    if (::unlink(path.c_str()) == 0) {
        faults_.made({Change::Kind::Remove, path, {}, 0, {}});
        return true;
    }
    // Gone between the lstat and the unlink: the same answer as never there.
    if (errno == ENOENT) return false;
    failWithErrno(errno, "removing " + path.string());
}

// A failure midway leaves the partial file behind, and create wants a free name, so a retry has to
// remove it first, as stageReplacements does with its ".new".
void Disk::writeFile(const fs::path& path, const std::string& bytes, const fs::path& replacing) {
    const FileDescriptor fd = create(path, replacing);
    writeAt(fd.get(), bytes, 0, path);
    sync(fd.get(), path);
}

void Disk::copyFile(const fs::path& from, const fs::path& to, const fs::path& replacing) {
    const FileDescriptor in = openToRead(from);
    // A missing source is an error here, while readWholeFile reports it through `found`.
    if (!in) failWithErrno(ENOENT, "opening " + from.string());
    const FileDescriptor out = create(to, replacing);
    faults_.changing("copying to " + to.string());
    for (std::uint64_t copied = 0;;) {
        // No more than a data file can hold, however the source grows.
        if (copied > kLargestFile) failTooLarge(from);
        // Asks for one byte more than allowed, so that a source too large shows itself. If the
        // limit were 10, a source of 12 would give 11 and fail the check above; one of exactly 10
        // gives 10, then 0, and ends well.
        ssize_t n = ::copy_file_range(in.get(), nullptr, out.get(), nullptr, kLargestFile + 1 - copied, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
            // Starts again at offset 0 with positioned reads and writes, so whatever was already
            // copied is simply written over.
            copyByHand(in.get(), out.get(), from, to);
            break;
        }
        if (n < 0) failWithErrno(errno, "copying to " + to.string());
        if (n == 0) break;
        copied += static_cast<std::uint64_t>(n);
    }
    if (faults_.recording()) {
        bool found = false;
        // The bytes may never have passed through the program, so the record takes them from the
        // finished copy.
        faults_.made({Change::Kind::Write, to, {}, 0, readWholeFile(to, found)});
    }
    sync(out.get(), to);
}

// Short reads are continued, so for a valid descriptor fewer than `length` bytes means the end of
// the file; callers loop until they get 0.
std::size_t readAt(int fd, std::uint64_t offset, char* into, std::size_t length, const std::string& name) {
    std::size_t got = 0;
    while (fd >= 0 && got < length) {
        ssize_t r = ::pread(fd, into + got, length - got, static_cast<off_t>(offset + got));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) failWithErrno(errno, "reading " + name);
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    return got;
}

void writeAll(int fd, const std::string& bytes, const std::string& what) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failWithErrno(errno, what);
        done += static_cast<std::size_t>(n);
    }
}

std::string readWholeFile(const fs::path& path, bool& found, std::uint64_t largest) {
    found = false;
    const FileDescriptor fd = openToRead(path, largest);
    if (!fd) return {};
    found = true;
    std::string content;
    char chunk[65536];
    // Bounded again as it is read: the file may grow meanwhile.
    while (content.size() <= largest) {
        const std::size_t n = readAt(fd.get(), content.size(), chunk, sizeof chunk, path.filename().string());
        if (n == 0) break;
        content.append(chunk, n);
    }
    // A file of exactly `largest` bytes passes, because the loop reads once more and gets 0. The
    // loop may overshoot by up to one chunk before this refuses the file.
    if (content.size() > largest) failTooLarge(path);
    return content;
}

}  // namespace platform
