#pragma once
// The services that stand in for the machine: files by DOS name, the
// printer and the system clock. Every failure is a platform::Failure
// carrying the program's error code.
#include <stdexcept>
#include <string>

namespace platform {

class FileSystem;

struct Failure : std::runtime_error {
    Failure(int code, const std::string& what, std::string dosName = {})
        : std::runtime_error(what), code(code), dosName(std::move(dosName)) {}
    int code;
    // The data file a failure at commit concerns ("EVENT.DAT", "A:\EVENT.DAT"),
    // when the message must name it; empty otherwise.
    std::string dosName;
    // A failure of a commit's journal, its lock or a flush of its folder,
    // which stand for every file of the unit: dosName is then the unit's
    // first file, not one whose write failed.
    bool wholeUnit = false;
    // A line to show under the message, when there is more to tell than
    // the code says (the printer's own reason, where a drive is named).
    std::string detail;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Today as "mm-dd-yyyy".
    virtual std::string systemDate() = 0;
};

class Printer {
public:
    virtual ~Printer() = default;
    // Sends text (lines ended by CR LF) to the printer; throws Failure.
    virtual void print(const std::string& text) = 0;
};

struct Services {
    FileSystem& files;
    Clock& clock;
    Printer& printer;
};

}  // namespace platform
