#pragma once
#include "ui/Form.h"

struct App;

class Restfrm : public ui::Form {
public:
    Restfrm();
};

// Connects the screen's events to their handlers.
void bindRestfrm(App& app);
