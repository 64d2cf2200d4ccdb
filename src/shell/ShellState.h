/*
 * Holds the run's exit counter, starting at zero so that the first counted exit can be recognised.
 */
#pragma once
#include <cstdint>

struct ShellState {
    std::int16_t ExitCount = 0;
};
