#pragma once

struct TimeState {
    bool TimeRejected = false;
};
