#include "export/FolderWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "platform/Disk.h"
#include "platform/ErrorCodes.h"
#include "platform/SafeOpen.h"
#include "platform/Services.h"

namespace exporter {

namespace fs = std::filesystem;

namespace {

// Missing, or a regular file of this account with no other name: a link, a
// pipe, a directory or another account's file is not one this run may
// replace.
bool replaceable(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1;
}

}  // namespace

FileOutput::FileOutput(FolderWriter& folder, const std::string& name, std::string besideName)
    : folder_(folder),
      name_(name),
      besideName_(std::move(besideName)),
      path_(folder.dir_ / name),
      beside_(folder.dir_ / besideName_) {
    // Only as much of the old file is read as the new content reaches, so
    // its size needs no bound.
    old_ = platform::openToRead(path_, std::numeric_limits<std::uint64_t>::max());
    struct stat st {};
    if (old_ && ::fstat(old_.get(), &st) == 0) oldSize_ = static_cast<std::uint64_t>(st.st_size);
}

bool FileOutput::sameAsOld(std::uint64_t at, std::string_view bytes) {
    if (!old_ || at + bytes.size() > oldSize_) return false;
    scratch_.resize(bytes.size());
    const std::size_t got = platform::readAt(old_.get(), at, scratch_.data(), bytes.size(), name_);
    return got == bytes.size() && std::string_view(scratch_) == bytes;
}

// The content parts from the old file's here: what was the same so far is
// copied from it into a new file beside.
void FileOutput::stage() {
    platform::Disk disk(folder_.faults_);
    staged_ = disk.create(beside_, path_);
    folder_.staged_.push_back(name_);
    while (stagedSize_ < same_) {
        scratch_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, same_ - stagedSize_)));
        const std::size_t got = platform::readAt(old_.get(), stagedSize_, scratch_.data(), scratch_.size(), name_);
        // The old file shrank meanwhile: someone else changes the folder.
        if (got != scratch_.size()) platform::failWithErrno(EIO, "reading " + path_.string());
        disk.writeAt(staged_.get(), scratch_, static_cast<off_t>(stagedSize_), beside_);
        stagedSize_ += got;
    }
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
    platform::Disk(folder_.faults_).writeAt(staged_.get(), buffer_, static_cast<off_t>(stagedSize_), beside_);
    stagedSize_ += buffer_.size();
    buffer_.clear();
}

void FileOutput::endOfContent(std::function<bool(std::string_view)> ours) {
    flush();
    inEnd_ = true;
    endIsOurs_ = std::move(ours);
}

bool FileOutput::keepsOldEnd() {
    if (!inEnd_ || staged_ || !old_ || oldSize_ < same_ || oldSize_ - same_ > kLongestEnd) return false;
    scratch_.resize(static_cast<std::size_t>(oldSize_ - same_));
    const std::size_t got = platform::readAt(old_.get(), same_, scratch_.data(), scratch_.size(), name_);
    return got == scratch_.size() && endIsOurs_(scratch_);
}

bool FileOutput::close() {
    if (keepsOldEnd()) return false;
    flush();
    if (!staged_ && old_ && same_ == oldSize_) return false;
    if (!staged_) stage();
    return true;
}

FolderWriter::FolderWriter(fs::path dir) : dir_(std::move(dir)) {}

FolderWriter::~FolderWriter() {
    platform::Disk disk(faults_);
    for (const std::string& name : staged_) {
        try {
            disk.remove(dir_ / besideOf(name));
        } catch (const platform::Failure&) {
            // Left for the next run to write again under its own name.
        }
    }
}

void FolderWriter::write(const std::string& name, const std::function<void(FileOutput&)>& content) {
    written_.insert(name);
    if (!replaceable(dir_ / name)) {
        refused_.push_back(name);
        return;
    }
    FileOutput out(*this, name, besideOf(name));
    content(out);
    out.close();
}

std::string FolderWriter::besideOf(const std::string& name) const {
    return "." + name + "." + std::to_string(::getpid()) + ".new";
}

void FolderWriter::write(const std::string& name, std::string_view content) {
    write(name, [&](FileOutput& out) { out << content; });
}

std::vector<std::string> FolderWriter::others(const std::function<bool(const std::string&)>& ours) const {
    std::vector<std::string> out;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_, ec)) {
        const std::string name = entry.path().filename().string();
        if (ours(name) && !written_.count(name)) out.push_back(name);
    }
    if (ec) platform::failWithErrno(ec.value(), "listing the folder " + dir_.string());
    return out;
}

void FolderWriter::finish() {
    if (staged_.empty()) return;
    // One flush of the file system for every staged file, before any of
    // them takes its file's place: a flush each would cost more than all
    // the rest of a refresh.
    const platform::FileDescriptor dir(::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir || ::syncfs(dir.get()) != 0) platform::failWithErrno(errno, "flushing the files of " + dir_.string());
    platform::Disk disk(faults_);
    while (!staged_.empty()) {
        disk.rename(dir_ / besideOf(staged_.back()), dir_ / staged_.back());
        staged_.pop_back();
    }
    disk.syncDir(dir_);
}

}  // namespace exporter
