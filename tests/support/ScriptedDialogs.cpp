/*
 * Plays the user in tests by answering dialog calls from a queue filled beforehand. The expect
 * methods append steps and return the object so calls can be chained; message, retry and input
 * each take the front step, compare it with what the program asked and return its answer. Order
 * matters, since steps are matched by position and not by text. Steps left over fail nothing by
 * themselves, so a test has to check done().
 */
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

ScriptedDialogs& ScriptedDialogs::expect(const std::string& text, bool pressOk) {
    script_.push_back({"message", text, "", false, pressOk, ""});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expect(const std::string& text, const std::string& title, bool pressOk,
                                         Buttons buttons) {
    // Only this form and expectRetry set checkTitle; the shorter form leaves the title unchecked.
    script_.push_back({"message", text, title, true, pressOk, "", buttons});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectInput(const std::string& prompt, const std::string& answer) {
    script_.push_back({"input", prompt, "", false, true, answer});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectRetry(const std::string& text, const std::string& title, bool pressRetry) {
    script_.push_back({"retry", text, title, true, pressRetry, ""});
    return *this;
}

bool ScriptedDialogs::message(const std::string& text, const std::string& title, bool okCancel) {
    return box("message", text, title, okCancel);
}

bool ScriptedDialogs::retry(const std::string& text, const std::string& title) {
    return box("retry", text, title, true);
}

bool ScriptedDialogs::box(const std::string& kind, const std::string& text, const std::string& title, bool okCancel) {
    // Recorded before onShow runs, so the callback already finds this box in shown().
    shown_.push_back({kind, text, title, okCancel});
    if (onShow) onShow();
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected " << kind << " box: [" << title << "] " << text;
        // There is no answer to return, so the throw ends the caller's action here.
        throw std::runtime_error("unexpected " + kind + " box: " + text);
    }
    Step step = script_.front();
    script_.pop_front();
    // A mismatch is reported but does not stop the call: the step is used up and its answer is
    // still returned.
    EXPECT_EQ(step.kind, kind) << "expected a " << step.kind << " box, got " << kind << ": " << text;
    EXPECT_EQ(step.text, text);
    if (step.checkTitle) {
        EXPECT_EQ(step.title, title) << "title of: " << text;
    }
    if (step.buttons != Buttons::Any) {
        EXPECT_EQ(step.buttons == Buttons::OkCancel, okCancel) << "buttons of: " << text;
    }
    return step.pressOk;
}

std::string ScriptedDialogs::input(const std::string& prompt) {
    shown_.push_back({"input", prompt, "", true});
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected input box: " << prompt;
        throw std::runtime_error("unexpected input box: " + prompt);
    }
    Step step = script_.front();
    script_.pop_front();
    EXPECT_EQ(step.kind, "input") << "expected a message box, got input: " << prompt;
    EXPECT_EQ(step.text, prompt);
    return step.answer;
}
