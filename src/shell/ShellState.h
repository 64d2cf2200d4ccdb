#pragma once
#include <cstdint>

struct ShellState {
    bool BookingScreenOpened = false;
    bool BookingScreenReady = false;
    std::int16_t ExitCount = 0;
};
