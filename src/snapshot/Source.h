#pragma once
// The data files as check and export read them: record by record rather
// than whole, straight from the data directory and read-only (the store's
// channels would create a missing file), or from bytes in memory. A change
// that did not finish can be undone on the way, as the next start of the
// screens undoes it on the disk.
#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Journal.h"
#include "snapshot/Snapshot.h"

namespace snapshot {

class Source {
public:
    // The files of the data directory (names in any case), each opened
    // once; only a journal left behind is read whole. Writes and creates
    // nothing. Throws ReadError.
    static Source ofDirectory(const std::filesystem::path& dataDir);
    // Files held in memory, as a test gives them.
    static Source ofBytes(const FileBytes& bytes);

    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    Source(Source&&) = default;
    Source& operator=(Source&&) = default;

    // For BOOKING.DAT to PROPARAY.DAT.
    bool present(DataFile file) const;
    std::uint64_t length(DataFile file) const;
    // When the data files read from the directory last changed (the latest
    // of their times); none for files in memory or a directory without them.
    std::optional<std::time_t> lastChange() const;
    // The files hold no data as the screens tell it (store/DataSet.h): no
    // property list, and no record file with anything in it.
    bool holdsNoDataFiles() const;

    // Calls `each` with the number and the bytes of every whole record of a
    // record file, in order; a partial record at the end is left out.
    // Throws ReadError.
    void forEachRecord(DataFile file, const std::function<void(int, std::string_view)>& each) const;
    // The whole file (the property list is small); empty when missing.
    std::string whole(DataFile file) const;

    const std::optional<std::string>& journal() const { return journal_; }
    platform::JournalState journalState() const { return journalState_; }
    // Names a commit stages beside the files (NAME.new, NAME.old), left.
    const std::vector<std::string>& leftovers() const { return leftovers_; }

    // Whether a journal left by a change that did not finish is there; its
    // changes to the five data files are then undone in what is read from
    // here on. Reads the copies waiting beside the files (NAME.old); writes
    // nothing. Throws ReadError.
    bool rollBack();

private:
    Source() = default;

    // Where a file's bytes come from, and the journal's changes undone over
    // them, first undone first.
    struct File {
        bool present = false;
        std::shared_ptr<const std::string> bytes;          // held in memory
        std::shared_ptr<platform::FileDescriptor> opened;  // or read from here
        std::uint64_t baseLength = 0;
        std::optional<std::time_t> modified;  // of a file read from the directory
        std::vector<const platform::JournalEntry*> undone;
        std::uint64_t length = 0;  // once undone
    };

    // The file at `path`, opened to read; not present when missing. Throws
    // ReadError naming it `name`.
    static File opened(const std::filesystem::path& path, const std::string& name);
    const File& file(DataFile which) const { return files_.at(static_cast<std::size_t>(which)); }
    // `into.size()` bytes from `offset`, the undone changes applied; zero
    // bytes past the end. Throws ReadError naming it `name`.
    static void readFrom(const File& f, const std::string& name, std::uint64_t offset, std::string& into);
    void read(DataFile which, std::uint64_t offset, std::string& into) const;
    // Whether `old`, the NAME.old beside a file the journal's entry says it
    // replaced, is that file: of its length and CRC, when the journal's
    // layout records them.
    static bool isTheReplaced(const File& old, const std::string& name, const platform::JournalEntry& entry);

    std::filesystem::path dataDir_;
    std::array<File, 5> files_{};
    std::optional<std::string> journal_;
    std::optional<platform::Journal> decoded_;  // the journal undone
    platform::JournalState journalState_ = platform::JournalState::None;
    std::vector<std::string> leftovers_;
};

}  // namespace snapshot
