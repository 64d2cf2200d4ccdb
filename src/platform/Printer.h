#pragma once
// Printed text goes to the system printer through `lp` (started without a
// shell, text on its standard input), or is appended to a file when
// TALVERO_PRINTER names one. Bytes are code page 437 and go out as UTF-8
// (line ends kept). Each print() is one job for lp, so a report should be
// printed in one call. A printer that cannot be reached, or an lp that
// fails or does not finish in time, is a device fault (25) whose detail is
// lp's own first line of complaint.
#include <chrono>
#include <filesystem>
#include <string>

#include "platform/ChildJob.h"
#include "platform/Faults.h"
#include "platform/Services.h"

namespace platform {

class LpPrinter : public Printer {
public:
    // lp only hands the job to the print server, which takes well under a
    // second; a server that does not answer must not hold the clerk longer.
    static constexpr std::chrono::milliseconds kTimeLimit{30000};

    // `keepWaiting` runs while lp does (it draws the screen); false stops lp.
    LpPrinter(Faults& faults, KeepWaiting keepWaiting, std::chrono::milliseconds timeLimit = kTimeLimit)
        : faults_(faults), keepWaiting_(std::move(keepWaiting)), timeLimit_(timeLimit) {}
    void print(const std::string& text) override;

private:
    Faults& faults_;
    KeepWaiting keepWaiting_;
    std::chrono::milliseconds timeLimit_;
};

// The file is opened for each job without following a link, and used only
// when it is a regular file of this account with no other name, or a
// character device (a printer port); anything else, a pipe without a reader
// too, is a device fault saying why. Nothing here waits for a reader.
class FilePrinter : public Printer {
public:
    // A relative name is taken from the current directory now.
    FilePrinter(const std::filesystem::path& file, Faults& faults);
    void print(const std::string& text) override;

private:
    std::filesystem::path file_;
    Faults& faults_;
};

}  // namespace platform
