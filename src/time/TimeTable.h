#pragma once
// The clock time at which each half-hour slot begins, made by the compiler.
#include <array>
#include <cstddef>
#include <string_view>

#include "store/Records.h"

namespace detail {
// The five characters "hh:mm" of each slot's clock time, back to back.
constexpr std::array<char, 5 * kSlots> clockTimes() {
    std::array<char, 5 * kSlots> text{};
    for (int k = 1; k < kSlots; ++k) {
        const int minutes = (k + 1) * 30;
        int h = minutes / 60;
        if (h > 12) h -= 12;
        const int m = minutes % 60;
        char* c = text.data() + 5 * k;
        c[0] = static_cast<char>('0' + h / 10);
        c[1] = static_cast<char>('0' + h % 10);
        c[2] = ':';
        c[3] = static_cast<char>('0' + m / 10);
        c[4] = static_cast<char>('0' + m % 10);
    }
    return text;
}
inline constexpr std::array<char, 5 * kSlots> kClockTimes = clockTimes();
}  // namespace detail

// kTimeTable[k], k 1-47: the clock time "hh:mm" in 12-hour form (no a or p)
// at which slot k begins; entry 47 is midnight. Index 0 is unused.
inline constexpr std::array<std::string_view, kSlots> kTimeTable = [] {
    std::array<std::string_view, kSlots> table{};
    for (int k = 1; k < kSlots; ++k) table[static_cast<std::size_t>(k)] = {detail::kClockTimes.data() + 5 * k, 5};
    return table;
}();
