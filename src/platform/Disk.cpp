#include "platform/Disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/ErrorCodes.h"
#include "platform/Services.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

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
        writeAllAt(out, chunk, n, at, "copying to " + to.string());
        at += static_cast<off_t>(n);
    }
}

}  // namespace

int Disk::openForWriting(const fs::path& path, bool empty) {
    faults_.changing("creating " + path.string());
    int flags = O_RDWR | O_CREAT | O_CLOEXEC;
    if (empty) flags |= O_TRUNC;
    int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) failWithErrno(errno, "opening " + path.string());
    return fd;
}

void Disk::writeAt(int fd, const std::string& bytes, off_t offset, const fs::path& path) {
    const std::string what = "writing " + path.string();
    const std::optional<Failure> fault = faults_.changeDue(what);
    if (fault && !faults_.tearWrites) throw *fault;
    writeAllAt(fd, bytes.data(), fault ? bytes.size() / 2 : bytes.size(), offset, what);
    if (fault) throw *fault;
}

void Disk::truncate(int fd, off_t length, const fs::path& path) {
    faults_.changing("truncating " + path.string());
    if (::ftruncate(fd, length) != 0) failWithErrno(errno, "truncating " + path.string());
}

void Disk::sync(int fd, const fs::path& path) {
    faults_.changing("syncing " + path.string());
    if (::fsync(fd) != 0) failWithErrno(errno, "syncing " + path.string());
}

void Disk::syncDir(const fs::path& dir) {
    faults_.changing("syncing " + dir.string());
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) failWithErrno(errno, "opening " + dir.string());
    const int rc = ::fsync(fd);
    const int err = errno;
    ::close(fd);
    // Some file systems cannot sync a directory; their renames are durable anyway.
    if (rc != 0 && err != EINVAL && err != ENOTSUP) failWithErrno(err, "syncing " + dir.string());
}

void Disk::rename(const fs::path& from, const fs::path& to) {
    faults_.changing("renaming " + from.string());
    if (::rename(from.c_str(), to.c_str()) != 0) failWithErrno(errno, "renaming " + from.string());
}

bool Disk::remove(const fs::path& path) {
    faults_.changing("removing " + path.string());
    if (::unlink(path.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    failWithErrno(errno, "removing " + path.string());
}

void Disk::writeFile(const fs::path& path, const std::string& bytes) {
    const int fd = openForWriting(path, true);
    try {
        writeAt(fd, bytes, 0, path);
        sync(fd, path);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
}

void Disk::copyFile(const fs::path& from, const fs::path& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) failWithErrno(errno, "opening " + from.string());
    int out = -1;
    try {
        out = openForWriting(to, true);
        faults_.changing("copying to " + to.string());
        for (;;) {
            ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
                copyByHand(in, out, from, to);
                break;
            }
            if (n < 0) failWithErrno(errno, "copying to " + to.string());
            if (n == 0) break;
        }
        sync(out, to);
    } catch (...) {
        ::close(in);
        if (out >= 0) ::close(out);
        throw;
    }
    ::close(in);
    ::close(out);
}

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

std::string readWholeFile(const fs::path& path, bool& found) {
    found = false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return {};
        failWithErrno(errno, "opening " + path.string());
    }
    found = true;
    std::string content;
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            failWithErrno(err, "reading " + path.string());
        }
        if (n == 0) break;
        content.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

}  // namespace platform
