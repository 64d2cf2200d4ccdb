// The room board of a week over full files: written into an empty folder,
// refreshed when nothing changed (what the timer does most of the time),
// and when one booking did. The data are read and the events selected
// before the clock starts, as export --feeds has them for the feeds when it
// comes to the board; the board's own events are picked out of them then.
// Beside them, the floor under the first: the same files made with the
// system calls alone.
#include <memory>
#include <sstream>

#include "Actions.h"
#include "Measure.h"
#include "export/Board.h"
#include "export/FolderWriter.h"
#include "export/Selection.h"
#include "snapshot/Source.h"
#include "support/TestMachine.h"

namespace bench {

namespace fs = std::filesystem;

namespace {

struct BoardInput {
    exporter::Board board;
    std::vector<exporter::Entry> entries;
    fs::path folder;
    long bookedInWeek = 0;  // entries of the board's days
    std::string changedTo;  // the person a booking was changed to, if one was
};

std::shared_ptr<BoardInput> boardInput(Run& run) {
    auto in = std::make_shared<BoardInput>();
    const snapshot::Source source = snapshot::Source::ofDirectory(run.stage.work);
    const exporter::Selection selection(source, {}, [](int, const std::string&) {});
    const std::string& t = run.marks().today;  // mm-dd-yyyy
    exporter::Options options;
    options.today = t.substr(6, 4) + t.substr(0, 2) + t.substr(3, 2);
    in->board = exporter::boardOf(source, options);
    in->entries = exporter::entriesOf(in->board, selection);
    for (std::size_t i = 0; i < selection.size(); ++i) {
        if (selection.date(i) >= in->board.days.front() && selection.date(i) <= in->board.days.back())
            ++in->bookedInWeek;
    }
    in->folder = run.stage.scratch / "board";
    return in;
}

// What a clerk's booking between two refreshes changes: one event's person
// (the board's first event: its room's page and the board change) and the
// time of the data files.
void changeOneBooking(BoardInput& in) {
    in.changedTo = "CHANGEDPERSON";
    // Without an event, the check finds the change missing.
    if (!in.entries.empty()) in.entries.front().lastName = in.changedTo;
    in.board.changed = in.board.changed.value_or(0) + 60;
}

FileLengths lengthsOf(const fs::path& folder) {
    FileLengths files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        files.emplace_back(entry.path().filename().string(), entry.file_size());
    return files;
}

long bookedCells(const std::string& html) {
    long count = 0;
    for (std::size_t at = html.find("<td class=\"b\""); at != std::string::npos;
         at = html.find("<td class=\"b\"", at + 1))
        ++count;
    return count;
}

}  // namespace

std::vector<Action> boardActions() {
    auto input = std::make_shared<std::shared_ptr<BoardInput>>();
    auto data = [](const Landmarks& m) { return grouped(m.records) + " rooms x 7 days"; };
    auto write = [input](Run&) {
        exporter::FolderWriter folder((*input)->folder);
        exporter::writeBoard((*input)->board, (*input)->entries, folder);
        folder.finish();
    };
    auto check = [input](Run&) {
        const BoardInput& in = **input;
        const std::string index = readBytes(in.folder / "index.html");
        const long cells = bookedCells(index);
        if (cells != in.bookedInWeek)
            return std::to_string(cells) + " booked cells for " + std::to_string(in.bookedInWeek) + " events";
        if (!in.changedTo.empty() && index.find(">" + in.changedTo) == std::string::npos)
            return std::string("the changed booking is not on the board");
        return std::string();
    };
    auto empty = [input](Run&) {
        fs::remove_all((*input)->folder);
        fs::create_directories((*input)->folder);
    };
    auto fresh = [input, empty](Run& run) {
        *input = boardInput(run);
        empty(run);
    };
    // As the timer runs it, over a week at full size.
    const Goal timer{1000, "quiet"};
    std::vector<Action> out;
    out.push_back({"the board of a week, into an empty folder", data, false, fresh, write, check, timer});
    // The board's own files, as the last write left them; a yardstick, with
    // no goal of its own.
    auto files = std::make_shared<FileLengths>();
    out.push_back({"bare calls making the board's files", data, false,
                   [input, fresh, write, empty, files](Run& run) {
                       fresh(run);
                       write(run);
                       *files = lengthsOf((*input)->folder);
                       empty(run);
                   },
                   [input, files](Run&) { bareFolderWrite((*input)->folder, *files); },
                   [input, files](Run&) {
                       return lengthsOf((*input)->folder).size() == files->size() ? std::string()
                                                                                  : std::string("files missing");
                   }});
    out.push_back({"the board of a week, refreshed unchanged", data, false,
                   [fresh, write](Run& run) {
                       fresh(run);
                       write(run);
                   },
                   write, check, timer});
    out.push_back({"the board of a week, one booking changed", data, false,
                   [input, fresh, write](Run& run) {
                       fresh(run);
                       write(run);
                       changeOneBooking(**input);
                   },
                   write, check, timer});
    return out;
}

}  // namespace bench
