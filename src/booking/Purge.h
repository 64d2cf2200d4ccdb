#pragma once
// The purge of past events at the first exit of a run.
#include <functional>
#include <string>
#include <vector>

struct BookingContext;

// Told before the status line shows each deletion.
using PurgeProgress = std::function<void()>;

// Deletes every event dated before today whose booking chain holds
// together, in one locked part, committed in batches. Returns the warnings
// for the screen to show.
std::vector<std::string> purgePastEvents(BookingContext& ctx, const PurgeProgress& progress);
