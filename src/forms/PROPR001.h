#pragma once
#include "ui/Form.h"

struct App;

class Propr001 : public ui::Form {
public:
    Propr001();
};

// Connects the screen's events to their handlers.
void bindPropr001(App& app);
