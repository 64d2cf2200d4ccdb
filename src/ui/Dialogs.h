#pragma once
// Modal message and input boxes. Handler code calls them and carries on
// with the answer, so handlers read as straight sequences of steps.
#include <string>

namespace ui {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Shows `text` under `title` with OK (and Cancel when okCancel).
    // Returns true when OK was pressed.
    virtual bool message(const std::string& text, const std::string& title, bool okCancel) = 0;
    // Asks for a line of text; returns it, or "" on Cancel.
    virtual std::string input(const std::string& prompt) = 0;
    // Shows `text` under `title` with Retry and Cancel; true on Retry. A box
    // that has no buttons of its own asks with OK and Cancel.
    virtual bool retry(const std::string& text, const std::string& title) { return message(text, title, true); }
};

}  // namespace ui
