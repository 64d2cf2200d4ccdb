#pragma once
#include "ui/Form.h"

struct App;

class Mkbkng : public ui::Form {
public:
    Mkbkng();

    // Fields that other screens read or set.
    ui::TextBox txtDateBk{"txtDateBk", 0, 19, 1, 11};
    ui::TextBox txtContactBk{"txtContactBk", 1, 19, 1, 16};
    ui::TextBox txtInitsBk{"txtInitsBk", 2, 19, 1, 7};
    ui::TextBox txtRmNoBk{"txtRmNoBk", 6, 19, 1, 12};
    ui::TextBox txtComment{"txtComment", 9, 2, 1, 50};
};

// Connects the screen's events to their handlers.
void bindMkbkng(App& app);
