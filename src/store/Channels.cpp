/*
 * Carries record and property-line I/O over numbered channels whose slots live in
 * `ctx.store.channels`. Opening a channel fills its slot; later reads, writes and end tests find
 * the slot by number and check that it was opened in a fitting mode. The file work runs as
 * statements handed to `errHandler`, and the direction, file code and record number stored in
 * `ctx.store` beforehand describe the operation if it fails. Successful record writes to a real
 * data file are also passed on to the record index.
 */
#include "store/Channels.h"

#include <array>
#include <memory>
#include <tuple>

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

// Slots are indexed by the channel number itself, and `at` throws on a number out of range, so
// callers check numbers from outside first.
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

// Call this only within an `errHandler` statement: both an unopened channel and one opened for
// property text fail here.
platform::RecordFile& recordChannel(Context& ctx, int channel) {
    OpenChannels::Slot& s = openSlot(ctx, channel);
    if (!s.records) platform::fail(platform::kBadFileMode, "channel " + std::to_string(channel) + " not random access");
    return *s.records;
}

}  // namespace

void openFileAs(Context& ctx, int channel, const std::string& name, bool keepOthers) {
    if (!keepOthers) closeAll(ctx);
    if (!validChannel(channel)) return;
    slot(ctx, channel);  // the channels, made on first use
    // Closed before the attempt, so an open that fails leaves the channel unopened rather than on
    // its former file.
    ctx.store.channels->close(static_cast<std::size_t>(channel));
    // An open that fails is worded as a read or a write by its channel.
    ctx.store.ioDirection = channel % 2 == 1 ? Direction::Read : Direction::Write;
    errHandler(ctx, [&] {
        const DataFile& file = dataFileOfChannel(channel);
        const bool writing = channel % 2 == 0;
        platform::FileSystem& files = ctx.sys.files;
        OpenChannels::Slot fresh;
        if (file.records()) {
            std::unique_ptr<platform::RecordFile>& closed =
                ctx.store.channels->closed.at(static_cast<std::size_t>(channel));
            // A record file kept from an earlier close is used again only under the same name and
            // if it reopens in this mode; otherwise a new one is opened.
            if (closed && closed->dosName() == name && files.reopen(*closed, writing))
                fresh.records = std::move(closed);
            else
                fresh.records = files.openRecords(name, file.recordLength, writing);
            // False for a safety copy or a drive copy: "EVENT.TMP" on channel 4 is written like
            // the data file, but its records must not reach the index.
            fresh.dataFile = name == file.name;
        } else if (writing) {
            fresh.output = files.openOutput(name);
        } else {
            fresh.input = files.openInput(name);
        }
        // Installed last, so a failure above never leaves a half-filled slot behind.
        slot(ctx, channel) = std::move(fresh);
    });
}

void openFile(Context& ctx, int channel) {
    // Checked here too, because the call below looks up the channel's data file before
    // `openFileAs` can refuse the number.
    if (!validChannel(channel)) {
        closeAll(ctx);
        return;
    }
    openFileAs(ctx, channel, dataFileOfChannel(channel).name, false);
}

template <typename Record>
std::optional<Record> tryReadRecord(Context& ctx, std::int16_t recordNo) {
    constexpr int channel = RecordChannels<Record>::kIn;
    ctx.store.ioDirection = Direction::Read;
    std::optional<Record> record;
    // The statement captures one reference, which the error handler keeps
    // without an allocation: scans make this call once a record.
    struct Read {
        Context& ctx;
        std::int16_t recordNo;
        std::optional<Record>& record;
    } const read{ctx, recordNo, record};
    errHandler(ctx, [&read] {
        platform::RecordFile& file = recordChannel(read.ctx, channel);
        // One buffer serves the reads of every record type, so its bytes last only until the next
        // read.
        std::string& bytes = read.ctx.store.channels->recordBytes;
        const bool inFile = file.read(read.recordNo, bytes);
        // Kept for `endOfFile`, which on a record channel tells about the last read: a scan reads
        // first, then tests.
        slot(read.ctx, channel).pastEnd = !inFile;
        read.record = Record::decode(bytes);
    });
    return record;
}

template <typename Record>
void writeRecord(Context& ctx, std::int16_t recordNo, const Record& record) {
    constexpr int channel = RecordChannels<Record>::kOut;
    ctx.store.ioDirection = Direction::Write;
    noteWritten(ctx);
    const bool written = errHandler(ctx, [&] { recordChannel(ctx, channel).write(recordNo, record.encode()); });
    if constexpr (indexed<Record>()) {
        // A write that was skipped leaves the index as it was, so it keeps matching the file.
        if (written && slot(ctx, channel).dataFile) noteRecordWritten(ctx, recordNo, record);
    }
}

// Opening closes every other channel, so this can't be used while a copy holds its source and
// target open.
template <typename Record>
Record readRecordAt(Context& ctx, std::int16_t recordNo) {
    ctx.store.ioOperationCode = RecordChannels<Record>::kIoCode;
    openFile(ctx, RecordChannels<Record>::kIn);
    ctx.store.recordNo = recordNo;
    return readRecord<Record>(ctx, ctx.store.recordNo);
}

template <typename Record>
void writeRecordAt(Context& ctx, std::int16_t recordNo, const Record& record) {
    // Set before the open, so that a failure to open is already put down to this file.
    ctx.store.ioOperationCode = RecordChannels<Record>::kIoCode;
    openFile(ctx, RecordChannels<Record>::kOut);
    ctx.store.recordNo = recordNo;
    writeRecord(ctx, ctx.store.recordNo, record);
}

// The procedures above for every record type: taking their addresses
// makes them here, once.
template <typename... Records>
struct RecordProcedures {
    static constexpr auto kAll = std::tuple{
        std::tuple{&tryReadRecord<Records>, &writeRecord<Records>, &readRecordAt<Records>, &writeRecordAt<Records>}...};
};
// The template bodies are visible only here, so a new record type must join this list or its
// callers elsewhere won't link.
template struct RecordProcedures<BookingRecord, EventRecord, RoomScheduleRecord, RoomDescriptionRecord>;

// When the read is skipped, `name` keeps what it held before.
void readProperty(Context& ctx, std::string& name) {
    ctx.store.ioDirection = Direction::Read;
    errHandler(ctx, [&] {
        OpenChannels::Slot& s = openSlot(ctx, kPropertyIn);
        if (!s.input) platform::fail(platform::kBadFileMode, "channel 9 not for input");
        name = s.input->readItem();
    });
}

void writeProperty(Context& ctx, const std::string& name) {
    ctx.store.ioDirection = Direction::Write;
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
    // "A:\EVENT.DAT" has a colon at index 1, so its first three characters are dropped and
    // "EVENT.DAT" gives the drive code. Names are compared exactly, and a safety copy's name
    // counts only without a drive.
    const bool onDrive = dosName.size() > 3 && dosName[1] == ':';
    const std::string file = onDrive ? dosName.substr(3) : dosName;
    for (const DataFile& data : kDataFiles) {
        if (file == data.name) return onDrive ? data.driveIoCode() : data.ioCode;
        if (!onDrive && file == data.copyName) return data.copyIoCode();
    }
    return 0;
}
