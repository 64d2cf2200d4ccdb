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
      driveA_(driveFromEnv("TALVERO_DRIVE_A")),
      driveB_(driveFromEnv("TALVERO_DRIVE_B")) {}

void FileSystem::setDrive(char letter, std::optional<fs::path> dir) {
    switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'A': driveA_ = std::move(dir); break;
    case 'B': driveB_ = std::move(dir); break;
    default: break;
    }
}

fs::path FileSystem::resolve(const std::string& dosName) const {
    DosName name = parse(dosName);
    fs::path dir = dataDir_;
    if (name.drive != 0) {
        const auto& drive = name.drive == 'A' ? driveA_ : driveB_;
        std::error_code ec;
        if (!drive || !fs::is_directory(*drive, ec)) fail(Problem::NoDisk, "no disk for " + dosName);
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
    // DOS names ignore case: take an existing file of any case, preferring
    // the upper-case one, else the upper-case name for a new file.
    std::string wanted = upper(name.file);
    std::optional<fs::path> found;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (upper(entry) != wanted) continue;
        if (entry == wanted) return it->path();
        if (!found || entry < found->filename().string()) found = it->path();
    }
    if (ec) failWithErrno(ec.value(), "listing for " + dosName);
    return found ? *found : dir / wanted;
}

bool FileSystem::exists(const std::string& dosName) const {
    std::error_code ec;
    return fs::is_regular_file(resolve(dosName), ec);
}

void FileSystem::remove(const std::string& dosName) {
    faults_.check(dosName, Operation::Remove);
    fs::path path = resolve(dosName);
    if (::unlink(path.c_str()) != 0) failWithErrno(errno, "deleting " + dosName);
}

std::unique_ptr<RecordFile> FileSystem::openRecords(const std::string& dosName, int recordLength,
                                                    bool forWriting) {
    faults_.check(dosName, Operation::Open);
    fs::path path = resolve(dosName);
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 && !forWriting && (errno == EACCES || errno == EROFS)) {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) failWithErrno(errno, "opening " + dosName);
    struct stat st {};
    if (::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
        ::close(fd);
        fail(kPathFileAccess, dosName + " is not a file");
    }
    return std::make_unique<RecordFile>(fd, dosName, recordLength, faults_);
}

std::unique_ptr<TextInput> FileSystem::openInput(const std::string& dosName) {
    faults_.check(dosName, Operation::Open);
    fs::path path = resolve(dosName);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) failWithErrno(errno, "opening " + dosName);
    std::string content;
    char chunk[4096];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            failWithErrno(err, "reading " + dosName);
        }
        if (n == 0) break;
        content.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return std::make_unique<TextInput>(std::move(content), dosName, faults_);
}

std::unique_ptr<TextOutput> FileSystem::openOutput(const std::string& dosName) {
    faults_.check(dosName, Operation::Open);
    fs::path path = resolve(dosName);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) failWithErrno(errno, "opening " + dosName);
    return std::make_unique<TextOutput>(fd, dosName, faults_);
}

}  // namespace platform
