#include "snapshot/Rollback.h"

#include "platform/Journal.h"

namespace snapshot {

namespace {

// The bytes of the data file a journal entry names; null for other files
// (a backup drive's, the safety copy).
std::optional<std::string>* dataFileOf(FileBytes& bytes, const platform::JournalEntry& entry) {
    if (entry.elsewhere) return nullptr;
    const std::pair<DataFile, std::optional<std::string>*> files[] = {
        {DataFile::Booking, &bytes.booking},   {DataFile::Event, &bytes.event},
        {DataFile::Schedule, &bytes.schedule}, {DataFile::Room, &bytes.room},
        {DataFile::Property, &bytes.property},
    };
    for (const auto& [file, content] : files) {
        if (entry.name == fileName(file)) return content;
    }
    return nullptr;
}

// A file patched in place gets back its length and the bytes written over.
std::string patchedBack(std::string content, const platform::JournalEntry& entry) {
    for (const auto& [offset, original] : entry.originals) {
        const auto at = static_cast<std::size_t>(offset);
        if (content.size() < at + original.size()) content.resize(at + original.size(), '\0');
        content.replace(at, original.size(), original);
    }
    content.resize(static_cast<std::size_t>(entry.length), '\0');
    return content;
}

}  // namespace

bool rollBackInMemory(FileBytes& bytes, const std::filesystem::path& dataDir) {
    // Only what the next start rolls back: not an empty journal, nor a torn
    // one cut short before any data file was touched, nor one that finished
    // or that the program does not trust.
    if (!bytes.journal || bytes.journalState != platform::JournalState::Hot) return false;
    const auto journal = platform::decodeJournal(*bytes.journal);
    if (!journal) return false;
    // Last change first, as the recovery does.
    for (auto it = journal->entries.rbegin(); it != journal->entries.rend(); ++it) {
        const platform::JournalEntry& entry = *it;
        std::optional<std::string>* content = dataFileOf(bytes, entry);
        if (!content) continue;
        if (!entry.existed) {
            content->reset();
        } else if (entry.kind == platform::JournalEntry::Kind::Replaced) {
            const std::string old = entry.name + ".old";
            // Only the file the journal replaced, as the recovery has it.
            std::optional<std::string> original = readIfThere(dataDir / old, old);
            if (original && (!entry.oldKnown ||
                             (original->size() == entry.oldLength && platform::crc32(*original) == entry.oldCrc)))
                *content = std::move(original);
        } else {
            *content = patchedBack(content->value_or(""), entry);
        }
    }
    bytes.journal.reset();
    return true;
}

}  // namespace snapshot
