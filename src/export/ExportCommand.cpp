/*
 * Runs one export from the data directory to either a stream or a feed folder, and turns what
 * happened into an exit status. The source is read, an unfinished change is rolled back, and a
 * selection is built on the result. Only when no needed file is missing does output begin.
 * Problems are told on `err`: some end the run with kFailed, others only set a flag that makes the
 * status kEventsLeftOut.
 */
#include <string>
#include <system_error>
#include <vector>

#include "export/Board.h"
#include "export/Csv.h"
#include "export/Export.h"
#include "export/Feeds.h"
#include "export/FolderWriter.h"
#include "export/Ics.h"
#include "export/Selection.h"
#include "platform/Services.h"
#include "snapshot/DataDir.h"

namespace exporter {

namespace {

// The events one after the other on `out`, each written as it is made.
void writeEvents(const Selection& selection, const Options& options, std::ostream& out) {
    if (options.format == Format::Csv) {
        out << kCsvHeader;
        for (std::size_t i = 0; i < selection.size(); ++i) out << csvRow(selection.entry(i), options.raw);
        return;
    }
    const IcsFrame frame = icsFrame();
    out << frame.head;
    for (std::size_t i = 0; i < selection.size(); ++i) out << icsEvent(selection.entry(i));
    out << frame.tail;
}

// The feeds and the board, put in place together; returns the entries left
// alone, not being files of this account's.
std::vector<std::string> writeFeedFolder(const snapshot::Source& source, const Selection& selection,
                                         const Options& options) {
    // Feeds and board share one writer, so finish() renames both sets in one go. If anything
    // throws before that, the writer's destructor removes the staged files and the old ones stay
    // in place. refused() is read last, when it covers both sets.
    FolderWriter folder(*options.feeds);
    writeFeeds(selection, folder);
    const Board board = boardOf(source, options);
    writeBoard(board, entriesOf(board, selection), folder);
    folder.finish();
    return folder.refused();
}

}  // namespace

int runExport(const Options& options, const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    // Checked before any data is read. With `ec` given the test does not throw; a path that cannot
    // be examined counts as not being a directory.
    if (options.feeds && !std::filesystem::is_directory(*options.feeds, ec)) {
        err << "talvero: the feed directory " << options.feeds->string() << " does not exist\n";
        return kFailed;
    }
    auto source = snapshot::readDataDir(dataDir, err);
    if (!source) return kFailed;
    bool leftOut = false;
    try {
        // This has to come before the selection is built, which would otherwise pick from the
        // half-changed files.
        if (source->rollBack()) {
            err << "talvero: TALVERO.JNL holds a change that did not finish; the export shows the files as "
                   "they were before it (nothing is written: the next start of the screens puts them back)\n";
        }
        // The callback only reports and sets the flag, so one bad record does not stop the export
        // of the others.
        const Selection selection(*source, options.filter, [&](int record, const std::string& why) {
            err << "talvero: EVENT.DAT record " << record << " is left out: " << why << " (talvero check tells more)\n";
            leftOut = true;
        });
        // Without a file the others need, events would go missing from the
        // result as if deleted: nothing is written, and no feed emptied.
        if (!selection.missing().empty()) {
            for (const snapshot::MissingFile& missing : selection.missing())
                err << "talvero: " << snapshot::fileName(missing.missing) << ": " << snapshot::describe(missing)
                    << '\n';
            err << "talvero: nothing is exported (talvero check tells more)\n";
            return kFailed;
        }
        if (options.feeds) {
            for (const std::string& name : writeFeedFolder(*source, selection, options)) {
                err << "talvero: " << (*options.feeds / name).string()
                    << " is not a regular file of this account; it was left alone\n";
                // An entry left alone gives the same status as an event left out, though the other
                // feeds were written.
                leftOut = true;
            }
        } else {
            writeEvents(selection, options, out);
        }
    } catch (const snapshot::ReadError& e) {
        // Events already sent to `out` cannot be taken back, so after a failure here the stream
        // may hold a partial export; the status is what tells.
        err << "talvero: " << e.what() << '\n';
        return kFailed;
    } catch (const platform::Failure& f) {
        err << "talvero: the feeds could not be written: " << f.what() << '\n';
        return kFailed;
    }
    return leftOut ? kEventsLeftOut : kExported;
}

}  // namespace exporter
