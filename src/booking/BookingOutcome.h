#pragma once
// What an action of the booking logic leaves for the booking screen to show:
// the logic shows no box and touches no control.
#include <optional>
#include <string>
#include <vector>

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

// One try of a locked part, over the outcome it fills: the outcome starts
// empty (what a failed try told goes with it; the retry tells it again),
// and should the try end by a failure, what it told so far is shown before
// the failure is answered, in the order the clerk would have met it.
class OutcomeOfTry {
public:
    OutcomeOfTry(Context& ctx, BookingOutcome& outcome);
    ~OutcomeOfTry();
    OutcomeOfTry(const OutcomeOfTry&) = delete;
    OutcomeOfTry& operator=(const OutcomeOfTry&) = delete;

private:
    Context& ctx_;
    const BookingOutcome& outcome_;
    int uncaught_;
};

// A warning for the screen to show; the files are closed now, as when the
// box is acknowledged.
void warn(Context& ctx, BookingOutcome& outcome, std::string text);
