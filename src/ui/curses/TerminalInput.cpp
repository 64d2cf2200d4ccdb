/*
 * Turns the bytes waiting on the terminal's descriptor into a queue of events. The wait loop hands
 * out queued events first; otherwise it polls, reads and decodes a block, and goes round again.
 * Once the terminal is marked gone it stays so, but events already queued are still delivered
 * before HungUp.
 */
#include "ui/curses/TerminalInput.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <vector>

namespace ui {

// The conversion state carries a partial character between calls: in UTF-8, 0xC3 gives More, then
// 0xA9 gives Done with U+00E9.
CharReader::Step LocaleChars::take(std::uint8_t byte, char32_t& ch) {
    const char c = static_cast<char>(byte);
    wchar_t wide = 0;
    const std::size_t used = std::mbrtowc(&wide, &c, 1, &state_);
    if (used == static_cast<std::size_t>(-2)) return Step::More;
    if (used == static_cast<std::size_t>(-1)) {
        // After an encoding error the conversion state is unspecified, so it must be cleared
        // before the next byte.
        reset();
        return Step::Invalid;
    }
    ch = static_cast<char32_t>(wide);
    return Step::Done;
}

namespace {

// poll reports these in revents even though only POLLIN is asked for.
constexpr short kGone = POLLHUP | POLLERR | POLLNVAL;

}  // namespace

bool TerminalInput::hungUp() {
    if (gone_) return true;
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, 0) > 0 && (p.revents & kGone) != 0) gone_ = true;
    return gone_;
}

bool TerminalInput::readMore() {
    std::array<std::uint8_t, 256> bytes{};
    const ssize_t got = ::read(fd_, bytes.data(), bytes.size());
    // A signal or an empty non-blocking descriptor is no hang-up; a read of 0 bytes is.
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return true;
    if (got <= 0) return false;
    std::vector<Event> out;
    for (ssize_t i = 0; i < got; ++i) keys_.feed(bytes[static_cast<std::size_t>(i)], out);
    ready_.insert(ready_.end(), out.begin(), out.end());
    return true;
}

TerminalInput::Wait TerminalInput::wait(std::chrono::milliseconds limit, Event& event) {
    while (true) {
        if (!ready_.empty()) {
            event = ready_.front();
            ready_.pop_front();
            return Wait::Event;
        }
        if (gone_) return Wait::HungUp;
        // A sequence begun waits only a moment for its rest.
        const bool pending = keys_.pending();
        // With a limit of 1000 ms and a sequence begun, this polls for 100 ms.
        const auto timeout = pending ? std::min(limit, std::chrono::milliseconds(KeyDecoder::kWait)) : limit;
        pollfd p{fd_, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(timeout.count()));
        if (ready < 0) {
            if (errno == EINTR) return Wait::Interrupted;
            gone_ = true;
            continue;
        }
        if (ready == 0) {
            if (!pending) return Wait::Nothing;
            std::vector<Event> out;
            keys_.expire(out);
            ready_.insert(ready_.end(), out.begin(), out.end());
            if (ready_.empty()) return Wait::Nothing;
            continue;
        }
        // Input is tested before the hang-up, so that bytes sent just ahead of it are still
        // decoded.
        if ((p.revents & POLLIN) != 0) {
            if (!readMore()) gone_ = true;
        } else if ((p.revents & kGone) != 0) {
            gone_ = true;
        }
    }
}

void TerminalInput::discard() {
    // Read out and decoded, not flushed: a flush can cut a sequence (a
    // click's report) in half, and its tail would then be read as text. A
    // sequence still coming in is kept, to be dropped or decoded whole.
    pollfd p{fd_, POLLIN, 0};
    // The zero timeout ends the loop once no input is waiting, so the read does not block.
    while (!gone_ && ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN) != 0) {
        if (!readMore()) gone_ = true;
    }
    ready_.clear();
}

}  // namespace ui
