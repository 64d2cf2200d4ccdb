#pragma once
// The pages of the board.
#include <cstddef>
#include <string>

#include "export/Board.h"
#include "export/DayGrid.h"
#include "export/FolderWriter.h"

namespace exporter {

// index.html: each day a table of the rooms by the half hours.
void writeDayBoard(FileOutput& out, const Board& board, const DayGrid& grid);

// The page of room `room`: its days side by side, a link to its feed.
void writeRoomPage(FileOutput& out, const Board& board, const DayGrid& grid, std::size_t room);

// What the page of a room that is gone says.
void writeGoneRoomPage(FileOutput& out);

// "room-<number>.html", named as the room's feed is.
std::string roomPageName(const std::string& number);

}  // namespace exporter
