#pragma once
// A terminal without a screen: it hands out queued events and keeps the
// last picture presented. Tests replay user input through it; a queued
// check runs against the picture on screen at that moment. An empty queue
// reads as Quit, so a loop can never wait for ever; events queued later are
// read again. A queued Quit is final, as on a real terminal. The events
// queued before the next check are the ones typed so far: discarding the
// input drops them.
#include <deque>
#include <functional>
#include <string>
#include <variant>

#include "ui/Terminal.h"

namespace ui {

class QueueTerminal : public Terminal {
public:
    QueueTerminal& push(const Event& event) {
        steps_.emplace_back(event);
        return *this;
    }
    QueueTerminal& key(Key k) { return push(Event::of(k)); }
    QueueTerminal& type(const std::string& text) {
        for (char c : text) push(Event::character(static_cast<std::uint8_t>(c)));
        return *this;
    }
    QueueTerminal& click(int row, int col) { return push(Event::click(row, col)); }
    QueueTerminal& check(std::function<void(const Canvas&)> look) {
        steps_.emplace_back(std::move(look));
        return *this;
    }

    Event next() override {
        while (!quit_ && !steps_.empty()) {
            auto step = std::move(steps_.front());
            steps_.pop_front();
            if (auto* look = std::get_if<std::function<void(const Canvas&)>>(&step)) {
                (*look)(last);
                continue;
            }
            const Event event = std::get<Event>(step);
            quit_ = event.key == Key::Quit;
            return event;
        }
        return Event::of(Key::Quit);
    }
    void present(const Canvas& canvas) override {
        last = canvas;
        if (onPresent) onPresent(canvas);
    }
    void discardInput() override {
        while (!steps_.empty() && std::holds_alternative<Event>(steps_.front())) steps_.pop_front();
    }
    // Told of every picture presented, as it is presented.
    std::function<void(const Canvas&)> onPresent;
    bool empty() const { return steps_.empty(); }

    Canvas last;

private:
    bool quit_ = false;
    std::deque<std::variant<Event, std::function<void(const Canvas&)>>> steps_;
};

}  // namespace ui
