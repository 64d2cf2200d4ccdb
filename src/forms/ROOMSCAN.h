#pragma once
#include "ui/Form.h"

struct App;

class Roomscan : public ui::Form {
public:
    Roomscan();
};

// Connects the screen's events to their handlers.
void bindRoomscan(App& app);
