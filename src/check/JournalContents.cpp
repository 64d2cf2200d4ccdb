#include "check/JournalContents.h"

#include <algorithm>

#include "platform/Journal.h"

namespace check {

namespace {

std::string count(std::uint64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string entryLine(const platform::JournalEntry& entry, const std::vector<std::string>& leftovers) {
    using Kind = platform::JournalEntry::Kind;
    const std::string& name = entry.name;
    if (!entry.existed) return "puts back " + name + " as missing: the change made it";
    if (entry.kind == Kind::Replaced) {
        const std::string old = name + ".old";
        const bool waiting = std::find(leftovers.begin(), leftovers.end(), old) != leftovers.end();
        return waiting ? "puts back " + name + " from " + old
                       : "leaves " + name + " as it is: the change had not replaced it yet";
    }
    std::uint64_t bytes = 0;
    for (const auto& range : entry.originals) bytes += range.second.size();
    return "puts back " + name + " as " + count(entry.length, "byte", "bytes") + " long, with " +
           count(bytes, "byte", "bytes") + " in " + count(entry.originals.size(), "place", "places") +
           " as they were";
}

}  // namespace

std::vector<std::string> journalContents(const std::string& bytes,
                                         const std::vector<std::string>& leftovers) {
    // The commit empties the journal before it removes it.
    if (bytes.empty()) {
        return {"an empty journal is left by a change that finished; the next start removes it"};
    }
    const auto entries = platform::decodeJournal(bytes);
    if (!entries) {
        return {"a journal is left that was cut short while it was written, before any data file was "
                "changed; the next start removes it"};
    }
    std::vector<std::string> lines{"a journal is left over from a change that did not finish; the next "
                                   "start puts the files back as they were before it:"};
    for (const platform::JournalEntry& entry : *entries) lines.push_back(entryLine(entry, leftovers));
    return lines;
}

}  // namespace check
