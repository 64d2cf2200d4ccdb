#pragma once
// Reads what the terminal sends, straight from its descriptor, as events.
// It also tells when the terminal is gone: the end of its input, a read
// that fails (EIO, as after a hang-up) or a hang-up reported by poll.
#include <chrono>
#include <cwchar>
#include <deque>

#include "ui/Event.h"
#include "ui/curses/KeyDecoder.h"

namespace ui {

// The characters of the locale's character set (LC_CTYPE).
class LocaleChars : public CharReader {
public:
    Step take(std::uint8_t byte, char32_t& ch) override;
    void reset() override { state_ = {}; }

private:
    std::mbstate_t state_{};
};

class TerminalInput {
public:
    explicit TerminalInput(int fd) : fd_(fd), keys_(chars_) {}

    KeyDecoder& keys() { return keys_; }

    enum class Wait {
        Event,        // `event` holds it
        Nothing,      // nothing came in time
        Interrupted,  // a signal arrived
        HungUp,       // the terminal is gone; it stays gone
    };
    // Waits at most `limit` for the next event.
    Wait wait(std::chrono::milliseconds limit, Event& event);
    // Whether the terminal is gone, asked without reading from it.
    bool hungUp();
    // Drops what was typed and not yet read.
    void discard();

private:
    // Reads what there is and decodes it; false when the terminal is gone.
    bool readMore();

    int fd_;
    LocaleChars chars_;
    KeyDecoder keys_;
    std::deque<Event> ready_;
    bool gone_ = false;
};

}  // namespace ui
