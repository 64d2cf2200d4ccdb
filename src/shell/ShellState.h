/*
 * Holds the exit count by which the shell purges once per run.
 */
#pragma once
#include <cstdint>

struct ShellState {
    std::int16_t exitCount = 0;
};
