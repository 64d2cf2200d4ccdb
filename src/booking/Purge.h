#pragma once
// The purge of past events at the first exit of a run.
#include <functional>
#include <string>
#include <vector>

struct BookingState;
struct Context;

// Told before the status line shows each deletion.
using PurgeProgress = std::function<void()>;

// Deletes every event dated before today whose booking chain holds
// together, in one locked part, committed in batches. Returns the warnings
// for the screen to show.
std::vector<std::string> purgePastEvents(Context& ctx, BookingState& b, const PurgeProgress& progress);
