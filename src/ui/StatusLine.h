#pragma once
// A line of progress at the foot of the screen for the length of a long
// piece of work, drawn as it changes (Desktop::refresh), and gone when the
// work ends, also when it is abandoned.
#include <string>

#include "ui/Desktop.h"

namespace ui {

class StatusLine {
public:
    explicit StatusLine(Desktop& desktop) : desktop_(desktop) {}
    ~StatusLine() { desktop_.status.clear(); }
    StatusLine(const StatusLine&) = delete;
    StatusLine& operator=(const StatusLine&) = delete;

    void show(const std::string& text) {
        desktop_.status = text;
        desktop_.refresh();
    }

private:
    Desktop& desktop_;
};

}  // namespace ui
