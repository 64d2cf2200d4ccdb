#pragma once
// The program's error codes and the one table that maps what the system
// reports onto them.
#include <string>

namespace platform {

enum ErrorCode : int {
    kOutOfMemory = 7,
    kDeviceTimeout = 24,
    kDeviceFault = 25,
    kOutOfPaper = 27,
    kInternalError = 51,
    kBadFileNameOrNumber = 52,
    kFileNotFound = 53,
    kBadFileMode = 54,
    kDeviceIoError = 57,
    kDiskFull = 61,
    kInputPastEnd = 62,
    kBadRecordNumber = 63,
    kBadFileName = 64,
    kTooManyFiles = 67,
    kPermissionDenied = 70,
    kDiskNotReady = 71,
    kPathFileAccess = 75,
    kPathNotFound = 76,
    // Ours: a journal left by an interrupted run could not be rolled back.
    kUnrecoveredJournal = 120,
    // Ours: another run holds the lock of the data directory.
    kDataInUse = 121,
    // Ours: a journal that names files the program does not keep.
    kForeignJournal = 122,
    // Ours: an entry of a data directory or a drive that is a link, a
    // directory, a device or a pipe where a file of the program belongs.
    kNotRegularFile = 123,
    // Ours: a file larger than any data file can grow.
    kFileTooLarge = 124,
    // Ours: a file of the program's that has other names (hard links): what
    // is written to it would land in some other file too.
    kHardLinked = 125,
    // Ours: the disk failed to flush a commit and then to undo its commit
    // record: the next start puts the files right, nothing changes before.
    kCommitUnsure = 126,
};

// The failures the program finds itself, beside what errno reports.
enum class Problem {
    NoDisk,           // a drive whose directory is missing
    BadDrive,         // a drive text that names no drive, or the data directory
    MissingCopy,      // a restore whose source file is not there
    UnopenedChannel,  // a read, write or end-of-file test on a closed channel
    BadRecordNumber,  // a record number below 1, or past the one after the last
    PrinterFault,     // a printer that cannot be reached or refuses the text
    OutOfMemory,      // std::bad_alloc
};

// The one table from what the system reports to the program's codes.
int codeForErrno(int err);
int codeFor(Problem problem);

// Throws Failure with the code for `err`; `what` names the operation.
[[noreturn]] void failWithErrno(int err, const std::string& what);
[[noreturn]] void fail(int code, const std::string& what);
// The same, naming the file (its name in its directory) for the message.
[[noreturn]] void failOn(int code, const std::string& what, const std::string& file);
[[noreturn]] void fail(Problem problem, const std::string& what);

}  // namespace platform
