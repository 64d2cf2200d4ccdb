#pragma once
#include <string>

#include "platform/Services.h"

namespace platform {

// Today from the machine's local time.
class SystemClock : public Clock {
public:
    std::string systemDate() override;
};

// A fixed date for tests ("mm-dd-yyyy"), changeable during a test.
class FixedClock : public Clock {
public:
    explicit FixedClock(std::string date) : date(std::move(date)) {}
    std::string systemDate() override { return date; }
    std::string date;
};

}  // namespace platform
