#pragma once
// Printed text goes to the system printer through `lp` (started without a
// shell, text on its standard input), or is appended to a file when
// TALVERO_PRINTER names one. Bytes are code page 437 and go out as UTF-8
// (line ends kept). Each print() is one job for lp, so a report should be
// printed in one call. A printer that cannot be reached, or an lp that
// fails, is a device fault (25).
#include <filesystem>
#include <string>

#include "platform/Faults.h"
#include "platform/Services.h"

namespace platform {

class LpPrinter : public Printer {
public:
    explicit LpPrinter(Faults& faults) : faults_(faults) {}
    void print(const std::string& text) override;

private:
    Faults& faults_;
};

class FilePrinter : public Printer {
public:
    FilePrinter(std::filesystem::path file, Faults& faults) : file_(std::move(file)), faults_(faults) {}
    void print(const std::string& text) override;

private:
    std::filesystem::path file_;
    Faults& faults_;
};

}  // namespace platform
