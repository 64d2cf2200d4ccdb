#pragma once
#include "ui/Form.h"

struct App;

class Calend2 : public ui::Form {
public:
    Calend2();
};

// Connects the screen's events to their handlers.
void bindCalend2(App& app);
