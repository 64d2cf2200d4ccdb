#pragma once
// Dialogs that answer OK to every message box and give input boxes the
// queued answers ("" when none is left). Every box is recorded; a question
// that keeps coming back fails the action instead of hanging it.
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "support/ScriptedDialogs.h"

class AnsweringDialogs : public platform::Dialogs {
public:
    std::vector<ShownBox> shown;
    std::deque<std::string> typed;

    bool message(const std::string& text, const std::string& title, bool okCancel) override {
        record({"message", text, title, okCancel});
        return true;
    }
    std::string input(const std::string& prompt) override {
        record({"input", prompt, "", true});
        if (typed.empty()) return "";
        std::string answer = typed.front();
        typed.pop_front();
        return answer;
    }

private:
    void record(ShownBox box) {
        shown.push_back(std::move(box));
        if (shown.size() > 40) throw std::runtime_error("boxes without end: " + shown.back().text);
    }
};
