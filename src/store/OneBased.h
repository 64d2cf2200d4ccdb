#pragma once
// An array indexed from 1 to Last, as the system numbers its half-hour
// slots, clock times and months; index 0 is never used.
#include <array>
#include <cstddef>

template <class T, int Last>
class OneBased {
public:
    T& operator[](int i) { return items_[static_cast<std::size_t>(i)]; }
    const T& operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }

private:
    std::array<T, Last + 1> items_{};
};
