#pragma once
#include "ui/Form.h"

struct App;

class Form1c : public ui::Form {
public:
    Form1c();
};

// Connects the screen's events to their handlers.
void bindForm1c(App& app);
