#pragma once
// The linear scan that every lookup and allocation makes of a record file:
// records from number 1 (or a given start) upward, one read each through
// the error handler, with ioOperationCode set to the file's code and
// recordNo to the record before every read.
#include <functional>
#include <string>
#include <vector>

struct Context;

// A record and where it stands in its file.
template <typename Record>
struct NumberedRecord {
    int recordNo = 0;
    Record record{};
};

// Where a scan stopped: the record the visit stopped at, else the one
// after the last record, which is kMaxRecordNo + 1 when no 16-bit record
// number is left; `record` is the last one read (zero-filled past the end).
template <typename Record>
struct ScanStop : NumberedRecord<Record> {
    // No record was left: a read went past the end of the file, or the
    // record numbers ran out.
    bool pastEnd = false;
};

// Gets each record and its number; the scan goes on while it returns true.
// It must leave the files alone: the scan reads on through the channel it
// opened. A read whose failure was skipped visits the record read before.
template <typename Record>
using RecordVisit = std::function<bool(int recordNo, const Record& record)>;

// Opens the read channel of the record's file and visits its records from
// record 1 to the last.
template <typename Record>
ScanStop<Record> scanRecords(Context& ctx, const RecordVisit<Record>& visit);

// The same from record `first`, and the read that goes past the end is
// visited too (zero-filled) before the scan stops. A number beyond
// kMaxRecordNo reads as past the end.
template <typename Record>
ScanStop<Record> scanFrom(Context& ctx, int first, const RecordVisit<Record>& visit);

// Every record of the file, from record 1 to the last, read in one go
// through its read channel, which is left as a scan leaves it: at the end.
// For a view that wants them all: a failure is handled once for the whole
// read, and a retry reads the file again from its start.
template <typename Record>
std::vector<Record> readAllRecords(Context& ctx);

// Gets each record and its number, in file order.
template <typename Record>
using EveryRecordVisit = std::function<void(int recordNo, const Record& record)>;
// The read of readAllRecords, handing each record to `visit` as it comes;
// `restart` is told before the first record, and again before a retry
// reads from record 1 anew, with how many records the file holds. False
// when a failure skipped the rest.
template <typename Record>
bool readEveryRecord(Context& ctx, const std::function<void(std::size_t records)>& restart,
                     const EveryRecordVisit<Record>& visit);

// The allocation rule of the record files: the first free record counting
// from 1, else the one after the last (zero-filled), with what it holds.
// Above kMaxRecordNo when the file has no free record and no number left
// to append.
template <typename Record>
NumberedRecord<Record> firstFreeRecord(Context& ctx);

// Every name of PROPARAY.DAT in file order (ioOperationCode 5 before each
// read); the file is left open.
std::vector<std::string> readPropertyNames(Context& ctx);
