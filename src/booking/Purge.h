#pragma once
// The purge of past events at the first exit of a run.
#include <functional>

struct BookingContext;

// Told before the status line shows each deletion.
using PurgeProgress = std::function<void()>;

// Deletes every event dated before today whose booking chain holds
// together, in one locked part, committed in batches.
void purgePastEvents(BookingContext& ctx, const PurgeProgress& progress);
