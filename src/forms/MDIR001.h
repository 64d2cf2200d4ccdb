#pragma once

struct App;

// The main window Mdir001: caption, menu bar and its load handler.
void bindMdir001(App& app);
