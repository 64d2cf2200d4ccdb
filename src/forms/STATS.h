#pragma once
#include "ui/Form.h"

struct App;

class Stats : public ui::Form {
public:
    Stats();
};

// Connects the screen's events to their handlers.
void bindStats(App& app);
