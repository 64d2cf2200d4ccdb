// The key reader on a real terminal device (a pty): what is typed arrives as
// events, and a terminal that goes away is told as such, at once and for
// good, instead of reading as an endless run of nothing.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "ui/curses/TerminalInput.h"

namespace {

using std::chrono::milliseconds;
using Wait = ui::TerminalInput::Wait;

struct Pty {
    Pty() {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return;
        terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
        termios raw{};
        ::tcgetattr(terminal, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(terminal, TCSANOW, &raw);
    }
    ~Pty() {
        closeMaster();
        if (terminal >= 0) ::close(terminal);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;
    void type(const std::string& bytes) const {
        ASSERT_EQ(::write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    void closeMaster() {
        if (master >= 0) ::close(master);
        master = -1;
    }
    int master = -1;
    int terminal = -1;
};

TEST(TerminalInput, TypedKeysArriveAsEventsAndALoneEscAfterTheWait) {
    Pty pty;
    ASSERT_GE(pty.terminal, 0);
    ui::TerminalInput input(pty.terminal);
    ui::Event e;
    EXPECT_EQ(input.wait(milliseconds(0), e), Wait::Nothing);
    pty.type("\x1b[Ax");
    ASSERT_EQ(input.wait(milliseconds(2000), e), Wait::Event);
    EXPECT_EQ(e.key, ui::Key::Up);
    ASSERT_EQ(input.wait(milliseconds(2000), e), Wait::Event);
    EXPECT_EQ(e.ch, 'x');
    pty.type("\x1b");
    ASSERT_EQ(input.wait(milliseconds(2000), e), Wait::Event);
    EXPECT_EQ(e.key, ui::Key::Escape);
    EXPECT_FALSE(input.hungUp());
}

TEST(TerminalInput, ATerminalThatGoesAwayIsHungUpAndStaysSo) {
    for (const bool waiting : {true, false}) {
        Pty pty;
        ASSERT_GE(pty.terminal, 0);
        ui::TerminalInput input(pty.terminal);
        pty.closeMaster();
        ui::Event e;
        if (waiting) {
            EXPECT_EQ(input.wait(milliseconds(2000), e), Wait::HungUp);
            EXPECT_EQ(input.wait(milliseconds(2000), e), Wait::HungUp);
        }
        EXPECT_TRUE(input.hungUp());  // asked while printing, without a read
    }
}

}  // namespace
