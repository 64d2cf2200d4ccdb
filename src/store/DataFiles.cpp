/*
 * Holds the one table that describes the data files, and finds a row from a channel or an I/O code
 * by arithmetic, so the position of each row matters.
 */
#include "store/DataFiles.h"

#include "store/Records.h"

// Bytes of one property line: quote, 20 characters, quote, CR LF.
constexpr int kPropertyLineBytes = 24;

const std::array<DataFile, 5> kDataFiles{{
    {"BOOKING.DAT", "BOOKING.TMP", 1, 1, kBookingRecordLength, kBookingRecordLength, "Backing-up   BOOKING.DAT",
     "Restoring   BOOKING.DAT"},
    {"EVENT.DAT", "EVENT.TMP", 3, 2, kEventRecordLength, kEventRecordLength, "Backing-up   EVENT.DAT",
     "Restoring   EVENT.DAT"},
    {"ROOMSCHD.DAT", "ROOMSCHD.TMP", 5, 3, kScheduleRecordLength, kScheduleRecordLength, "Backing-up   ROOMSCHD.DAT",
     "Restoring   ROOMSCHD.DAT"},
    {"ROOMDSCR.DAT", "ROOMDSCR.TMP", 7, 4, kRoomRecordLength, kRoomRecordLength, "Backing-up   ROOMDSCR.DAT",
     "Restoring   ROOMDSCR.DAT"},
    {"PROPARAY.DAT", "PROPARAY.TMP", 9, 5, 0, kPropertyLineBytes, "Backing-up   PROPARAY.DAT",
     "Restoring   PROPARAY.DAT"},
}};

// Points into the table above, with events ahead of bookings.
const std::array<const DataFile*, 5> kCopyOrder{&kDataFiles[1], &kDataFiles[0], &kDataFiles[2], &kDataFiles[3],
                                                &kDataFiles[4]};

// Channels 5 and 6 both give row 2; 11 throws std::out_of_range.
const DataFile& dataFileOfChannel(int channel) { return kDataFiles.at(static_cast<std::size_t>((channel - 1) / 2)); }

// Codes repeat every five: 2, 7 and 12 all give row 1, EVENT.DAT.
const DataFile& dataFileOfIoCode(int ioCode) { return kDataFiles.at(static_cast<std::size_t>((ioCode - 1) % 5)); }
