#include "store/Channels.h"

#include <array>
#include <memory>

#include "platform/ErrorCodes.h"
#include "platform/FileSystem.h"
#include "store/Context.h"
#include "store/DataFiles.h"
#include "store/Errors.h"
#include "store/RecordIndex.h"
#include "store/Transaction.h"

namespace {

bool validChannel(int channel) { return channel >= 1 && channel <= 10; }

}  // namespace

namespace {

OpenChannels::Slot& slot(Context& ctx, int channel) {
    if (!ctx.store.channels) ctx.store.channels = std::make_shared<OpenChannels>();
    return ctx.store.channels->slots.at(static_cast<std::size_t>(channel));
}

// The open slot of a channel; an unopened channel is a bad file number.
OpenChannels::Slot& openSlot(Context& ctx, int channel) {
    OpenChannels::Slot& s = slot(ctx, channel);
    if (!s.open())
        platform::fail(platform::Problem::UnopenedChannel, "channel " + std::to_string(channel) + " not open");
    return s;
}

platform::RecordFile& recordChannel(Context& ctx, int channel) {
    OpenChannels::Slot& s = openSlot(ctx, channel);
    if (!s.records) platform::fail(platform::kBadFileMode, "channel " + std::to_string(channel) + " not random access");
    return *s.records;
}

template <typename Record>
bool readRecord(Context& ctx, int channel, std::int16_t recordNo, Record& buffer) {
    ctx.store.IoDirection = Direction::Read;
    // The statement captures one reference, which the error handler keeps
    // without an allocation: scans make this call once a record.
    struct Read {
        Context& ctx;
        int channel;
        std::int16_t recordNo;
        Record& buffer;
    } const read{ctx, channel, recordNo, buffer};
    return errHandler(ctx, [&read] {
        platform::RecordFile& file = recordChannel(read.ctx, read.channel);
        std::string& bytes = read.ctx.store.channels->recordBytes;
        const bool inFile = file.read(read.recordNo, bytes);
        slot(read.ctx, read.channel).pastEnd = !inFile;
        read.buffer = Record::decode(bytes);
    });
}

template <typename Record>
void writeRecord(Context& ctx, int channel, std::int16_t recordNo, const Record& buffer) {
    ctx.store.IoDirection = Direction::Write;
    noteWritten(ctx);
    if (errHandler(ctx, [&] { recordChannel(ctx, channel).write(recordNo, buffer.encode()); }) &&
        slot(ctx, channel).dataFile)
        noteRecordWritten(ctx, channel, recordNo);
}

}  // namespace

void openFileAs(Context& ctx, int channel, const std::string& name, bool keepOthers) {
    if (!keepOthers) closeAll(ctx);
    if (!validChannel(channel)) return;
    slot(ctx, channel);  // the channels, made on first use
    ctx.store.channels->close(static_cast<std::size_t>(channel));
    // An open that fails is worded as a read or a write by its channel.
    ctx.store.IoDirection = channel % 2 == 1 ? Direction::Read : Direction::Write;
    errHandler(ctx, [&] {
        const DataFile& file = dataFileOfChannel(channel);
        const bool writing = channel % 2 == 0;
        platform::FileSystem& files = ctx.sys.files;
        OpenChannels::Slot fresh;
        if (file.records()) {
            std::unique_ptr<platform::RecordFile>& closed =
                ctx.store.channels->closed.at(static_cast<std::size_t>(channel));
            if (closed && closed->dosName() == name && files.reopen(*closed, writing))
                fresh.records = std::move(closed);
            else
                fresh.records = files.openRecords(name, file.recordLength, writing);
            fresh.dataFile = name == file.name;
        } else if (writing) {
            fresh.output = files.openOutput(name);
        } else {
            fresh.input = files.openInput(name);
        }
        slot(ctx, channel) = std::move(fresh);
    });
}

void openFile(Context& ctx, int channel) {
    if (!validChannel(channel)) {
        closeAll(ctx);
        return;
    }
    openFileAs(ctx, channel, dataFileOfChannel(channel).name, false);
}

bool readBooking(Context& ctx, std::int16_t recordNo) {
    return readRecord(ctx, kBookingIn, recordNo, ctx.store.booking);
}
bool readEvent(Context& ctx, std::int16_t recordNo) { return readRecord(ctx, kEventIn, recordNo, ctx.store.event); }
bool readSchedule(Context& ctx, std::int16_t recordNo) {
    return readRecord(ctx, kScheduleIn, recordNo, ctx.store.schedule);
}
bool readRoom(Context& ctx, std::int16_t recordNo) { return readRecord(ctx, kRoomIn, recordNo, ctx.store.room); }

void writeBooking(Context& ctx, std::int16_t recordNo) { writeRecord(ctx, kBookingOut, recordNo, ctx.store.booking); }
void writeEvent(Context& ctx, std::int16_t recordNo) { writeRecord(ctx, kEventOut, recordNo, ctx.store.event); }
void writeSchedule(Context& ctx, std::int16_t recordNo) {
    writeRecord(ctx, kScheduleOut, recordNo, ctx.store.schedule);
}
void writeRoom(Context& ctx, std::int16_t recordNo) { writeRecord(ctx, kRoomOut, recordNo, ctx.store.room); }

void readProperty(Context& ctx, std::string& name) {
    ctx.store.IoDirection = Direction::Read;
    errHandler(ctx, [&] {
        OpenChannels::Slot& s = openSlot(ctx, kPropertyIn);
        if (!s.input) platform::fail(platform::kBadFileMode, "channel 9 not for input");
        name = s.input->readItem();
    });
}

void writeProperty(Context& ctx, const std::string& name) {
    ctx.store.IoDirection = Direction::Write;
    noteWritten(ctx);
    errHandler(ctx, [&] {
        OpenChannels::Slot& s = openSlot(ctx, kPropertyOut);
        if (!s.output) platform::fail(platform::kBadFileMode, "channel 10 not for output");
        s.output->write(quotedLine(name));
    });
}

bool endOfFile(Context& ctx, int channel) {
    // A skipped test counts as the end, so no scan loops on.
    struct Test {
        Context& ctx;
        int channel;
        bool atEnd = true;
    } test{ctx, channel};
    // One reference captured, as in readRecord: a scan tests once a record.
    errHandler(ctx, [&test] {
        if (!validChannel(test.channel))
            platform::fail(platform::Problem::UnopenedChannel, "channel " + std::to_string(test.channel));
        OpenChannels::Slot& s = openSlot(test.ctx, test.channel);
        if (s.records)
            test.atEnd = s.pastEnd;
        else if (s.input)
            test.atEnd = s.input->atEnd();
        else
            platform::fail(platform::kBadFileMode, "end-of-file test on an output channel");
    });
    return test.atEnd;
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
RecordFileProcs procsOf(std::int16_t ioCode, bool (*read)(Context&, std::int16_t),
                        void (*write)(Context&, std::int16_t)) {
    return {ioCode, read, write, [](const Context& a) { return (a.store.*buffer).isFree(); },
            [](Context& a) { a.store.*buffer = Record{}; }};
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

void readRecordAt(Context& ctx, int readChannel, std::int16_t recordNo) {
    const RecordFileProcs file = recordFileProcs(readChannel);
    ctx.store.IoOperationCode = file.ioCode;
    openFile(ctx, readChannel);
    ctx.store.RecordNo = recordNo;
    file.read(ctx, ctx.store.RecordNo);
}

void writeRecordAt(Context& ctx, int writeChannel, std::int16_t recordNo) {
    const RecordFileProcs file = recordFileProcs(writeChannel);
    ctx.store.IoOperationCode = file.ioCode;
    openFile(ctx, writeChannel);
    ctx.store.RecordNo = recordNo;
    file.write(ctx, ctx.store.RecordNo);
}
