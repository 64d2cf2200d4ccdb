/*
 * Gathers what a booking action has to tell, and shows pending warnings itself when a try fails.
 */
#include "booking/BookingOutcome.h"

#include <exception>
#include <utility>

#include "store/Errors.h"
#include "store/OpenFiles.h"

// Flags once set stay set; a later name or message replaces the earlier one only if present.
void BookingOutcome::add(const BookingOutcome& later) {
    focusContact = focusContact || later.focusContact;
    if (later.bookedName) bookedName = later.bookedName;
    if (later.message) message = later.message;
    warnings.insert(warnings.end(), later.warnings.begin(), later.warnings.end());
    confirmTakeBack = confirmTakeBack || later.confirmTakeBack;
    made = made || later.made;
}

void warn(Context& ctx, BookingOutcome& outcome, std::string text) {
    outcome.warnings.push_back(std::move(text));
    closeAll(ctx);
}

OutcomeOfTry::OutcomeOfTry(Context& ctx, BookingOutcome& outcome)
    : ctx_(ctx), outcome_(outcome), uncaught_(std::uncaught_exceptions()) {
    outcome = BookingOutcome{};
}

OutcomeOfTry::~OutcomeOfTry() {
    // More exceptions in flight than at construction means this try is being unwound. Otherwise
    // the warnings stay in the outcome for the screen.
    if (std::uncaught_exceptions() <= uncaught_) return;
    // Under the lock a box is kept until the lock is given back.
    for (const std::string& warning : outcome_.warnings) tell(ctx_, warning, "WARNING");
}
