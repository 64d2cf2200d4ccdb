#include "export/Board.h"

#include <algorithm>
#include <set>

#include "export/BoardDates.h"
#include "export/BoardPages.h"
#include "export/DayGrid.h"
#include "export/FolderWriter.h"
#include "platform/Clock.h"
#include "platform/Cp437.h"
#include "platform/FileSystem.h"
#include "platform/SafeOpen.h"
#include "platform/Services.h"
#include "snapshot/Snapshot.h"
#include "snapshot/Trim.h"
#include "store/Numbers.h"

namespace exporter {

namespace {

std::string text(std::string_view field) { return platform::cp437ToUtf8(snapshot::trimmed(field)); }

// In the order of the room catalogue: by the number's value, rooms of one
// value in file order; a number stored twice counts once.
std::vector<BoardRoom> catalogueRooms(const std::vector<RoomDescriptionRecord>& records) {
    std::vector<const RoomDescriptionRecord*> inUse;
    for (const RoomDescriptionRecord& r : records) {
        if (!r.isFree()) inUse.push_back(&r);
    }
    std::stable_sort(inUse.begin(), inUse.end(), [](const RoomDescriptionRecord* a, const RoomDescriptionRecord* b) {
        return numericValue(a->RoomNo.str()) < numericValue(b->RoomNo.str());
    });
    std::vector<BoardRoom> rooms;
    std::set<std::string> seen;
    for (const RoomDescriptionRecord* r : inUse) {
        BoardRoom room{text(r->RoomNo.str()), text(r->RoomSize.str()), {}};
        if (!seen.insert(room.number).second) continue;
        for (int i = 1; i <= 5; ++i) {
            std::string property = text(r->property(i).str());
            if (!property.empty()) room.properties.push_back(std::move(property));
        }
        rooms.push_back(std::move(room));
    }
    return rooms;
}

std::string today() {
    const std::string date = platform::SystemClock().systemDate();  // mm-dd-yyyy
    return date.substr(6, 4) + date.substr(0, 2) + date.substr(3, 2);
}

// The latest change of the five data files: the same data gives the same
// pages, whenever they are made.
std::optional<std::time_t> lastChange(const std::filesystem::path& dataDir) {
    platform::Faults noFaults;
    const platform::FileSystem files(dataDir, noFaults);
    std::optional<std::time_t> latest;
    for (snapshot::DataFile f : {snapshot::DataFile::Booking, snapshot::DataFile::Event, snapshot::DataFile::Schedule,
                                 snapshot::DataFile::Room, snapshot::DataFile::Property}) {
        try {
            if (const auto st = platform::lookAt(files.resolve(snapshot::fileName(f))))
                latest = std::max(latest.value_or(st->st_mtime), st->st_mtime);
        } catch (const platform::Failure&) {
            // Not one to read: the files read tell no time of it either.
        }
    }
    return latest;
}

constexpr int kWeek = 7;

bool isRoomPage(const std::string& name) { return name.starts_with("room-") && name.ends_with(".html"); }

}  // namespace

Board boardOf(const std::vector<RoomDescriptionRecord>& rooms, const Options& options,
              const std::filesystem::path& dataDir) {
    return {catalogueRooms(rooms), daysFrom(options.today.value_or(today()), options.days.value_or(kWeek)),
            lastChange(dataDir)};
}

void writeBoard(const Board& board, const std::vector<Entry>& entries, const std::filesystem::path& dir) {
    const DayGrid grid(board, entries);
    FolderWriter folder(dir);
    folder.write("index.html", [&](FileOutput& out) { writeDayBoard(out, board, grid); });
    const RoomPages rooms(board, grid);
    for (std::size_t r = 0; r < board.rooms.size(); ++r)
        folder.write(roomPageName(board.rooms[r].number), [&](FileOutput& out) { rooms.write(out, r); });
    for (const std::string& name : folder.others(isRoomPage)) folder.write(name, writeGoneRoomPage);
    folder.finish();
}

}  // namespace exporter
