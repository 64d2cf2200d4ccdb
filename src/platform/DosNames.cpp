#include "platform/DosNames.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "platform/ErrorCodes.h"
#include "platform/Services.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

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

std::string upperName(std::string_view name) {
    std::string out(name);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

DosNames::DosNames(fs::path dataDir)
    : given_(std::move(dataDir)), driveA_(driveFromEnv("TALVERO_DRIVE_A")), driveB_(driveFromEnv("TALVERO_DRIVE_B")) {}

void DosNames::setDrive(char letter, std::optional<fs::path> dir) {
    switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'A': driveA_ = std::move(dir); break;
    case 'B': driveB_ = std::move(dir); break;
    default: break;
    }
    found_.clear();
    releaseDrives();
}

void DosNames::releaseDrives() { drives_.clear(); }

const Folder& DosNames::dataFolder() const {
    if (!data_) data_ = std::make_unique<Folder>(given_, kPathNotFound);
    if (data_->gone()) {
        Failure gone(kPathNotFound, "the data directory was removed");
        gone.detail = "The data directory " + given_.string() +
                      " was removed while the program ran: nothing was written anywhere else.";
        throw gone;
    }
    return *data_;
}

const fs::path& DosNames::dataDir() const { return dataFolder().at(); }

const Folder& DosNames::driveFolder(char letter, const std::string& dosName) const {
    auto held = drives_.find(letter);
    if (held != drives_.end()) {
        if (!held->second->gone()) return *held->second;
        // The disk was taken out: a retry finds the one put in.
        drives_.erase(held);
        fail(Problem::NoDisk, "the folder of " + dosName + " was removed");
    }
    const auto& drive = letter == 'A' ? driveA_ : driveB_;
    if (!drive) {
        // A drive nobody set up: no disk will ever be in it, so say how.
        Failure unset(codeFor(Problem::NoDisk), "no folder for the drive of " + dosName);
        unset.detail = std::string("Drive ") + letter + ": is not set up: TALVERO_DRIVE_" + letter +
                       " must name the folder that stands for it.";
        throw unset;
    }
    auto folder = std::make_unique<Folder>(*drive, codeFor(Problem::NoDisk));
    // A drive set to the data directory itself is no drive: a backup
    // would delete each data file before copying it onto itself.
    struct stat driveDir {};
    struct stat data {};
    if (::fstat(folder->fd(), &driveDir) == 0 && ::fstat(dataFolder().fd(), &data) == 0 &&
        driveDir.st_dev == data.st_dev && driveDir.st_ino == data.st_ino)
        fail(Problem::BadDrive, "drive is the data directory: " + dosName);
    const Folder& opened = *drives_.emplace(letter, std::move(folder)).first->second;
    if (onDriveOpened) {
        try {
            onDriveOpened(opened.at());
        } catch (...) {
            // Used again only once what it left is put right.
            drives_.erase(letter);
            throw;
        }
    }
    return opened;
}

fs::path DosNames::remember(const std::string& dosName, char drive, fs::path path) const {
    if (drive == 0) found_[dosName] = path;
    return path;
}

fs::path DosNames::resolve(const std::string& dosName) const {
    // A name found since the names were last dropped (every action drops
    // them) is not looked up again, nor its folder looked at. Only names of
    // the data directory are kept: a disk may have been taken out.
    auto known = found_.find(dosName);
    if (known != found_.end()) return known->second;
    DosName name = parse(dosName);
    const fs::path& dir = name.drive == 0 ? dataDir() : driveFolder(name.drive, dosName).at();
    // DOS names ignore case: take an existing file of any case, preferring
    // the upper-case one, else the upper-case name for a new file.
    std::string wanted = upperName(name.file);
    std::optional<fs::path> found;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (upperName(entry) != wanted) continue;
        if (entry == wanted) return remember(dosName, name.drive, it->path());
        if (!found || entry < found->filename().string()) found = it->path();
    }
    if (ec) failWithErrno(ec.value(), "listing for " + dosName);
    return remember(dosName, name.drive, found ? *found : dir / wanted);
}

std::string DosNames::dosNameOf(const fs::path& path) const {
    const fs::path dir = path.parent_path();
    std::string name = upperName(path.filename().string());
    for (const auto& [letter, folder] : drives_) {
        if (dir == folder->at()) return std::string(1, letter) + ":\\" + name;
    }
    return name;
}

bool DosNames::inDataDir(const fs::path& path) const { return data_ && path.parent_path() == data_->at(); }

}  // namespace platform
