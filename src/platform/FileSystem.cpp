// DOS names: their check, where they lead, and opening files by them.
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "platform/ErrorCodes.h"
#include "platform/SafeOpen.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::optional<fs::path> driveFromEnv(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return fs::path(value);
}

// Characters a DOS file name may hold besides letters and digits.
bool nameChar(unsigned char c) {
    if (c < 0x80 && std::isalnum(c)) return true;
    return std::string_view("!#$%&'()-@^_`{}~").find(static_cast<char>(c)) != std::string_view::npos;
}

// An 8.3 name: 1-8 name characters, optionally a dot and 0-3 more.
bool validName(std::string_view name) {
    std::size_t dot = name.find('.');
    std::string_view base = name.substr(0, dot);
    std::string_view ext = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
    return std::all_of(base.begin(), base.end(), [](char c) { return nameChar(c); }) &&
           std::all_of(ext.begin(), ext.end(), [](char c) { return nameChar(c); });
}

struct DosName {
    char drive = 0;  // 0: the data directory, else 'A' or 'B'
    std::string file;
};

DosName parse(const std::string& dosName) {
    DosName out;
    std::string_view rest = dosName;
    std::size_t colon = rest.find(':');
    if (colon != std::string_view::npos) {
        std::string_view drive = rest.substr(0, colon);
        // 52 rather than 64: a restore from a bad drive then gets the
        // message about a restore that is not set up properly.
        if (drive.size() != 1) fail(Problem::BadDrive, "bad drive in " + dosName);
        char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0])));
        if (letter != 'A' && letter != 'B') fail(Problem::BadDrive, "bad drive in " + dosName);
        out.drive = letter;
        rest = rest.substr(colon + 1);
        if (!rest.empty() && rest.front() == '\\') rest.remove_prefix(1);
    }
    if (!validName(rest)) fail(kBadFileName, "bad file name " + dosName);
    out.file = std::string(rest);
    return out;
}

}  // namespace

FileSystem::FileSystem(fs::path dataDir, Faults& faults)
    : dataDir_(std::move(dataDir)),
      faults_(faults),
      disk_(faults),
      driveA_(driveFromEnv("TALVERO_DRIVE_A")),
      driveB_(driveFromEnv("TALVERO_DRIVE_B")),
      lock_(LockFile::forChanges(dataDir_)) {}

FileSystem::~FileSystem() = default;

void FileSystem::setDrive(char letter, std::optional<fs::path> dir) {
    switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'A': driveA_ = std::move(dir); break;
    case 'B': driveB_ = std::move(dir); break;
    default: break;
    }
    names_.clear();
}

fs::path FileSystem::remember(const std::string& dosName, char drive, fs::path path) const {
    if (drive == 0) names_[dosName] = path;
    return path;
}

fs::path FileSystem::resolve(const std::string& dosName) const {
    DosName name = parse(dosName);
    fs::path dir = dataDir_;
    if (name.drive != 0) {
        const auto& drive = name.drive == 'A' ? driveA_ : driveB_;
        std::error_code ec;
        if (!drive) {
            // A drive nobody set up: no disk will ever be in it, so say how.
            Failure unset(codeFor(Problem::NoDisk), "no folder for the drive of " + dosName);
            unset.detail = std::string("Drive ") + name.drive + ": is not set up: TALVERO_DRIVE_" + name.drive +
                           " must name the folder that stands for it.";
            throw unset;
        }
        if (!fs::is_directory(*drive, ec)) fail(Problem::NoDisk, "no disk for " + dosName);
        // A drive set to the data directory itself is no drive: a backup
        // would delete each data file before copying it onto itself.
        if (fs::equivalent(*drive, dataDir_, ec)) {
            fail(Problem::BadDrive, "drive is the data directory: " + dosName);
        }
        dir = *drive;
    } else {
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) fail(kPathNotFound, "no data directory");
    }
    // Drives are looked at afresh each time: a disk may have been taken out.
    if (name.drive == 0) {
        auto known = names_.find(dosName);
        if (known != names_.end()) return known->second;
    }
    // DOS names ignore case: take an existing file of any case, preferring
    // the upper-case one, else the upper-case name for a new file.
    std::string wanted = upper(name.file);
    std::optional<fs::path> found;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (upper(entry) != wanted) continue;
        if (entry == wanted) return remember(dosName, name.drive, it->path());
        if (!found || entry < found->filename().string()) found = it->path();
    }
    if (ec) failWithErrno(ec.value(), "listing for " + dosName);
    return remember(dosName, name.drive, found ? *found : dir / wanted);
}

bool FileSystem::exists(const std::string& dosName) const {
    const fs::path path = resolve(dosName);
    auto it = pending_.find(path);
    if (it != pending_.end()) return it->second.present;
    return lookAt(path).has_value();
}

void FileSystem::remove(const std::string& dosName) {
    faults_.check(dosName, Operation::Remove);
    const fs::path path = resolve(dosName);
    inOwnUnit([&] {
        PendingFile& file = touch(path);
        if (!file.present) fail(kFileNotFound, "deleting " + dosName + ": no such file");
        file.replace({});
        file.present = false;
    });
}

std::unique_ptr<RecordFile> FileSystem::openRecords(const std::string& dosName, int recordLength,
                                                    bool forWriting) {
    faults_.check(dosName, Operation::Open);
    const fs::path path = resolve(dosName);
    const View seen = view(path);
    if (seen.fd < 0 && !(seen.pending && seen.pending->present)) {
        // A missing record file is made on opening: within a unit at its
        // commit, else at once.
        if (inUnit_) {
            touch(path).present = true;
        } else {
            disk_.openForWriting(path, false);
            forgetDescriptors();
        }
    } else if (forWriting && seen.fd >= 0 && ::access(path.c_str(), W_OK) != 0) {
        if (errno == EACCES || errno == EPERM)
            failOn(kPermissionDenied, "opening " + dosName + " for writing", path.filename().string());
        failWithErrno(errno, "opening " + dosName + " for writing");
    }
    return std::make_unique<RecordFile>(*this, path, dosName, recordLength);
}

std::unique_ptr<TextInput> FileSystem::openInput(const std::string& dosName) {
    faults_.check(dosName, Operation::Open);
    return std::make_unique<TextInput>(contentOf(dosName), dosName, faults_);
}

std::unique_ptr<TextOutput> FileSystem::openOutput(const std::string& dosName) {
    faults_.check(dosName, Operation::Open);
    const fs::path path = resolve(dosName);
    std::error_code ec;
    if (fs::exists(path, ec) && ::access(path.c_str(), W_OK) != 0) failWithErrno(errno, "opening " + dosName);
    inOwnUnit([&] { touch(path).replace({}); });
    return std::make_unique<TextOutput>(*this, path, dosName);
}

void FileSystem::checkReadable(const std::string& dosName) {
    faults_.check(dosName, Operation::Read);
    const fs::path path = resolve(dosName);
    const View seen = view(path);
    if (seen.pending ? !seen.pending->present : seen.fd < 0)
        fail(kFileNotFound, "reading " + dosName + ": no such file");
}

void FileSystem::copyFile(const std::string& from, const std::string& to) {
    const fs::path source = resolve(from);
    const View seen = view(source);
    faults_.check(to, Operation::Write);
    const fs::path target = resolve(to);
    inOwnUnit([&] {
        if (seen.pending) {
            // Changed in this unit: its bytes as the unit has them.
            if (!seen.pending->present) fail(kFileNotFound, "copying " + from + ": no such file");
            touch(target).replace(seen.pending->whole(seen.fd));
        } else {
            touch(target).copy(source, sizeOf(source, from));
        }
    });
}

std::uint64_t FileSystem::sizeOf(const fs::path& path, const std::string& dosName) const {
    const std::optional<struct stat> st = lookAt(path);
    if (!st) fail(kFileNotFound, "reading " + dosName + ": no such file");
    return static_cast<std::uint64_t>(st->st_size);
}

std::string FileSystem::contentOf(const std::string& dosName) {
    const fs::path path = resolve(dosName);
    const View seen = view(path);
    if (seen.pending) {
        if (!seen.pending->present) fail(kFileNotFound, "reading " + dosName + ": no such file");
        return seen.pending->whole(seen.fd);
    }
    bool found = false;
    std::string bytes = readWholeFile(path, found);
    if (!found) fail(kFileNotFound, "reading " + dosName + ": no such file");
    return bytes;
}


FileSystem::View FileSystem::view(const fs::path& path) {
    View out;
    auto p = pending_.find(path);
    if (p != pending_.end()) out.pending = &p->second;
    auto d = descriptors_.find(path);
    if (d != descriptors_.end()) {
        out.fd = d->second.get();
        return out;
    }
    FileDescriptor fd = openToRead(path);
    out.fd = fd.get();
    if (fd) descriptors_[path] = std::move(fd);
    return out;
}

PendingFile& FileSystem::touch(const fs::path& path) {
    auto it = pending_.find(path);
    if (it != pending_.end()) return it->second;
    PendingFile file;
    file.path = path;
    if (const std::optional<struct stat> st = lookAt(path)) {
        file.existed = true;
        file.present = true;
        file.diskLength = static_cast<std::uint64_t>(st->st_size);
        file.length = file.diskLength;
    }
    ++generation_;
    return pending_.emplace(path, std::move(file)).first->second;
}

void FileSystem::inOwnUnit(const std::function<void()>& change) {
    if (inUnit_) {
        change();
        return;
    }
    begin();
    try {
        change();
        commit();
    } catch (...) {
        rollback();
        throw;
    }
}

void FileSystem::forgetDescriptors() {
    descriptors_.clear();
    names_.clear();
    ++generation_;
}

bool FileSystem::tryLock(LockMode mode) {
    if (mode == lock_.held()) return true;
    if (!lock_.set(mode)) return false;
    // What another run changed while the lock was not held must be read anew.
    forgetDescriptors();
    return true;
}

std::optional<fs::path> FileSystem::driveDir(char letter) const {
    switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'A': return driveA_;
    case 'B': return driveB_;
    default: return std::nullopt;
    }
}

std::string FileSystem::dosNameOf(const fs::path& path) const {
    const fs::path dir = path.parent_path();
    std::string name = upper(path.filename().string());
    std::error_code ec;
    if (driveA_ && fs::equivalent(dir, *driveA_, ec)) return "A:\\" + name;
    if (driveB_ && fs::equivalent(dir, *driveB_, ec)) return "B:\\" + name;
    return name;
}

}  // namespace platform
