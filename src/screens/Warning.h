#pragma once
// The WARNING box the screens tell an outcome with.
#include <string>

struct ScreenContext;

// Shown at once with OK only: a screen never holds the data lock.
void showWarning(ScreenContext& ctx, const std::string& text);
