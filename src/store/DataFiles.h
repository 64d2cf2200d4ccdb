#pragma once
// The five data files, described once: what channels, copies, backup,
// restore, statistics and the I/O messages know of each.
#include <array>
#include <cstdint>
#include <string>

// ioOperationCode values: which file an operation touches.
enum IoCode : std::int16_t {
    kIoBooking = 1,
    kIoEvent = 2,
    kIoSchedule = 3,
    kIoRoom = 4,
    kIoProperty = 5,
    kIoBookingTmp = 6,
    kIoEventTmp = 7,
    kIoScheduleTmp = 8,
    kIoRoomTmp = 9,
    kIoPropertyTmp = 10,
    kIoBookingDrive = 11,
    kIoEventDrive = 12,
    kIoScheduleDrive = 13,
    kIoRoomDrive = 14,
    kIoPropertyDrive = 15,
};

struct DataFile {
    const char* name;        // in the data directory, and on a drive
    const char* copyName;    // its safety copy beside it
    int readChannel;         // the write channel is the one after it
    std::int16_t ioCode;     // ioOperationCode of the file; its copy's is 5 more, a drive's 10 more
    int recordLength;        // 0: property lines
    int countedBytes;        // bytes the statistics count per record or line
    const char* backupText;  // progress text of the backup and of the restore
    const char* restoreText;

    std::int16_t copyIoCode() const { return static_cast<std::int16_t>(ioCode + 5); }
    std::int16_t driveIoCode() const { return static_cast<std::int16_t>(ioCode + 10); }
    bool records() const { return recordLength > 0; }
};

// In the order of their ioOperationCode (1 to 5), which is that of their channels.
extern const std::array<DataFile, 5> kDataFiles;

// The order in which the safety copy, backup and restore copy them.
extern const std::array<const DataFile*, 5> kCopyOrder;

// The file of a channel (1-10).
const DataFile& dataFileOfChannel(int channel);
// The file an ioOperationCode (1-15) concerns, itself, its safety copy or
// its copy on a drive.
const DataFile& dataFileOfIoCode(int ioCode);
