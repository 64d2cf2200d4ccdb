#pragma once
// The room board: static web pages beside the feeds, for everybody in the
// office who wants to see which rooms are free. index.html holds a grid of
// the rooms by the half hours of each day, today first; room-<number>.html
// holds one room's days side by side, with a link to its calendar feed.
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "export/Export.h"
#include "export/Selection.h"
#include "store/Records.h"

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

// The board of the catalogue `rooms` for the days `options` asks for, from
// the data files in `dataDir`.
Board boardOf(const std::vector<RoomDescriptionRecord>& rooms, const Options& options,
              const std::filesystem::path& dataDir);

// Writes the pages of the board's days with `entries` (those of other days
// are left out) into `dir`, each as the feeds are written. The page of a
// room that is gone says so. Throws platform::Failure.
void writeBoard(const Board& board, const std::vector<Entry>& entries, const std::filesystem::path& dir);

}  // namespace exporter
