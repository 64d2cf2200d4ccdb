#pragma once
#include "ui/Form.h"

struct App;

class Mkbkng : public ui::Form {
public:
    Mkbkng();
};

// Connects the screen's events to their handlers.
void bindMkbkng(App& app);
