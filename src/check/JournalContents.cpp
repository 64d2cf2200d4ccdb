/*
 * Puts into words what the next start would do with a left-over journal. The journal's state is
 * settled first, and most states give a fixed line or none; only a hot journal is decoded and told
 * entry by entry. Nothing is changed on disk here.
 */
#include "check/JournalContents.h"

#include <algorithm>

#include "platform/Journal.h"

namespace check {

namespace {

// The number with its noun: 1 gives "1 byte", 0 and 2 give "0 bytes" and "2 bytes".
std::string count(std::uint64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string entryLine(const platform::JournalEntry& entry, const std::vector<std::string>& leftovers) {
    using Kind = platform::JournalEntry::Kind;
    const std::string& name = entry.name;
    // The order of the tests matters: a file outside the folder is left alone whatever else its
    // entry says, and one that did not exist before has no old contents to describe.
    if (entry.elsewhere) return "leaves " + name + " as it is: it is not in this folder";
    if (!entry.existed) return "puts back " + name + " as missing: the change made it";
    if (entry.kind == Kind::Replaced) {
        const std::string old = entry.name + ".old";
        // The .old copy tells whether the replacement had happened: without it, the file under its
        // own name is still the earlier one.
        const bool waiting = std::find(leftovers.begin(), leftovers.end(), old) != leftovers.end();
        return waiting ? "puts back " + name + " from " + old
                       : "leaves " + name + " as it is: the change had not replaced it yet";
    }
    // Sums the saved pieces, so two ranges of 6 and 10 bytes read as "16 bytes in 2 places".
    std::uint64_t bytes = 0;
    for (const auto& range : entry.originals) bytes += range.second.size();
    return "puts back " + name + " as " + count(entry.length, "byte", "bytes") + " long, with " +
           count(bytes, "byte", "bytes") + " in " + count(entry.originals.size(), "place", "places") + " as they were";
}

}  // namespace

std::vector<std::string> journalContents(const std::optional<std::string>& bytes, platform::JournalState state,
                                         const std::vector<std::string>& leftovers) {
    using platform::JournalState;
    switch (state) {
    case JournalState::None:
    case JournalState::Finished: return {};
    case JournalState::Torn:
        return {
            "a journal is left that was cut short while it was written, before any data file was "
            "changed; the next start removes it"};
    case JournalState::Foreign:
        return {"the journal names files that are not this program's; it is not used, and nothing will be changed"};
    case JournalState::NotRegular: return {"TALVERO.JNL is not a regular file; it is not used"};
    case JournalState::HardLinked: return {"TALVERO.JNL has other names (hard links); it is not used"};
    case JournalState::Hot: break;
    }
    const auto journal = bytes ? platform::decodeJournal(*bytes) : std::nullopt;
    // A journal without bytes, or one that does not decode, adds no lines.
    if (!journal) return {};
    std::vector<std::string> lines{
        "a journal is left over from a change that did not finish; the next "
        "start puts the files back as they were before it:"};
    for (const platform::JournalEntry& entry : journal->entries) lines.push_back(entryLine(entry, leftovers));
    return lines;
}

}  // namespace check
