#pragma once
#include "ui/Form.h"

struct App;

class About2 : public ui::Form {
public:
    About2();
};

// Connects the screen's events to their handlers.
void bindAbout2(App& app);
