#pragma once
#include "ui/Form.h"

struct App;

class Rmnor001 : public ui::Form {
public:
    Rmnor001();
};

// Connects the screen's events to their handlers.
void bindRmnor001(App& app);
