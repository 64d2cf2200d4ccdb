#pragma once

struct App;

// The main window (MDIR001, form Mdir001): caption and menu bar, the way home from the
// screens, and what follows an abandoned action.
void bindMainWindow(App& app);
