#pragma once
// Dialogs for tests: a queue of expected boxes, each with its answer. Every
// box shown is recorded; a box that was not expected, or one shown after
// the script ran out, fails the test (there is no silent default answer).
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

struct ShownBox {
    std::string kind;  // "message", "retry" or "input"
    std::string text;  // message text or input prompt
    std::string title;
    bool okCancel = false;
};

// Which buttons an expected message box must have.
enum class Buttons { Any, Ok, OkCancel };

class ScriptedDialogs : public platform::Dialogs {
public:
    // Expect a message box with this text (and title, when given) and answer it.
    ScriptedDialogs& expect(const std::string& text, bool pressOk = true);
    ScriptedDialogs& expect(const std::string& text, const std::string& title, bool pressOk,
                            Buttons buttons = Buttons::Any);
    // Expect an input box with this prompt and type `answer` ("" = Cancel).
    ScriptedDialogs& expectInput(const std::string& prompt, const std::string& answer);
    // Expect a Retry/Cancel box and press Retry, or Cancel.
    ScriptedDialogs& expectRetry(const std::string& text, const std::string& title, bool pressRetry);

    bool message(const std::string& text, const std::string& title, bool okCancel) override;
    std::string input(const std::string& prompt) override;
    bool retry(const std::string& text, const std::string& title) override;

    const std::vector<ShownBox>& shown() const { return shown_; }
    bool done() const { return script_.empty(); }
    void clearShown() { shown_.clear(); }
    // Runs as each box comes up, to look at what stands behind it.
    std::function<void()> onShow;

private:
    bool box(const std::string& kind, const std::string& text, const std::string& title, bool okCancel);
    struct Step {
        std::string kind;
        std::string text;
        std::string title;
        bool checkTitle = false;
        bool pressOk = true;
        std::string answer;
        Buttons buttons = Buttons::Any;
    };
    std::deque<Step> script_;
    std::vector<ShownBox> shown_;
};
