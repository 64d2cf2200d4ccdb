#include "export/Board.h"

#include <algorithm>
#include <set>

#include "export/BoardDates.h"
#include "export/BoardPages.h"
#include "export/DayGrid.h"
#include "platform/Clock.h"
#include "platform/Cp437.h"
#include "snapshot/Trim.h"
#include "store/Numbers.h"
#include "store/Records.h"

namespace exporter {

namespace {

std::string text(std::string_view field) { return platform::cp437ToUtf8(snapshot::trimmed(field)); }

// In the order of the room catalogue: by the number's value, rooms of one
// value in file order; a number stored twice counts once.
std::vector<BoardRoom> catalogueRooms(const snapshot::Source& source) {
    struct Numbered {
        double value;
        BoardRoom room;
    };
    std::vector<Numbered> inUse;
    source.forEachRecord(snapshot::DataFile::Room, [&](int, std::string_view bytes) {
        const RoomDescriptionRecord r = RoomDescriptionRecord::decode(std::string(bytes));
        if (r.isFree()) return;
        BoardRoom room{text(r.RoomNo.view()), text(r.RoomSize.view()), {}};
        for (int i = 1; i <= 5; ++i) {
            std::string property = text(r.property(i).view());
            if (!property.empty()) room.properties.push_back(std::move(property));
        }
        inUse.push_back({numericValue(r.RoomNo.view()), std::move(room)});
    });
    std::stable_sort(inUse.begin(), inUse.end(),
                     [](const Numbered& a, const Numbered& b) { return a.value < b.value; });
    std::vector<BoardRoom> rooms;
    std::set<std::string> seen;
    for (Numbered& n : inUse) {
        if (seen.insert(n.room.number).second) rooms.push_back(std::move(n.room));
    }
    return rooms;
}

std::string today() {
    const std::string date = platform::SystemClock().systemDate();  // mm-dd-yyyy
    return date.substr(6, 4) + date.substr(0, 2) + date.substr(3, 2);
}

constexpr int kWeek = 7;

bool isRoomPage(const std::string& name) { return name.starts_with("room-") && name.ends_with(".html"); }

}  // namespace

Board boardOf(const snapshot::Source& source, const Options& options) {
    // The time of the data files, not of the run: the same data give the
    // same pages, whenever they are made.
    return {catalogueRooms(source), daysFrom(options.today.value_or(today()), options.days.value_or(kWeek)),
            source.lastChange()};
}

std::vector<Entry> entriesOf(const Board& board, const Selection& selection) {
    // The selection is in the order of dates: its first of the board's days
    // is found by halving.
    std::size_t first = 0;
    for (std::size_t end = selection.size(); first < end;) {
        const std::size_t mid = first + (end - first) / 2;
        if (selection.date(mid) < board.days.front()) {
            first = mid + 1;
        } else {
            end = mid;
        }
    }
    std::vector<Entry> entries;
    for (std::size_t i = first; i < selection.size() && selection.date(i) <= board.days.back(); ++i)
        entries.push_back(selection.entry(i));
    return entries;
}

void writeBoard(const Board& board, const std::vector<Entry>& entries, FolderWriter& folder) {
    const DayGrid grid(board, entries);
    folder.write("index.html", [&](FileOutput& out) { writeDayBoard(out, board, grid); });
    const RoomPages rooms(board, grid);
    for (std::size_t r = 0; r < board.rooms.size(); ++r)
        folder.write(roomPageName(board.rooms[r].number), [&](FileOutput& out) { rooms.write(out, r); });
    for (const std::string& name : folder.others(isRoomPage)) folder.write(name, writeGoneRoomPage);
}

}  // namespace exporter
