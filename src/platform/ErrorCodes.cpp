/*
 * Turns errno values and the problems the program detects itself into its numeric codes, and
 * throws them as Failure. The Problem form of fail and failWithErrno go through the two mapping
 * functions; a caller that already holds a code uses the int form of fail, or failOn to name the
 * file too. Several causes share one code, so the text in the Failure is what tells them apart.
 */
#include "platform/ErrorCodes.h"

#include <cerrno>
#include <cstring>

#include "platform/Services.h"

namespace platform {

int codeForErrno(int err) {
    switch (err) {
    case ENOENT: return kFileNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kDiskFull;
    case ENOMEM: return kOutOfMemory;
    case EACCES:
    case EPERM:
    case ETXTBSY: return kPermissionDenied;
    case EROFS:  // a write-protected disk
    case EIO: return kDeviceIoError;
    case ENAMETOOLONG:
    case EILSEQ: return kBadFileName;
    case ENOTDIR:
    case EISDIR: return kPathFileAccess;
    case EMFILE:
    case ENFILE: return kTooManyFiles;
    case ENODEV:
    case ENXIO:
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
        return kDiskNotReady;
    case ETIMEDOUT: return kDeviceTimeout;
    default: return kDeviceIoError;
    }
}

int codeFor(Problem problem) {
    // There is no default case, so a compiler that warns of unhandled enumerators points here when
    // Problem grows. The return below serves values outside the enumeration.
    switch (problem) {
    case Problem::NoDisk: return kDiskNotReady;
    case Problem::BadDrive:
    case Problem::MissingCopy:
    case Problem::UnopenedChannel: return kBadFileNameOrNumber;
    case Problem::BadRecordNumber: return kBadRecordNumber;
    case Problem::PrinterFault: return kDeviceFault;
    case Problem::OutOfMemory: return kOutOfMemory;
    }
    return kInternalError;
}

void fail(Problem problem, const std::string& what) { fail(codeFor(problem), what); }

void failWithErrno(int err, const std::string& what) {
    throw Failure(codeForErrno(err), what + ": " + std::strerror(err));
}

void fail(int code, const std::string& what) { throw Failure(code, what); }

void failOn(int code, const std::string& what, const std::string& file) { throw Failure(code, what, file); }

}  // namespace platform
