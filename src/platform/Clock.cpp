/*
 * Takes the current time, breaks it down as local time without localtime's shared buffer, and
 * formats it month first.
 */
#include "platform/Clock.h"

#include <ctime>

namespace platform {

std::string SystemClock::systemDate() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%m-%d-%Y", &local);
    return text;
}

}  // namespace platform
