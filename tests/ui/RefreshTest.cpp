// A long action has the screen drawn while it runs.
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace {

// Keeps what the name box showed in every picture presented.
struct RecordingTerminal : ui::QueueTerminal {
    void present(const ui::Canvas& canvas) override {
        QueueTerminal::present(canvas);
        shown.push_back(canvas.text(1, 12, 10));
    }
    std::vector<std::string> shown;
};

TEST(Refresh, ALongActionIsDrawnWhileItRunsButNotForEveryStep) {
    using Clock = std::chrono::steady_clock;
    ui::Desktop desktop;
    SampleForm f;
    f.add(f.labName);
    f.add(f.txtName);
    desktop.show(f);
    RecordingTerminal term;
    {
        ui::EventLoop loop(desktop, term);
        desktop.dispatch([&] {
            f.txtName.setText("Working");
            desktop.refresh();
            // The first call draws at once, in the middle of the action.
            ASSERT_EQ(term.shown, std::vector<std::string>{"Working   "});

            // Steps as fast as they come, for a little over two intervals.
            const auto start = Clock::now();
            long steps = 0;
            while (Clock::now() - start < ui::Desktop::kRefreshInterval * 5 / 2) {
                f.txtName.setText(std::to_string(++steps));
                desktop.refresh();
            }
            const auto intervals = (Clock::now() - start) / ui::Desktop::kRefreshInterval;
            const std::size_t drawn = term.shown.size() - 1;
            EXPECT_GE(drawn, 1u);
            EXPECT_LE(drawn, static_cast<std::size_t>(intervals) + 1);
            EXPECT_LT(drawn, static_cast<std::size_t>(steps) / 100);
            EXPECT_NE(term.shown.back(), "Working   ");
        });
    }
    // The loop is gone: nothing is left to draw with.
    EXPECT_FALSE(desktop.presenter);
    desktop.refresh();
}

}  // namespace
