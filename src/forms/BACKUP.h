#pragma once
#include "ui/Form.h"

struct App;

class Backup : public ui::Form {
public:
    Backup();
};

// Connects the screen's events to their handlers.
void bindBackup(App& app);
