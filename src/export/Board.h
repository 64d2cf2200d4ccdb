#pragma once
// The room board: static web pages beside the feeds, for everybody in the
// office who wants to see which rooms are free. index.html holds a grid of
// the rooms by the half hours of each day, today first; room-<number>.html
// holds one room's days side by side, with a link to its calendar feed.
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "export/Export.h"
#include "export/FolderWriter.h"
#include "export/Selection.h"
#include "snapshot/Source.h"

namespace exporter {

// A room of the catalogue; texts in UTF-8 without their padding blanks.
struct BoardRoom {
    std::string number;
    std::string size;
    std::vector<std::string> properties;
};

struct Board {
    std::vector<BoardRoom> rooms;        // in the catalogue's order, each number once
    std::vector<std::string> days;       // YYYYMMDD, today first
    std::optional<std::time_t> changed;  // when the data files last changed
};

// The board of the catalogue in `source` for the days `options` asks for.
// Throws snapshot::ReadError.
Board boardOf(const snapshot::Source& source, const Options& options);

// The events of the selection on the board's days.
std::vector<Entry> entriesOf(const Board& board, const Selection& selection);

// Writes the pages of the board's days with `entries` (those of other days
// are left out) into `folder`, each as the feeds are written. The page of a
// room that is gone says so. Throws platform::Failure.
void writeBoard(const Board& board, const std::vector<Entry>& entries, FolderWriter& folder);

}  // namespace exporter
