#include "export/FolderWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Disk.h"
#include "platform/ErrorCodes.h"
#include "platform/SafeOpen.h"
#include "platform/Services.h"

namespace exporter {

namespace fs = std::filesystem;

FileOutput::FileOutput(FolderWriter& folder, const std::string& name, platform::FileDescriptor old,
                       const struct stat& oldStat)
    : folder_(folder), name_(name), old_(std::move(old)), oldStat_(oldStat) {}

bool FileOutput::sameAsOld(std::uint64_t at, std::string_view bytes) {
    const auto oldSize = static_cast<std::uint64_t>(oldStat_.st_size);
    if (!old_ || at + bytes.size() > oldSize) return false;
    scratch_.resize(bytes.size());
    const std::size_t got = platform::readAt(old_.get(), at, scratch_.data(), bytes.size(), name_);
    return got == bytes.size() && std::string_view(scratch_) == bytes;
}

// The content parts from the old file's here: what was the same so far is
// copied from it into a new file beside.
void FileOutput::stage() {
    staged_ = folder_.makeBeside(name_, old_ ? &oldStat_ : nullptr);
    beside_ = folder_.dir_ / folder_.besideOf(name_);
    while (stagedSize_ < same_) {
        scratch_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, same_ - stagedSize_)));
        const std::size_t got = platform::readAt(old_.get(), stagedSize_, scratch_.data(), scratch_.size(), name_);
        // The old file shrank meanwhile: someone else changes the folder.
        if (got != scratch_.size()) platform::failWithErrno(EIO, "reading " + (folder_.dir_ / name_).string());
        writeStaged(scratch_);
    }
}

void FileOutput::writeStaged(const std::string& bytes) {
    platform::Disk(folder_.faults_).writeAt(staged_.get(), bytes, static_cast<off_t>(stagedSize_), beside_);
    stagedSize_ += bytes.size();
}

void FileOutput::flush() {
    if (!staged_) {
        if (sameAsOld(same_, buffer_)) {
            same_ += buffer_.size();
            buffer_.clear();
            return;
        }
        stage();
    }
    writeStaged(buffer_);
    buffer_.clear();
}

void FileOutput::endOfContent(std::function<bool(std::string_view)> ours) {
    flush();
    inEnd_ = true;
    endIsOurs_ = std::move(ours);
}

bool FileOutput::keepsOldEnd() {
    const auto oldSize = static_cast<std::uint64_t>(oldStat_.st_size);
    if (!inEnd_ || staged_ || !old_ || oldSize < same_ || oldSize - same_ > kLongestEnd) return false;
    scratch_.resize(static_cast<std::size_t>(oldSize - same_));
    const std::size_t got = platform::readAt(old_.get(), same_, scratch_.data(), scratch_.size(), name_);
    return got == scratch_.size() && endIsOurs_(scratch_);
}

bool FileOutput::close() {
    if (keepsOldEnd()) return false;
    flush();
    if (!staged_ && old_ && same_ == static_cast<std::uint64_t>(oldStat_.st_size)) return false;
    if (!staged_) stage();
    return true;
}

FolderWriter::FolderWriter(fs::path dir)
    : dir_(std::move(dir)),
      folder_(dir_, platform::codeForErrno(ENOENT)),
      besideEnd_("." + std::to_string(::getpid()) + ".new"),
      account_(::geteuid()) {
    if (::fstat(folder_.fd(), &folderStat_) != 0) platform::failWithErrno(errno, "opening the folder " + dir_.string());
}

FolderWriter::~FolderWriter() {
    platform::Disk disk(faults_);
    for (const std::string& name : staged_) {
        try {
            disk.remove(folder_.at() / besideOf(name));
        } catch (const platform::Failure&) {
            // Left for the next run to write again under its own name.
        }
    }
}

bool FolderWriter::replaceable(const struct stat& st) const {
    return S_ISREG(st.st_mode) && st.st_uid == account_ && st.st_nlink == 1;
}

bool FolderWriter::openOld(const std::string& name, platform::FileDescriptor& old, struct stat& st) const {
    // Looked at before it is opened, so that a device is never opened.
    if (::fstatat(folder_.fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
    if (!replaceable(st)) return false;
    // Read back to be compared, not by a reader: its time of access stays,
    // so that reading every page does not write every page's inode.
    old = platform::FileDescriptor(
        ::openat(folder_.fd(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOATIME | O_CLOEXEC));
    if (!old) return errno == ENOENT;
    // Whatever took the name between the look and the open is not ours.
    struct stat opened {};
    return ::fstat(old.get(), &opened) == 0 && opened.st_dev == st.st_dev && opened.st_ino == st.st_ino &&
           replaceable(opened);
}

platform::FileDescriptor FolderWriter::makeBeside(const std::string& name, const struct stat* replaced) {
    const std::string beside = besideOf(name);
    platform::FileDescriptor fd(
        ::openat(folder_.fd(), beside.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd) platform::failWithErrno(errno, "making " + (dir_ / beside).string());
    staged_.push_back(name);
    if (replaced) {
        platform::shareAsReplaced(fd.get(), *replaced);
    } else {
        platform::shareAsFolderAsks(fd.get(), folderStat_);
    }
    return fd;
}

void FolderWriter::write(const std::string& name, const std::function<void(FileOutput&)>& content) {
    written_.insert(name);
    platform::FileDescriptor old;
    struct stat st {};
    if (!openOld(name, old, st)) {
        refused_.push_back(name);
        return;
    }
    FileOutput out(*this, name, std::move(old), st);
    content(out);
    out.close();
}

void FolderWriter::write(const std::string& name, std::string_view content) {
    write(name, [&](FileOutput& out) { out << content; });
}

std::vector<std::string> FolderWriter::others(const std::function<bool(const std::string&)>& ours) const {
    std::vector<std::string> out;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_.at(), ec)) {
        const std::string name = entry.path().filename().string();
        if (ours(name) && !written_.count(name)) out.push_back(name);
    }
    if (ec) platform::failWithErrno(ec.value(), "listing the folder " + dir_.string());
    return out;
}

void FolderWriter::flushStaged() {
    // A few files are flushed each: a flush of the whole file system waits
    // for every other program's writes too. Many are flushed at once: a
    // flush each would cost more than all the rest of a refresh.
    if (staged_.size() > kFlushedEach) {
        if (::syncfs(folder_.fd()) != 0) platform::failWithErrno(errno, "flushing the files of " + dir_.string());
        return;
    }
    platform::Disk disk(faults_);
    for (const std::string& name : staged_) {
        const std::string beside = besideOf(name);
        const platform::FileDescriptor fd(::openat(folder_.fd(), beside.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (!fd) platform::failWithErrno(errno, "opening " + (dir_ / beside).string());
        disk.sync(fd.get(), dir_ / beside);
    }
}

void FolderWriter::finish() {
    if (staged_.empty()) return;
    flushStaged();
    while (!staged_.empty()) {
        const std::string& name = staged_.back();
        if (::renameat(folder_.fd(), besideOf(name).c_str(), folder_.fd(), name.c_str()) != 0)
            platform::failWithErrno(errno, "renaming " + (dir_ / besideOf(name)).string());
        staged_.pop_back();
    }
    platform::Disk(faults_).syncDir(folder_.at());
}

}  // namespace exporter
