#pragma once
// The ten file channels and the procedures that read and write one record
// or one property line. Every procedure goes through the error handler, so
// a failure is reported and retried, skipped or abandoned there.
#include <cstdint>
#include <string>

#include "store/DataFiles.h"
#include "store/OpenFiles.h"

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

// Read record `recordNo` into the shared buffer of its type. Reading past
// the end gives a zero-filled buffer and sets the channel's end-of-file.
// False when the clerk's answer skipped a failed read (see errHandler).
bool readBooking(Context& ctx, std::int16_t recordNo);
bool readEvent(Context& ctx, std::int16_t recordNo);
bool readSchedule(Context& ctx, std::int16_t recordNo);
bool readRoom(Context& ctx, std::int16_t recordNo);
// Next quoted line of channel 9 (the 20 characters between the quotes).
void readProperty(Context& ctx, std::string& name);

void writeBooking(Context& ctx, std::int16_t recordNo);
void writeEvent(Context& ctx, std::int16_t recordNo);
void writeSchedule(Context& ctx, std::int16_t recordNo);
void writeRoom(Context& ctx, std::int16_t recordNo);
void writeProperty(Context& ctx, const std::string& name);

// What is particular to each record file: its code, its read and write
// procedures, whether the record in its buffer is free, and emptying the
// buffer as a read past the end does. Channels 1-8.
struct RecordFileProcs {
    std::int16_t ioCode;
    bool (*read)(Context&, std::int16_t);
    void (*write)(Context&, std::int16_t);
    bool (*isFree)(const Context&);
    void (*clearBuffer)(Context&);
};
RecordFileProcs recordFileProcs(int channel);

// The usual calling sequences of one record: IoOperationCode := the file's
// code, open the channel, RecordNo := the record, then read or write it.
// Channels 1-8 only.
void readRecordAt(Context& ctx, int readChannel, std::int16_t recordNo);
void writeRecordAt(Context& ctx, int writeChannel, std::int16_t recordNo);

// The IoOperationCode of a data file, its safety copy or its copy on a
// drive, by DOS name ("EVENT.DAT" 2, "EVENT.TMP" 7, "A:\EVENT.DAT" 12);
// 0 for any other file.
std::int16_t ioCodeOfFile(const std::string& dosName);

// End-of-file test of a channel: after a read, whether it went past the
// end; for channel 9, whether no line is left. An unopened channel fails
// (code 52) through the error handler.
bool endOfFile(Context& ctx, int channel);
