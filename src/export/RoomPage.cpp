// room-<number>.html: the board's days of one room side by side, the half
// hours in rows, and the address of the room's calendar feed.
#include <vector>

#include "export/BoardDates.h"
#include "export/BoardPages.h"
#include "export/Feeds.h"
#include "export/Html.h"
#include "export/PageWriter.h"
#include "snapshot/EventSlots.h"

namespace exporter {

namespace {

// Gives plain, unescaped text; write escapes it. Size "12" with properties "Phone" and "Screen"
// gives "Seats 12. Phone, Screen.", and a room with neither gives an empty string, for which write
// leaves the paragraph out.
std::string description(const BoardRoom& room) {
    std::string out = room.size.empty() ? "" : "Seats " + room.size + ".";
    std::string properties;
    for (const std::string& p : room.properties) properties += (properties.empty() ? "" : ", ") + p;
    if (!properties.empty()) out += (out.empty() ? "" : " ") + properties + ".";
    return out;
}

// The end slot is exclusive, so a stretch from 18 to 21 spans 3 rows. The caller must write no
// cell for that day in the rows the span covers.
void writeBookedCell(FileOutput& out, const Booked& booked) {
    const std::string notes = notesOf(booked);
    out << "<td class=\"b\" rowspan=\"" << std::to_string(booked.end - booked.first) << "\"";
    if (!notes.empty()) out << " title=\"" << escapeHtml(notes) << "\"";
    out << "><span class=\"sr\">Booked </span>" << escapeHtml(whoOf(booked)) << "<span class=\"n\">" << spanOf(booked)
        << "</span>";
    if (!notes.empty()) out << "<span class=\"n\">" << escapeHtml(notes) << "</span>";
    out << "</td>";
}

}  // namespace

std::string roomPageName(const std::string& number) { return "room-" + feedName(number) + ".html"; }

// Builds once the text that is the same for every room. The board must have at least one day,
// since the caption names the first and the last.
RoomPages::RoomPages(const Board& board, const DayGrid& grid)
    : board_(board), grid_(grid), foot_(pageFoot(board.changed)) {
    // Starts in the middle of the caption: writeWeek writes the room number before it, and this
    // closes the element.
    weekSpan_ = ", " + spelledDay(board.days.front()) + " to " + spelledDay(board.days.back()) + "</caption>\n";
    headings_ = "<thead><tr><th scope=\"col\">Time</th>";
    for (const std::string& day : board.days) headings_ += "<th scope=\"col\">" + spelledDay(day) + "</th>";
    headings_ += "</tr></thead>\n";
    for (int slot = kBoardFirstSlot; slot < kBoardEndSlot; ++slot) {
        rowHeads_.push_back("<tr><th scope=\"row\">" + snapshot::clockAt(slot) + "</th>");
        freeWeek_ += rowHeads_.back();
        for (std::size_t d = 0; d < board.days.size(); ++d) freeWeek_ += kFreeCell;
        freeWeek_ += "</tr>\n";
    }
}

void RoomPages::write(FileOutput& out, std::size_t room) const {
    const BoardRoom& r = board_.rooms[room];
    beginPage(out, "Room " + r.number);
    out << "<header>\n<h1>Room " << escapeHtml(r.number) << "</h1>\n";
    const std::string about = description(r);
    if (!about.empty()) out << "<p>" << escapeHtml(about) << "</p>\n";
    out << "<nav><a href=\"index.html\">All rooms</a><a href=\"room-" << feedName(r.number)
        << ".ics\">Subscribe to this room's calendar</a></nav>\n</header>\n<main>\n";
    writeWeek(out, room);
    out << "</main>\n";
    endPage(out, foot_);
}

// HTML wants the table by rows while the stretches lie by day, so each day keeps its own place in
// the list. This needs them sorted by day and then by first slot.
void RoomPages::writeWeek(FileOutput& out, std::size_t room) const {
    const std::span<const Booked> booked = grid_.of(room);
    const std::size_t days = board_.days.size();
    out << "<table class=\"week\">\n<caption>Room " << escapeHtml(board_.rooms[room].number) << weekSpan_ << headings_
        << "<tbody>\n";
    if (booked.empty()) {
        out << freeWeek_ << "</tbody>\n</table>\n";
        return;
    }
    // Per day: the stretch to draw next, and the slot up to which a cell
    // drawn in an earlier row reaches.
    std::vector<std::span<const Booked>::iterator> next(days, booked.begin());
    std::vector<int> coveredUntil(days, kBoardFirstSlot);
    // With stretches on days 0, 0 and 2, the places for days 0, 1 and 2 become 0, 2 and 2. Day 1
    // then rests on a stretch of day 2, which the day test below turns away.
    for (std::size_t d = 0; d < days; ++d) {
        while (next[d] != booked.end() && next[d]->day < static_cast<int>(d)) ++next[d];
    }
    for (int slot = kBoardFirstSlot; slot < kBoardEndSlot; ++slot) {
        out << rowHeads_[static_cast<std::size_t>(slot - kBoardFirstSlot)];
        for (std::size_t d = 0; d < days; ++d) {
            // The rowspan already fills this place; another cell would push the later days to the
            // right. A stretch from 18 to 21 leaves out rows 19 and 20.
            if (slot < coveredUntil[d]) continue;
            auto& it = next[d];
            // Only an exact first slot matches, so a stretch must begin on a row of the board, or
            // the day's place would never move past it.
            if (it != booked.end() && it->day == static_cast<int>(d) && it->first == slot) {
                writeBookedCell(out, *it);
                coveredUntil[d] = it->end;
                ++it;
            } else {
                out << kFreeCell;
            }
        }
        out << "</tr>\n";
    }
    out << "</tbody>\n</table>\n";
}

void writeGoneRoomPage(FileOutput& out) {
    beginPage(out, "Room no longer in the catalogue");
    out << "<main>\n<h1>This room is no longer in the catalogue.</h1>\n"
           "<p><a href=\"index.html\">All rooms</a></p>\n</main>\n";
    endPage(out, pageFoot(std::nullopt));
}

}  // namespace exporter
