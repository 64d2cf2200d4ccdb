#pragma once
// Modal message and input boxes, and the status line at the foot of the
// screen. The toolkit draws them; the code below the screens asks through
// these interfaces and carries on with the answer, so it reads as a
// straight sequence of steps and knows nothing of forms.
#include <string>

namespace platform {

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

// The line of the program's own at the foot of the screen (progress,
// waiting for another clerk), and the drawing that shows it mid-action.
class StatusDisplay {
public:
    virtual ~StatusDisplay() = default;
    // "" takes the line away.
    virtual void setStatus(const std::string& text) = 0;
    // Draws the screen as it stands, in the middle of a long action; often
    // called, so it may skip a drawing that follows another closely.
    virtual void refresh() = 0;
    // Draws it now: a text that stands for a while must be seen.
    virtual void drawNow() = 0;
    // Forgets the keys typed while the program could not take them (waiting
    // for another clerk), so none of them presses a button afterwards.
    virtual void dropTypeAhead() = 0;
};

// A status line for the length of a piece of work, gone when the work ends,
// also when it is abandoned.
class StatusLine {
public:
    explicit StatusLine(StatusDisplay& display) : display_(display) {}
    ~StatusLine() { display_.setStatus(""); }
    StatusLine(const StatusLine&) = delete;
    StatusLine& operator=(const StatusLine&) = delete;

    void show(const std::string& text) {
        display_.setStatus(text);
        display_.drawNow();
    }
    // The same for a text that changes with every step of a long piece of
    // work: drawn at the display's own rate, not at every step.
    void update(const std::string& text) {
        display_.setStatus(text);
        display_.refresh();
    }

private:
    StatusDisplay& display_;
};

// Thrown to end the user's action; only the desktop's dispatch catches it.
// The error handler's abandon brings the opening screen to the front; a
// clerk who gives up waiting for another clerk gets back the screen the
// action started from, with its fields.
struct AbandonAction {
    enum class Then { OpeningScreen, StartingScreen };
    Then then = Then::OpeningScreen;
};

}  // namespace platform
