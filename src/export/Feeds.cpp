#include "export/Feeds.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <set>

#include "export/Ics.h"
#include "platform/Disk.h"
#include "platform/ErrorCodes.h"
#include "platform/Services.h"

namespace exporter {

namespace fs = std::filesystem;

namespace {

bool isFeedFile(const std::string& name) {
    const bool ics = name.size() > 4 && name.compare(name.size() - 4, 4, ".ics") == 0;
    return ics && (name.rfind("room-", 0) == 0 || name.rfind("person-", 0) == 0);
}

class FeedWriter {
public:
    explicit FeedWriter(const fs::path& dir) : dir_(dir), disk_(faults_) {}

    void write(const std::string& name, const std::string& content) {
        written_.insert(name);
        const fs::path path = dir_ / name;
        if (!ours(path)) {
            refused_.push_back(name);
            return;
        }
        bool found = false;
        // A feed of every event may outgrow any one data file.
        if (platform::readWholeFile(path, found, 16 * platform::kLargestFile) == content && found) return;
        // A name of this run's own: two refreshes at once never share one.
        const fs::path beside = dir_ / ("." + name + "." + std::to_string(::getpid()) + ".new");
        try {
            disk_.writeFile(beside, content, path);
            disk_.rename(beside, path);
        } catch (const platform::Failure&) {
            disk_.remove(beside);
            throw;
        }
        changed_ = true;
    }

    // Feeds of earlier runs that this run did not write.
    std::vector<std::string> others() const {
        std::vector<std::string> out;
        std::error_code ec;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir_, ec)) {
            const std::string name = entry.path().filename().string();
            if (isFeedFile(name) && !written_.count(name)) out.push_back(name);
        }
        if (ec) platform::failWithErrno(ec.value(), "listing the feed directory " + dir_.string());
        return out;
    }

    // The entries left alone, not being feeds of this account's.
    std::vector<std::string> finish() {
        if (changed_) disk_.syncDir(dir_);
        return refused_;
    }

private:
    fs::path dir_;
    platform::Faults faults_;
    platform::Disk disk_;
    std::set<std::string> written_;
    std::vector<std::string> refused_;
    bool changed_ = false;

    // Missing, or a regular file of this account with no other name: a
    // link, a pipe, a directory or another account's file is not a feed
    // this run may replace.
    static bool ours(const fs::path& path) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
        return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1;
    }
};

}  // namespace

std::string feedName(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) {
            out += c;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "_%02X", byte);
            out += hex;
        }
    }
    return out;
}

std::vector<std::string> writeFeeds(const std::vector<Entry>& entries, const std::vector<std::string>& rooms,
                                    const fs::path& dir) {
    std::map<std::string, std::vector<Entry>> byRoom;
    std::map<std::string, std::vector<Entry>> byPerson;
    for (const std::string& room : rooms) byRoom[room];
    for (const Entry& e : entries) {
        byRoom[e.room].push_back(e);
        byPerson[e.lastName].push_back(e);
    }
    FeedWriter feeds(dir);
    feeds.write("all.ics", toIcs(entries));
    for (const auto& [room, its] : byRoom) feeds.write("room-" + feedName(room) + ".ics", toIcs(its));
    for (const auto& [person, its] : byPerson) feeds.write("person-" + feedName(person) + ".ics", toIcs(its));
    for (const std::string& name : feeds.others()) feeds.write(name, toIcs({}));
    return feeds.finish();
}

}  // namespace exporter
