// The room board of a week over full files: written into an empty folder,
// refreshed when nothing changed (what the timer does most of the time),
// and when one booking did. The data are read and the events selected
// before the clock starts, as export --feeds has them for the feeds when it
// comes to the board; the board's own events are picked out of them then.
#include <memory>
#include <sstream>

#include "Actions.h"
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
// and the time of the data files.
void changeOneBooking(BoardInput& in) {
    for (exporter::Entry& e : in.entries) {
        if (e.date != in.board.days.front()) continue;
        e.lastName += "X";
        break;
    }
    in.board.changed = in.board.changed.value_or(0) + 60;
}

long bookedCells(const fs::path& index) {
    const std::string html = readBytes(index);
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
        const long cells = bookedCells((*input)->folder / "index.html");
        return cells == (*input)->bookedInWeek
                   ? std::string()
                   : std::to_string(cells) + " booked cells for " + std::to_string((*input)->bookedInWeek) + " events";
    };
    auto fresh = [input](Run& run) {
        *input = boardInput(run);
        fs::remove_all((*input)->folder);
        fs::create_directories((*input)->folder);
    };
    std::vector<Action> out;
    out.push_back({"the board of a week, into an empty folder", data, false, fresh, write, check});
    out.push_back({"the board of a week, refreshed unchanged", data, false,
                   [fresh, write](Run& run) {
                       fresh(run);
                       write(run);
                   },
                   write, check});
    out.push_back({"the board of a week, one booking changed", data, false,
                   [input, fresh, write](Run& run) {
                       fresh(run);
                       write(run);
                       changeOneBooking(**input);
                   },
                   write, check});
    // As the timer runs it, over a week at full size.
    for (Action& a : out) a.goal = {1000, "quiet"};
    return out;
}

}  // namespace bench
