#include "store/Channels.h"

#include <array>
#include <memory>

#include "App.h"
#include "platform/ErrorCodes.h"
#include "platform/FileSystem.h"
#include "store/DataFiles.h"
#include "store/Errors.h"

namespace {

bool validChannel(int channel) { return channel >= 1 && channel <= 10; }

}  // namespace

namespace {

OpenChannels::Slot& slot(App& app, int channel) {
    if (!app.store.channels) app.store.channels = std::make_shared<OpenChannels>();
    return app.store.channels->slots.at(static_cast<std::size_t>(channel));
}

// The open slot of a channel; an unopened channel is a bad file number.
OpenChannels::Slot& openSlot(App& app, int channel) {
    OpenChannels::Slot& s = slot(app, channel);
    if (!s.open()) platform::fail(platform::Problem::UnopenedChannel, "channel " + std::to_string(channel) + " not open");
    return s;
}

platform::RecordFile& recordChannel(App& app, int channel) {
    OpenChannels::Slot& s = openSlot(app, channel);
    if (!s.records) platform::fail(platform::kBadFileMode, "channel " + std::to_string(channel) + " not random access");
    return *s.records;
}

template <typename Record>
void readRecord(App& app, int channel, std::int16_t recordNo, Record& buffer) {
    app.store.IoDirection = Direction::Read;
    errHandler(app, [&] {
        platform::RecordFile& file = recordChannel(app, channel);
        std::string bytes;
        bool inFile = file.read(recordNo, bytes);
        slot(app, channel).pastEnd = !inFile;
        buffer = Record::decode(bytes);
    });
}

template <typename Record>
void writeRecord(App& app, int channel, std::int16_t recordNo, const Record& buffer) {
    app.store.IoDirection = Direction::Write;
    errHandler(app, [&] { recordChannel(app, channel).write(recordNo, buffer.encode()); });
}

}  // namespace

void openFileAs(App& app, int channel, const std::string& name, bool keepOthers) {
    if (!keepOthers) closeAll(app);
    if (!validChannel(channel)) return;
    slot(app, channel).close();
    // An open that fails is worded as a read or a write by its channel.
    app.store.IoDirection = channel % 2 == 1 ? Direction::Read : Direction::Write;
    errHandler(app, [&] {
        const DataFile& file = dataFileOfChannel(channel);
        const bool writing = channel % 2 == 0;
        platform::FileSystem& files = app.sys.files;
        OpenChannels::Slot fresh;
        if (file.records()) {
            fresh.records = files.openRecords(name, file.recordLength, writing);
        } else if (writing) {
            fresh.output = files.openOutput(name);
        } else {
            fresh.input = files.openInput(name);
        }
        slot(app, channel) = std::move(fresh);
    });
}

void openFile(App& app, int channel) {
    if (!validChannel(channel)) {
        closeAll(app);
        return;
    }
    openFileAs(app, channel, dataFileOfChannel(channel).name, false);
}

void readBooking(App& app, std::int16_t recordNo) { readRecord(app, kBookingIn, recordNo, app.store.booking); }
void readEvent(App& app, std::int16_t recordNo) { readRecord(app, kEventIn, recordNo, app.store.event); }
void readSchedule(App& app, std::int16_t recordNo) { readRecord(app, kScheduleIn, recordNo, app.store.schedule); }
void readRoom(App& app, std::int16_t recordNo) { readRecord(app, kRoomIn, recordNo, app.store.room); }

void writeBooking(App& app, std::int16_t recordNo) { writeRecord(app, kBookingOut, recordNo, app.store.booking); }
void writeEvent(App& app, std::int16_t recordNo) { writeRecord(app, kEventOut, recordNo, app.store.event); }
void writeSchedule(App& app, std::int16_t recordNo) { writeRecord(app, kScheduleOut, recordNo, app.store.schedule); }
void writeRoom(App& app, std::int16_t recordNo) { writeRecord(app, kRoomOut, recordNo, app.store.room); }

void readProperty(App& app, std::string& name) {
    app.store.IoDirection = Direction::Read;
    errHandler(app, [&] {
        OpenChannels::Slot& s = openSlot(app, kPropertyIn);
        if (!s.input) platform::fail(platform::kBadFileMode, "channel 9 not for input");
        name = s.input->readItem();
    });
}

void writeProperty(App& app, const std::string& name) {
    app.store.IoDirection = Direction::Write;
    errHandler(app, [&] {
        OpenChannels::Slot& s = openSlot(app, kPropertyOut);
        if (!s.output) platform::fail(platform::kBadFileMode, "channel 10 not for output");
        s.output->write(quotedLine(name));
    });
}

bool endOfFile(App& app, int channel) {
    // A skipped test counts as the end, so no scan loops on.
    bool atEnd = true;
    errHandler(app, [&] {
        if (!validChannel(channel)) platform::fail(platform::Problem::UnopenedChannel, "channel " + std::to_string(channel));
        OpenChannels::Slot& s = openSlot(app, channel);
        if (s.records) atEnd = s.pastEnd;
        else if (s.input) atEnd = s.input->atEnd();
        else platform::fail(platform::kBadFileMode, "end-of-file test on an output channel");
    });
    return atEnd;
}


std::int16_t ioCodeOfFile(const std::string& dosName) {
    const bool onDrive = dosName.size() > 3 && dosName[1] == ':';
    const std::string file = onDrive ? dosName.substr(3) : dosName;
    for (const DataFile& data : kDataFiles) {
        if (file == data.name) return onDrive ? data.driveIoCode() : data.ioCode;
        if (!onDrive && file == data.copyName) return data.copyIoCode();
    }
    return 0;
}

namespace {

template <typename Record, Record StoreState::*buffer>
RecordFileProcs procsOf(std::int16_t ioCode, void (*read)(App&, std::int16_t), void (*write)(App&, std::int16_t)) {
    return {ioCode, read, write, [](const App& a) { return (a.store.*buffer).isFree(); },
            [](App& a) { a.store.*buffer = Record{}; }};
}

}  // namespace

RecordFileProcs recordFileProcs(int channel) {
    switch ((channel + 1) / 2) {
    case 1: return procsOf<BookingRecord, &StoreState::booking>(kIoBooking, readBooking, writeBooking);
    case 2: return procsOf<EventRecord, &StoreState::event>(kIoEvent, readEvent, writeEvent);
    case 3: return procsOf<RoomScheduleRecord, &StoreState::schedule>(kIoSchedule, readSchedule, writeSchedule);
    default: return procsOf<RoomDescriptionRecord, &StoreState::room>(kIoRoom, readRoom, writeRoom);
    }
}

void readRecordAt(App& app, int readChannel, std::int16_t recordNo) {
    const RecordFileProcs file = recordFileProcs(readChannel);
    app.store.IoOperationCode = file.ioCode;
    openFile(app, readChannel);
    app.store.RecordNo = recordNo;
    file.read(app, app.store.RecordNo);
}

void writeRecordAt(App& app, int writeChannel, std::int16_t recordNo) {
    const RecordFileProcs file = recordFileProcs(writeChannel);
    app.store.IoOperationCode = file.ioCode;
    openFile(app, writeChannel);
    app.store.RecordNo = recordNo;
    file.write(app, app.store.RecordNo);
}
