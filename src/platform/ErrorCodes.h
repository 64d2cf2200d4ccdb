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
};

// The error code for an errno value of a file operation.
int codeForErrno(int err);

// Throws Failure with the code for `err`; `what` names the operation.
[[noreturn]] void failWithErrno(int err, const std::string& what);
[[noreturn]] void fail(int code, const std::string& what);

}  // namespace platform
