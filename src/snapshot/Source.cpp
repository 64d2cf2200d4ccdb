#include "snapshot/Source.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/Disk.h"
#include "platform/ErrorCodes.h"
#include "platform/Faults.h"
#include "platform/SafeOpen.h"
#include "store/DataFiles.h"
#include "store/DataSet.h"

namespace snapshot {

namespace {

constexpr DataFile kFive[] = {DataFile::Booking, DataFile::Event, DataFile::Schedule, DataFile::Room,
                              DataFile::Property};

// Records are read this many bytes at a time, at most.
constexpr std::size_t kBlock = 64 * 1024;

[[noreturn]] void cannotRead(const std::string& name, const platform::Failure& f) {
    throw ReadError("cannot read " + name + ": " + f.what());
}

// A journal entry's old bytes written back over `into`, which holds the
// bytes from `offset` on, and the length it gives back.
void undo(const platform::JournalEntry& entry, std::uint64_t offset, std::string& into) {
    for (const auto& [at, original] : entry.originals) {
        const std::uint64_t from = std::max(at, offset);
        const std::uint64_t to = std::min(at + original.size(), offset + into.size());
        if (from < to) std::memcpy(into.data() + (from - offset), original.data() + (from - at), to - from);
    }
    // What lies past the length it had is not there.
    if (entry.length < offset + into.size()) {
        const std::uint64_t cut = entry.length > offset ? entry.length - offset : 0;
        std::fill(into.begin() + static_cast<std::ptrdiff_t>(cut), into.end(), '\0');
    }
}

}  // namespace

Source::File Source::opened(const std::filesystem::path& path, const std::string& name) {
    File f;
    try {
        platform::FileDescriptor fd = platform::openToRead(path);
        if (!fd) return f;
        struct stat st {};
        if (::fstat(fd.get(), &st) != 0) platform::failWithErrno(errno, "reading " + name);
        f.present = true;
        f.baseLength = f.length = static_cast<std::uint64_t>(st.st_size);
        f.modified = st.st_mtime;
        f.opened = std::make_shared<platform::FileDescriptor>(std::move(fd));
    } catch (const platform::Failure& failure) {
        cannotRead(name, failure);
    }
    return f;
}

Source Source::ofDirectory(const std::filesystem::path& dataDir) {
    Source s;
    s.dataDir_ = dataDir;
    platform::Faults noFaults;
    const platform::FileSystem files(dataDir, noFaults);
    for (const DataFile which : kFive) {
        const std::string name = fileName(which);
        File& f = s.files_[static_cast<std::size_t>(which)];
        try {
            f = opened(files.resolve(name), name);
        } catch (const platform::Failure& failure) {
            // A name that cannot be resolved.
            cannotRead(name, failure);
        }
    }
    try {
        s.journalState_ = files.journalState();
        // A journal that is not a regular file is told as such, never read.
        if (s.journalState_ != platform::JournalState::NotRegular &&
            s.journalState_ != platform::JournalState::HardLinked) {
            s.journal_ = readIfThere(files.dataDir() / platform::kJournalName, platform::kJournalName,
                                     platform::kLargestJournal);
        }
        for (const std::filesystem::path& path : files.leftovers()) {
            // A finished commit's NAME.old files go with its tidy-up at the next start.
            if (s.journalState_ == platform::JournalState::Finished && path.extension() == ".old") continue;
            s.leftovers_.push_back(path.filename().string());
        }
    } catch (const platform::Failure& f) {
        throw ReadError(std::string("cannot look for the files a change leaves beside the data files: ") + f.what());
    }
    return s;
}

Source Source::ofBytes(const FileBytes& bytes) {
    Source s;
    const std::optional<std::string>* contents[] = {&bytes.booking, &bytes.event, &bytes.schedule, &bytes.room,
                                                    &bytes.property};
    for (const DataFile which : kFive) {
        const std::optional<std::string>& content = *contents[static_cast<std::size_t>(which)];
        if (!content) continue;
        File& f = s.files_[static_cast<std::size_t>(which)];
        f.present = true;
        f.bytes = std::make_shared<const std::string>(*content);
        f.baseLength = f.length = content->size();
    }
    s.journal_ = bytes.journal;
    s.journalState_ = bytes.journalState;
    s.leftovers_ = bytes.leftovers;
    return s;
}

bool Source::present(DataFile which) const { return file(which).present; }

std::uint64_t Source::length(DataFile which) const { return file(which).present ? file(which).length : 0; }

std::optional<std::time_t> Source::lastChange() const {
    std::optional<std::time_t> latest;
    for (const File& f : files_) {
        if (f.modified) latest = std::max(latest.value_or(*f.modified), *f.modified);
    }
    return latest;
}

bool Source::holdsNoDataFiles() const {
    const bool anyRecords =
        std::any_of(std::begin(kFive), std::end(kFive), [this](DataFile which) { return length(which) > 0; });
    return dataSetStateFrom(present(DataFile::Property), anyRecords) == DataSetState::New;
}

void Source::readFrom(const File& f, const std::string& name, std::uint64_t offset, std::string& into) {
    std::fill(into.begin(), into.end(), '\0');
    if (offset < f.baseLength) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(into.size(), f.baseLength - offset));
        if (f.bytes) {
            std::memcpy(into.data(), f.bytes->data() + offset, want);
        } else if (f.opened) {
            try {
                // A file cut short meanwhile reads as zero bytes past its end.
                platform::readAt(f.opened->get(), offset, into.data(), want, name);
            } catch (const platform::Failure& failure) {
                cannotRead(name, failure);
            }
        }
    }
    for (const platform::JournalEntry* entry : f.undone) undo(*entry, offset, into);
}

void Source::read(DataFile which, std::uint64_t offset, std::string& into) const {
    readFrom(file(which), fileName(which), offset, into);
}

bool Source::isTheReplaced(const File& old, const std::string& name, const platform::JournalEntry& entry) {
    if (!old.present) return false;
    // An older layout did not record it: its NAME.old is taken as it says.
    if (!entry.oldKnown) return true;
    if (old.length != entry.oldLength) return false;
    std::string bytes(static_cast<std::size_t>(old.length), '\0');
    readFrom(old, name, 0, bytes);
    return platform::crc32(bytes) == entry.oldCrc;
}

void Source::forEachRecord(DataFile which, const std::function<void(int, std::string_view)>& each) const {
    const std::size_t length = recordLength(which);
    if (length == 0) return;
    const std::uint64_t records = this->length(which) / length;
    const std::uint64_t perBlock = std::max<std::size_t>(kBlock / length, 1);
    std::string block;
    for (std::uint64_t first = 0; first < records; first += perBlock) {
        const std::uint64_t count = std::min(perBlock, records - first);
        block.resize(static_cast<std::size_t>(count * length));
        read(which, first * length, block);
        for (std::uint64_t k = 0; k < count; ++k) {
            each(static_cast<int>(first + k + 1),
                 std::string_view(block).substr(static_cast<std::size_t>(k * length), length));
        }
    }
}

std::string Source::whole(DataFile which) const {
    std::string bytes(static_cast<std::size_t>(length(which)), '\0');
    read(which, 0, bytes);
    return bytes;
}

bool Source::rollBack() {
    // Only what the next start rolls back: not an empty journal, nor a torn
    // one cut short before any data file was touched, nor one that finished
    // or that the program does not trust.
    if (!journal_ || journalState_ != platform::JournalState::Hot) return false;
    decoded_ = platform::decodeJournal(*journal_);
    if (!decoded_) return false;
    // Last change first, as the recovery does.
    for (auto it = decoded_->entries.rbegin(); it != decoded_->entries.rend(); ++it) {
        const platform::JournalEntry& entry = *it;
        // What an older layout names in another folder is never applied, and
        // the safety copy is not read here.
        if (entry.elsewhere) continue;
        const auto which =
            std::find_if(std::begin(kFive), std::end(kFive), [&](DataFile f) { return entry.name == fileName(f); });
        if (which == std::end(kFive)) continue;
        File& f = files_[static_cast<std::size_t>(*which)];
        if (!entry.existed) {
            f = File{};
        } else if (entry.kind == platform::JournalEntry::Kind::Replaced) {
            const std::string old = entry.name + ".old";
            // Only the file the journal replaced, as the recovery has it.
            File original = opened(dataDir_ / old, old);
            if (isTheReplaced(original, old, entry)) f = std::move(original);
        } else {
            f.present = true;
            f.undone.push_back(&entry);
            f.length = entry.length;
        }
    }
    journal_.reset();
    return true;
}

}  // namespace snapshot
