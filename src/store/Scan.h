#pragma once
// The linear scan that every lookup and allocation makes of a record file:
// records from number 1 (or a given start) upward, one read each through
// the file's shared buffer and the error handler, with IoOperationCode set
// to the file's code and RecordNo to the record before every read.
#include <functional>
#include <string>
#include <vector>

struct Context;

// Where a scan stopped.
struct ScanStop {
    // The record the visit stopped at; else the one after the last record,
    // which is kMaxRecordNo + 1 when no 16-bit record number is left.
    int recordNo = 0;
    // No record was left: a read went past the end of the file, or the
    // record numbers ran out.
    bool pastEnd = false;
};

// Gets the number of the record in the buffer; the scan goes on while it
// returns true. It must leave the files alone: the scan reads on through
// the channel it opened.
using RecordVisit = std::function<bool(int recordNo)>;

// Opens the read channel of a record file (1, 3, 5 or 7) and visits its
// records from record 1 to the last.
ScanStop scanRecords(Context& ctx, int readChannel, const RecordVisit& visit);

// The same from record `first`, and the read that goes past the end is
// visited too (its buffer zero-filled) before the scan stops. A number
// beyond kMaxRecordNo reads as past the end.
ScanStop scanFrom(Context& ctx, int readChannel, int first, const RecordVisit& visit);

// Every record of the file of a read channel (1, 3, 5 or 7), from record 1
// to the last, read in one go through the channel, which is left as a
// scan leaves it: at the end, the buffer zero-filled. For a view that wants
// them all: a failure is handled once for the whole read, and a retry
// reads the file again from its start.
template <typename Record>
std::vector<Record> readAllRecords(Context& ctx, int readChannel);

// Gets each record's bytes, in file order.
using RecordBytesVisit = std::function<void(int recordNo, const std::string& bytes)>;
// The read of readAllRecords, handing each record to `visit` as it comes;
// `restart` is told before the first record, and again before a retry
// reads from record 1 anew, with how many records the file holds. False
// when a failure skipped the rest.
bool readEveryRecord(Context& ctx, int readChannel, const std::function<void(std::size_t records)>& restart,
                     const RecordBytesVisit& visit);

// The allocation rule of the record files: the first free record counting
// from 1, else the one after the last. The buffer then holds that record
// (zero-filled past the end). Above kMaxRecordNo when the file has no free
// record and no number left to append.
int firstFreeRecord(Context& ctx, int readChannel);

// Every name of PROPARAY.DAT in file order (IoOperationCode 5 before each
// read); the file is left open.
std::vector<std::string> readPropertyNames(Context& ctx);
