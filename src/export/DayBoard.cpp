// index.html: a table per day, the rooms in rows, the half hours from 07:00
// to 24:00 in columns; a booking is one cell over its half hours.
#include <string>

#include "export/BoardDates.h"
#include "export/BoardPages.h"
#include "export/Html.h"
#include "export/PageWriter.h"
#include "snapshot/EventSlots.h"

namespace exporter {

namespace {

// Used for both the links at the top and the ids of the sections, which have to agree; "20270102"
// gives "d20270102".
std::string dayAnchor(const std::string& date) { return "d" + date; }

// A column's half hour, read out whole ("07:00", "07:30") and shown
// short to fit ("07", ":30").
void writeTimeHeadings(FileOutput& out) {
    out << "<thead><tr><th scope=\"col\">Room</th>";
    for (int slot = kBoardFirstSlot; slot < kBoardEndSlot; ++slot) {
        const std::string clock = snapshot::clockAt(slot);
        const std::string hour = clock.substr(0, 2);
        // Slots are half hours, so a clock time that does not end in ":00" ends in ":30".
        if (clock.ends_with(":00")) {
            out << "<th scope=\"col\">" << hour << "<span class=\"sr\">:00</span></th>";
        } else {
            out << "<th scope=\"col\"><span class=\"sr\">" << hour << "</span>:30</th>";
        }
    }
    out << "</tr></thead>\n";
}

// From 07:00 to 24:00 this is 34 columns.
constexpr int kBoardSlots = kBoardEndSlot - kBoardFirstSlot;

// The free cells of a whole day: a run of them is a piece of it.
std::string freeDay() {
    std::string cells;
    for (int slot = 0; slot < kBoardSlots; ++slot) cells += kFreeCell;
    return cells;
}

// Walks the row from left to right, alternating runs of free cells with bookings. It relies on
// `booked` being in order of day and then of first slot, without overlaps and within the board's
// hours; otherwise until - slot could turn negative. Counting columns from 0, a booking from 4 to
// 6 gives 4 free cells, one cell of colspan 2 and 28 free cells, 34 columns in all.
void writeRoomRow(FileOutput& out, const BoardRoom& room, std::span<const Booked> booked, int day,
                  std::string_view free) {
    out << "<tr><th scope=\"row\"><a href=\"" << roomPageName(room.number) << "\">" << escapeHtml(room.number)
        << "</a></th>";
    // Each row searches from the room's first booking again, so it does not depend on which day
    // was written before.
    auto next = booked.begin();
    while (next != booked.end() && next->day < day) ++next;
    for (int slot = kBoardFirstSlot; slot < kBoardEndSlot;) {
        // With no booking left on this day, the free run reaches the end of the row.
        const int until = next != booked.end() && next->day == day ? next->first : kBoardEndSlot;
        // Every free cell has the same 9 characters, so three free slots are the first 27 of
        // `free`. A booking that starts right at `slot` takes none.
        out << free.substr(0, static_cast<std::size_t>(until - slot) * kFreeCell.size());
        slot = until;
        // Also keeps `next` from being read once the bookings have run out.
        if (slot == kBoardEndSlot) break;
        const std::string notes = notesOf(*next);
        out << "<td class=\"b\" colspan=\"" << std::to_string(next->end - next->first) << "\"";
        if (!notes.empty()) out << " title=\"" << escapeHtml(notes) << "\"";
        out << "><span class=\"sr\">" << spanOf(*next) << " </span>" << escapeHtml(whoOf(*next)) << "</td>";
        // A booking that lasts to the end of the board ends the loop here, with no free cells
        // after it.
        slot = next->end;
        ++next;
    }
    out << "</tr>\n";
}

}  // namespace

void writeDayBoard(FileOutput& out, const Board& board, const DayGrid& grid) {
    beginPage(out, "Room board");
    out << "<header>\n<h1>Room board</h1>\n<nav aria-label=\"Days\">";
    for (const std::string& day : board.days)
        out << "<a href=\"#" << dayAnchor(day) << "\">" << spelledDay(day) << "</a>";
    out << "</nav>\n</header>\n<main>\n";
    // Built once and cut to length by every row of every day.
    const std::string free = freeDay();
    if (board.rooms.empty()) out << "<p>The catalogue holds no rooms.</p>\n";
    for (std::size_t d = 0; d < board.days.size() && !board.rooms.empty(); ++d) {
        out << "<section id=\"" << dayAnchor(board.days[d]) << "\">\n<table>\n<caption>" << spelledDay(board.days[d])
            << (d == 0 ? " (today)" : "") << "</caption>\n";
        writeTimeHeadings(out);
        out << "<tbody>\n";
        // The position of the day in board.days is the number each booking's `day` is compared
        // with, and `r` picks the room's bookings from the grid, so both have to follow the
        // board's order.
        for (std::size_t r = 0; r < board.rooms.size(); ++r)
            writeRoomRow(out, board.rooms[r], grid.of(r), static_cast<int>(d), free);
        out << "</tbody>\n</table>\n</section>\n";
    }
    out << "</main>\n";
    endPage(out, pageFoot(board.changed));
}

}  // namespace exporter
