#include "snapshot/DataDir.h"

#include "platform/Folder.h"

namespace snapshot {

std::optional<Source> readDataDir(const std::filesystem::path& dataDir, std::ostream& err) {
    try {
        Source source = Source::ofDirectory(dataDir);
        // A change cut off between its renames may have every file waiting
        // as NAME.old: its journal tells what they are.
        if (!source.holdsNoDataFiles() || source.journalState() == platform::JournalState::Hot) return source;
        err << "talvero: " << platform::shownPath(dataDir).string() << " holds no Talvero data files\n";
    } catch (const ReadError& e) {
        err << "talvero: " << e.what() << '\n';
    }
    return std::nullopt;
}

}  // namespace snapshot
