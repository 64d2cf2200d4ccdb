#pragma once
// The pages of the board.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "export/Board.h"
#include "export/DayGrid.h"
#include "export/FolderWriter.h"

namespace exporter {

// A half hour free, in either page's tables.
inline constexpr std::string_view kFreeCell = "<td></td>";

// index.html: each day a table of the rooms by the half hours.
void writeDayBoard(FileOutput& out, const Board& board, const DayGrid& grid);

// The pages of the rooms: each room's days side by side, a link to its
// feed. The headings they share are made once.
class RoomPages {
public:
    RoomPages(const Board& board, const DayGrid& grid);
    void write(FileOutput& out, std::size_t room) const;

private:
    void writeWeek(FileOutput& out, std::size_t room) const;

    const Board& board_;
    const DayGrid& grid_;
    std::string weekSpan_;               // the caption after the room's number
    std::string headings_;               // the days
    std::vector<std::string> rowHeads_;  // by slot from the first
    std::string freeWeek_;               // the rows of a room with no booking
    std::string foot_;
};

// What the page of a room that is gone says.
void writeGoneRoomPage(FileOutput& out);

// "room-<number>.html", named as the room's feed is.
std::string roomPageName(const std::string& number);

}  // namespace exporter
