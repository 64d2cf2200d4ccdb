#include "rooms/RoomFiles.h"

#include "App.h"
#include "store/Channels.h"

std::vector<std::string> readPropertyFile(App& app) {
    std::vector<std::string> names;
    app.store.IoOperationCode = kIoProperty;
    openFile(app, kPropertyIn);
    while (!endOfFile(app, kPropertyIn)) {
        app.store.IoOperationCode = kIoProperty;
        std::string name;
        readProperty(app, name);
        names.push_back(name);
    }
    return names;
}

int scanRooms(App& app, const std::function<bool(std::int16_t)>& visit) {
    app.store.IoOperationCode = kIoRoom;
    openFile(app, kRoomIn);
    int count = 0;
    for (int r = 1; r <= kMaxRecordNo; ++r) {
        app.store.IoOperationCode = kIoRoom;
        app.store.RecordNo = static_cast<std::int16_t>(r);
        readRoom(app, app.store.RecordNo);
        if (endOfFile(app, kRoomIn)) break;
        count = r;
        if (!visit(static_cast<std::int16_t>(r))) break;
    }
    return count;
}

RoomLookup lookUpRoom(App& app, const std::string& roomNo) {
    RoomLookup result;
    result.count = scanRooms(app, [&](std::int16_t r) {
        const auto& room = app.store.room;
        if (room.RoomNo.str() == roomNo) {
            result.found = r;
            return false;
        }
        if (result.firstFree == 0 && room.RoomNo.isBlank()) result.firstFree = r;
        return true;
    });
    return result;
}

bool roomBooked(App& app, const std::string& roomNo, std::string& bookedDate) {
    app.store.IoOperationCode = kIoSchedule;
    openFile(app, kScheduleIn);
    for (int r = 1; r <= kMaxRecordNo; ++r) {
        app.store.IoOperationCode = kIoSchedule;
        app.store.RecordNo = static_cast<std::int16_t>(r);
        readSchedule(app, app.store.RecordNo);
        if (endOfFile(app, kScheduleIn)) break;
        if (app.store.schedule.RoomNo.str() == roomNo) {
            bookedDate = app.store.schedule.SchedDate.str();
            return true;
        }
    }
    return false;
}

std::string upperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}
