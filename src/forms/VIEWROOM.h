#pragma once
#include "ui/Form.h"

struct App;

class Viewroom : public ui::Form {
public:
    Viewroom();
};

// Connects the screen's events to their handlers.
void bindViewroom(App& app);
