#pragma once
// The ten file channels and the procedures that read and write one record
// or one property line. Every procedure goes through the error handler, so
// a failure is reported and retried, skipped or abandoned there.
#include <cstdint>
#include <optional>
#include <string>

#include "store/DataFiles.h"
#include "store/OpenFiles.h"
#include "store/Records.h"

struct Context;

// Channel numbers: odd reads, even writes, per file.
enum Channel : int {
    kBookingIn = 1,
    kBookingOut = 2,
    kEventIn = 3,
    kEventOut = 4,
    kScheduleIn = 5,
    kScheduleOut = 6,
    kRoomIn = 7,
    kRoomOut = 8,
    kPropertyIn = 9,
    kPropertyOut = 10,
};

// Closes every file, then opens the data file of the channel (1-10) in the
// current directory. Any other number only closes every file.
void openFile(Context& ctx, int channel);
// Closes every file, then opens `name` (a DOS name such as "EVENT.TMP" or
// "a:\EVENT.DAT") on the channel, in that channel's mode. Used by the
// copying procedures, which keep a source and a target open together:
// `keepOthers` leaves the other channels open.
void openFileAs(Context& ctx, int channel, const std::string& name, bool keepOthers);

// The channels and file code of each record type's file.
template <typename Record>
struct RecordChannels;
template <>
struct RecordChannels<BookingRecord> {
    static constexpr int kIn = kBookingIn;
    static constexpr int kOut = kBookingOut;
    static constexpr std::int16_t kIoCode = kIoBooking;
};
template <>
struct RecordChannels<EventRecord> {
    static constexpr int kIn = kEventIn;
    static constexpr int kOut = kEventOut;
    static constexpr std::int16_t kIoCode = kIoEvent;
};
template <>
struct RecordChannels<RoomScheduleRecord> {
    static constexpr int kIn = kScheduleIn;
    static constexpr int kOut = kScheduleOut;
    static constexpr std::int16_t kIoCode = kIoSchedule;
};
template <>
struct RecordChannels<RoomDescriptionRecord> {
    static constexpr int kIn = kRoomIn;
    static constexpr int kOut = kRoomOut;
    static constexpr std::int16_t kIoCode = kIoRoom;
};

// Calls `visit` with an empty record of the type that channel 1-8 carries.
template <typename Visit>
decltype(auto) withRecordTypeOf(int channel, Visit&& visit) {
    switch ((channel + 1) / 2) {
    case 1: return visit(BookingRecord{});
    case 2: return visit(EventRecord{});
    case 3: return visit(RoomScheduleRecord{});
    default: return visit(RoomDescriptionRecord{});
    }
}

// Record `recordNo` of its file, read on the open read channel. Reading
// past the end gives a zero-filled record and sets the channel's
// end-of-file. None when the clerk's answer skipped a failed read (see
// errHandler).
template <typename Record>
std::optional<Record> tryReadRecord(Context& ctx, std::int16_t recordNo);
// The same, a skipped read giving a zero-filled record.
template <typename Record>
Record readRecord(Context& ctx, std::int16_t recordNo) {
    return tryReadRecord<Record>(ctx, recordNo).value_or(Record{});
}
inline BookingRecord readBooking(Context& ctx, std::int16_t recordNo) {
    return readRecord<BookingRecord>(ctx, recordNo);
}
inline EventRecord readEvent(Context& ctx, std::int16_t recordNo) { return readRecord<EventRecord>(ctx, recordNo); }
inline RoomScheduleRecord readSchedule(Context& ctx, std::int16_t recordNo) {
    return readRecord<RoomScheduleRecord>(ctx, recordNo);
}
inline RoomDescriptionRecord readRoom(Context& ctx, std::int16_t recordNo) {
    return readRecord<RoomDescriptionRecord>(ctx, recordNo);
}
// Next quoted line of channel 9 (the 20 characters between the quotes).
void readProperty(Context& ctx, std::string& name);

// Writes `record` as record `recordNo` of its file, on the open write channel.
template <typename Record>
void writeRecord(Context& ctx, std::int16_t recordNo, const Record& record);
void writeProperty(Context& ctx, const std::string& name);

// The usual calling sequences of one record: ioOperationCode := the file's
// code, open the channel, recordNo := the record, then read or write it.
template <typename Record>
Record readRecordAt(Context& ctx, std::int16_t recordNo);
template <typename Record>
void writeRecordAt(Context& ctx, std::int16_t recordNo, const Record& record);

// The ioOperationCode of a data file, its safety copy or its copy on a
// drive, by DOS name ("EVENT.DAT" 2, "EVENT.TMP" 7, "A:\EVENT.DAT" 12);
// 0 for any other file.
std::int16_t ioCodeOfFile(const std::string& dosName);

// End-of-file test of a channel: after a read, whether it went past the
// end; for channel 9, whether no line is left. An unopened channel fails
// (code 52) through the error handler.
bool endOfFile(Context& ctx, int channel);
