#pragma once
// What an action of the booking logic leaves for the booking screen to show:
// the logic shows no box and touches no control.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/DataLock.h"

struct Context;

struct BookingOutcome {
    // The cursor to the name field, after a warning about the personal details.
    bool focusContact = false;
    // The name list takes this name, just booked, unless it holds it already.
    std::optional<std::string> bookedName;
    // The message line's new text, when the action set one.
    std::optional<std::string> message;
    // WARNING boxes, in the order they came.
    std::vector<std::string> warnings;
    // SAVE went over the event limit: the take-back of the event is to be
    // confirmed, and the save run again with the answer.
    bool confirmTakeBack = false;
    // SAVE wrote the reservation: its safety copy is due.
    bool made = false;

    // What a later step of the same action told, after this.
    void add(const BookingOutcome& later);
};

// Runs a part under the lock (store/Locked.h) in tries over the outcome it
// fills: each try starts from an empty outcome (what a failed try told goes
// with it; the retry tells it again), and when a try ends by a failure,
// what it told so far is shown before the failure is answered, in the order
// the clerk would have met it.
void underLockOver(Context& ctx, DataLock::Mode mode, BookingOutcome& outcome, const std::function<void()>& part);

// A warning for the screen to show; the files are closed now, as when the
// box is acknowledged.
void warn(Context& ctx, BookingOutcome& outcome, std::string text);
