#include "export/Feeds.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

#include "export/Ics.h"
#include "platform/Disk.h"
#include "platform/ErrorCodes.h"
#include "platform/SafeOpen.h"
#include "platform/Services.h"

namespace exporter {

namespace fs = std::filesystem;

namespace {

// Gives a feed's text to `emit` piece by piece.
using Emit = std::function<void(const std::string&)>;
using Produce = std::function<void(const Emit&)>;

bool isFeedFile(const std::string& name) {
    const bool ics = name.size() > 4 && name.compare(name.size() - 4, 4, ".ics") == 0;
    return ics && (name.rfind("room-", 0) == 0 || name.rfind("person-", 0) == 0);
}

class FeedWriter {
public:
    explicit FeedWriter(const fs::path& dir) : dir_(dir), disk_(faults_) {}

    // Writes the feed that `produce` gives, piece by piece, unless the file
    // already holds it: then it is left as it is.
    void write(const std::string& name, const Produce& produce) {
        written_.insert(name);
        const fs::path path = dir_ / name;
        if (!ours(path)) {
            refused_.push_back(name);
            return;
        }
        if (holds(path, produce)) return;
        // A name of this run's own: two refreshes at once never share one.
        const fs::path beside = dir_ / ("." + name + "." + std::to_string(::getpid()) + ".new");
        try {
            const platform::FileDescriptor fd = disk_.create(beside, path);
            std::string pending;
            off_t at = 0;
            auto flush = [&] {
                disk_.writeAt(fd.get(), pending, at, beside);
                at += static_cast<off_t>(pending.size());
                pending.clear();
            };
            produce([&](const std::string& piece) {
                pending += piece;
                if (pending.size() >= kChunk) flush();
            });
            flush();
            disk_.sync(fd.get(), beside);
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
    static constexpr std::size_t kChunk = 64 * 1024;

    // Whether the file at `path` holds just what `produce` gives, compared
    // as it comes.
    static bool holds(const fs::path& path, const Produce& produce) {
        // A feed of every event may outgrow any one data file.
        const platform::FileDescriptor fd = platform::openToRead(path, 16 * platform::kLargestFile);
        if (!fd) return false;
        bool same = true;
        std::uint64_t at = 0;
        std::string old;
        produce([&](const std::string& piece) {
            if (!same) return;
            old.resize(piece.size());
            same = platform::readAt(fd.get(), at, old.data(), old.size(), path.filename().string()) == piece.size() &&
                   old == piece;
            at += piece.size();
        });
        char more = 0;
        return same && platform::readAt(fd.get(), at, &more, 1, path.filename().string()) == 0;
    }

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

std::vector<std::string> writeFeeds(const Selection& selection, const fs::path& dir) {
    std::map<std::string, std::vector<std::size_t>> byRoom;
    std::map<std::string, std::vector<std::size_t>> byPerson;
    for (const std::string& room : selection.rooms()) byRoom[room];
    for (std::size_t i = 0; i < selection.size(); ++i) {
        const Entry e = selection.entry(i);
        byRoom[e.room].push_back(i);
        byPerson[e.lastName].push_back(i);
    }
    const IcsFrame frame = icsFrame();
    // A calendar of these events of the selection, an event at a time.
    auto calendarOf = [&](const std::vector<std::size_t>* events) -> Produce {
        return [&frame, &selection, events](const Emit& emit) {
            emit(frame.head);
            const std::size_t count = events ? events->size() : selection.size();
            for (std::size_t k = 0; k < count; ++k) emit(icsEvent(selection.entry(events ? (*events)[k] : k)));
            emit(frame.tail);
        };
    };
    FeedWriter feeds(dir);
    feeds.write("all.ics", calendarOf(nullptr));
    for (const auto& [room, its] : byRoom) feeds.write("room-" + feedName(room) + ".ics", calendarOf(&its));
    for (const auto& [person, its] : byPerson) feeds.write("person-" + feedName(person) + ".ics", calendarOf(&its));
    const std::vector<std::size_t> none;
    for (const std::string& name : feeds.others()) feeds.write(name, calendarOf(&none));
    return feeds.finish();
}

}  // namespace exporter
