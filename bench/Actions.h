#pragma once
// The actions the benchmark times, each as a user makes it: the screens are
// brought to where the action starts (not timed), then the click or menu
// pick that starts it runs through the event loop up to the redrawn screen
// (timed), and the result is checked, so that a fast wrong answer fails.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DataSet.h"
#include "Session.h"

namespace bench {

// One generated data set and the directories a run uses.
struct Stage {
    std::filesystem::path pristine;  // the generated files, never touched by a run
    std::filesystem::path work;      // the program's data directory
    std::filesystem::path drive;     // drive a:
    std::filesystem::path scratch;   // where the reference copy goes
    std::filesystem::path printed;   // the printer's file
    Landmarks marks;
    bool changed = false;  // the work files may differ from the generated ones
};

// One run of one action.
class Run {
public:
    explicit Run(Stage& stage);
    Stage& stage;
    const Landmarks& marks() const { return stage.marks; }
    Session& session() { return *session_; }
    App& app() { return session_->app; }

private:
    std::unique_ptr<Session> session_;
};

// What an action is to reach at full size, told beside its figures: a time
// limit or a share of the copy of the five files, and how much it may grow
// from the smaller set to the full one. Zero: no such goal.
struct Goal {
    double underMs = 0;
    const char* machine = "";  // where the time limit holds: "quiet", "loaded"
    double copyShare = 0;      // at most this many times the copy
    double growth = 0;
};

// Every action a clerk waits for at a screen.
inline constexpr Goal kInteractive{12, "quiet"};

struct Action {
    std::string name;
    // The data it works on, e.g. "32,767 bookings".
    std::function<std::string(const Landmarks&)> data;
    // The data files go back to the generated ones before each run.
    bool writes = false;
    std::function<void(Run&)> prepare;
    std::function<void(Run&)> step;
    // Empty when the action did what it should, else what went wrong.
    std::function<std::string(Run&)> check;
    Goal goal{};
};

std::vector<Action> allActions();
// The room board's, in BoardActions.cpp.
std::vector<Action> boardActions();

// "32,767".
std::string grouped(long n);

}  // namespace bench
