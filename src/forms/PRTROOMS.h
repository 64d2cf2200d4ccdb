#pragma once
#include "ui/Form.h"

struct App;

class Prtrooms : public ui::Form {
public:
    Prtrooms();
};

// Connects the screen's events to their handlers.
void bindPrtrooms(App& app);
