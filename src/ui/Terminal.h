#pragma once
// What the event loop needs from a terminal. The ncurses front end is one
// implementation; tests use a queue of events.
#include "ui/Canvas.h"
#include "ui/Event.h"

namespace ui {

class Terminal {
public:
    virtual ~Terminal() = default;
    // Blocks until the next event. Once it has returned Quit it keeps
    // returning Quit, so every modal loop still open ends too.
    virtual Event next() = 0;
    virtual void present(const Canvas& canvas) = 0;
    // Drops the keys typed so far that nobody has read yet.
    virtual void discardInput() = 0;
};

}  // namespace ui
