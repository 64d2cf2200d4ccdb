#pragma once
#include "ui/Form.h"

struct App;

class Viewevnt : public ui::Form {
public:
    Viewevnt();
};

// Connects the screen's events to their handlers.
void bindViewevnt(App& app);
