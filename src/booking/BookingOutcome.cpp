/*
 * Merges what successive steps report, and lets a failure inside a locked part carry the warnings
 * gathered before it.
 */
#include "booking/BookingOutcome.h"

#include <utility>

#include "store/Failure.h"
#include "store/Locked.h"
#include "store/OpenFiles.h"

// Flags once set stay set; a later name or message replaces the earlier one only when present,
// while warnings append in order.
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

void underLockOver(Context& ctx, DataLock::Mode mode, BookingOutcome& outcome, const std::function<void()>& part) {
    underLock(ctx, mode, [&] {
        outcome = BookingOutcome{};
        try {
            // Caught by reference, so the bare throw below passes on this same object with the
            // warnings added to it.
            part();
        } catch (Failure& failure) {
            // Told before the failure, once the lock is given back.
            for (const std::string& warning : outcome.warnings) failure.toldBefore.push_back({warning, "WARNING"});
            throw;
        }
    });
}
