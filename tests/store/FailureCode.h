#pragma once
// The code of the platform failure an action throws; 0 when it throws none.
#include <functional>

#include "platform/Services.h"

inline int failureCode(const std::function<void()>& action) {
    try {
        action();
    } catch (const platform::Failure& failure) {
        return failure.code;
    }
    return 0;
}
