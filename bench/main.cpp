// The benchmark: generates consistent data sets at two sizes (full, and a
// quarter of it for the growth check), runs every action of allActions()
// on both through the real screens, and prints a table of the times.
//
//   talvero_bench [--runs N] [--budget SECONDS] [--records N] [--only TEXT]...
//   talvero_bench --generate DIR [--records N]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "Actions.h"
#include "DataSet.h"
#include "Measure.h"
#include "check/Check.h"

namespace fs = std::filesystem;

namespace {

// What the command line sets. The initial values are what a call without arguments runs with, and
// parse overwrites only the ones that are named.
struct Options {
    int runs = 5;
    double budgetSeconds = 30;  // per action and size; at least one run
    int records = 32767;
    // Parts of names, matched anywhere and by case; an action or tool runs when one of them fits.
    // Left empty, nothing is filtered out.
    std::vector<std::string> only;
    // Doubles as the mode switch: while it is empty main runs the benchmark, otherwise it only
    // writes a data set here.
    fs::path generateInto;
};

// Ends the process with status 2, which keeps a wrong command line apart from a failed run (1) and
// from faulty generated files (3).
[[noreturn]] void usage() {
    std::fputs(
        "usage: talvero_bench [--runs N] [--budget SECONDS] [--records N] [--only TEXT]...\n"
        "       talvero_bench --generate DIR [--records N]\n",
        stderr);
    std::exit(2);
}

// Walks the arguments in pairs of option and value. Numbers go through std::stoi and std::stod,
// which throw on text that is no number; main catches that and returns 1, so the usage text is not
// shown for it.
Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Each option needs a value, so a last argument standing alone is refused before its name
        // is even looked at.
        if (i + 1 >= argc) usage();
        const std::string value = argv[++i];
        if (arg == "--runs")
            o.runs = std::max(1, std::stoi(value));
        else if (arg == "--budget")
            o.budgetSeconds = std::stod(value);
        else if (arg == "--records")
            o.records = std::stoi(value);
        else if (arg == "--only")
            o.only.push_back(value);
        else if (arg == "--generate")
            o.generateInto = value;
        else
            usage();
    }
    return o;
}

// The shape at `records` a file, scaled from the full one.
bench::Shape shapeOf(int records) {
    const bench::Shape full;
    // Scales in proportion and rounds to the nearest whole: at half the full record count, a
    // figure of 101 gives 50.5 and becomes 51. The double comes first in the product, so it is not
    // computed in int.
    auto scaled = [&](int n) { return static_cast<int>(std::lround(static_cast<double>(n) * records / full.records)); };
    return {records, scaled(full.personBookings), scaled(full.pastEvents)};
}

// Generates a data set and returns its landmarks only if the check finds no problem. Otherwise the
// process ends with status 3, since times taken on inconsistent files would mean nothing.
bench::Landmarks generateChecked(const fs::path& dir, const bench::Shape& shape) {
    const bench::Landmarks marks = bench::generate(dir, shape);
    // The program's own check must find nothing in them.
    const auto problems = check::findProblems(snapshot::Source::ofDirectory(dir));
    // All findings are printed before the exit below, so one run shows everything that is wrong
    // with the set.
    for (const snapshot::Finding& p : problems)
        std::fprintf(stderr, "generated files: %s\n", snapshot::describe(p).c_str());
    if (!problems.empty()) std::exit(3);
    return marks;
}

// Lays out the folders of one data size and fills them. The pristine set is generated and checked
// once; the work folder starts as a copy of it, and runAction copies it again after an action that
// writes.
bench::Stage makeStage(const fs::path& root, const bench::Shape& shape) {
    bench::Stage stage;
    // The record count names the folder, which keeps the stages of different sizes apart under one
    // root.
    const fs::path base = root / std::to_string(shape.records);
    stage.pristine = base / "pristine";
    stage.work = base / "work";
    stage.drive = base / "drive-a";
    stage.scratch = base / "scratch";
    stage.printed = base / "printed.txt";
    for (const fs::path& dir : {stage.pristine, stage.work, stage.drive, stage.scratch}) fs::create_directories(dir);
    stage.marks = generateChecked(stage.pristine, shape);
    bench::copyPlain(stage.pristine, stage.work);
    return stage;
}

bool wanted(const Options& o, const std::string& name) {
    if (o.only.empty()) return true;
    for (const std::string& part : o.only) {
        if (name.find(part) != std::string::npos) return true;
    }
    return false;
}

// The fsync copy runs whatever the filter says, because its median is the divisor of the copy
// column and of the goals given as a share of a copy.
bool selected(const Options& o, const bench::Action& a) {
    return a.name == "copy the five files, fsync each" || wanted(o, a.name);
}

struct Result {
    bench::Summary summary;
    std::string problem;
};

// Runs an action on one stage: `runs` times, or fewer when the budget is spent.
Result runAction(const bench::Action& action, bench::Stage& stage, const Options& o) {
    std::vector<bench::Sample> samples;
    Result result;
    double spent = 0;
    // The budget is looked at between runs, never during one, and the first run ignores it. With
    // 30 s and a step of 12 s, the sums before each run are 0, 12, 24 and 36 s, so three runs are
    // made.
    for (int i = 0; i < o.runs && (i == 0 || spent < o.budgetSeconds * 1000); ++i) {
        // The restore is put off until the next run needs it and is carried over between actions:
        // the first run of an action also cleans up after the last writing run of the one before.
        if (stage.changed) bench::copyPlain(stage.pristine, stage.work);
        // Set before the step and not after it, from what the action declares. An action that
        // changes the data files without setting writes would hand them on changed to the runs
        // that follow.
        stage.changed = action.writes;
        bench::Run run(stage);
        if (action.prepare) action.prepare(run);
        // Only the step is timed. Restoring the files, building the run, preparing and checking
        // count neither in the sample nor against the budget.
        samples.push_back(bench::measure([&] { action.step(run); }));
        spent += samples.back().ms;
        if (action.check) result.problem = action.check(run);
        // A wrong result ends the runs at once; the samples so far, this one included, still go
        // into the summary.
        if (!result.problem.empty()) break;
    }
    result.summary = bench::summarize(samples);
    return result;
}

// The goal beside the full set's figures, and whether they reach it.
std::string verdict(const bench::Goal& goal, double ms, double copyMs, double growth) {
    std::string text;
    // Each goal above zero adds its text and can only turn this to false, so all of them must
    // hold. A goal of zero is not set, and with none set the result is empty.
    bool met = true;
    char part[64];
    if (goal.underMs > 0) {
        std::snprintf(part, sizeof part, "< %.0f ms (%s)", goal.underMs, goal.machine);
        text += part;
        met = ms < goal.underMs;
    }
    if (goal.copyShare > 0) {
        std::snprintf(part, sizeof part, "<= %.1f x copy", goal.copyShare);
        text += part;
        // Without a copy time the share counts as missed, which also avoids dividing by zero. With
        // a share of 1.5 and a copy of 60 ms, 90 ms is just met.
        met = met && copyMs > 0 && ms / copyMs <= goal.copyShare;
    }
    if (goal.growth > 0) {
        std::snprintf(part, sizeof part, ", growth <= x%.1f", goal.growth);
        text += part;
        met = met && growth <= goal.growth;
    }
    if (text.empty()) return "";
    return text + (met ? ": met" : ": MISSED");
}

void printRow(const std::string& action, const std::string& data, const Result& r, double copyMs,
              const std::string& growth, const std::string& goal) {
    const bench::Summary& s = r.summary;
    // The copy column shows 0.0 when there is no copy time to divide by.
    std::printf("%-42s | %-34s | %4d | %10.1f | %10.1f | %7.1f | %6.1f | %6.1f | %-6s | %s\n", action.c_str(),
                data.c_str(), s.runs, s.medianMs, s.worstMs, copyMs > 0 ? s.medianMs / copyMs : 0.0, s.peakMb,
                s.growthMb, growth.c_str(), goal.c_str());
    if (!r.problem.empty()) std::printf("  ** WRONG RESULT: %s\n", r.problem.c_str());
    // Flushed row by row, so that finished rows show while a long action is still running, even
    // when the output goes to a pipe or file.
    std::fflush(stdout);
}

// The largest of the five data files, in MB.
double largestFileMb(const fs::path& dir) {
    std::uintmax_t largest = 0;
    for (const char* name : bench::dataFileNames()) largest = std::max(largest, fs::file_size(dir / name));
    return static_cast<double>(largest) / (1024.0 * 1024.0);
}

// The command-line tools run on the full set, each as its own process, and
// their peak memory held against the largest data file. False when one
// does not run through.
bool printTools(const bench::Stage& full, const Options& o) {
    // The tool is looked for beside the benchmark's own executable, found through the Linux /proc
    // link, so the current directory does not matter.
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "talvero";
    const std::string dir = full.pristine.string();
    const fs::path feeds = full.scratch / "feeds";
    fs::create_directories(feeds);
    struct Tool {
        std::string name;
        std::vector<std::string> args;
        double share;  // the goal: at most this many times the largest file
    };
    const Tool tools[] = {
        {"talvero check", {"check", "-d", dir}, 2},
        {"talvero export --format csv", {"export", "--format", "csv", "-d", dir}, 2},
        {"talvero export --format ics", {"export", "--format", "ics", "-d", dir}, 3},
        {"talvero export --format ics --feeds", {"export", "--format", "ics", "--feeds", feeds.string(), "-d", dir}, 3},
    };
    const double largest = largestFileMb(full.pristine);
    bool ran = true;
    // The heading waits for the first tool that passes the filter; when none does, nothing is
    // printed.
    bool header = false;
    for (const Tool& tool : tools) {
        if (!wanted(o, tool.name)) continue;
        if (!header) {
            std::printf(
                "\nPeak memory of the command-line tools on the full set, each run once as a process of its own"
                " (largest data file %.1f MB):\n\n",
                largest);
            std::printf("%-42s | %7s | %9s | %s\n", "tool", "peak MB", "x largest", "goal");
            std::printf("%s\n", std::string(90, '-').c_str());
            header = true;
        }
        const double peak = bench::programPeakMb(program, tool.args);
        if (peak < 0) {
            std::printf("%-42s | ** did not run through (%s)\n", tool.name.c_str(), program.c_str());
            ran = false;
            // A tool that fails is noted in the result, but the remaining ones still run.
            continue;
        }
        // With a largest file of 10 MB and a peak of 19 MB this is 1.90, which meets a goal of 2.
        // A missed goal is only printed; it does not make the function return false.
        const double share = peak / largest;
        std::printf("%-42s | %7.1f | %9.2f | <= %.0f x largest: %s\n", tool.name.c_str(), peak, share, tool.share,
                    share <= tool.share ? "met" : "MISSED");
    }
    return ran;
}

int runBenchmark(const Options& o) {
    // The process id in the name keeps benchmarks running at the same time out of each other's
    // files.
    const fs::path root = fs::temp_directory_path() / ("talvero-bench-" + std::to_string(::getpid()));
    std::vector<bench::Stage> stages;
    // The smaller set must come first: the loop below takes index 0 as the base of the growth and
    // index 1 as the full size. With 32767 records the smaller one has 4095, as the division drops
    // the rest.
    for (int records : {o.records / 8, o.records}) stages.push_back(makeStage(root, shapeOf(records)));

    std::printf("Talvero benchmark: %d run(s) an action, at most %.0f s of runs an action and size.\n", o.runs,
                o.budgetSeconds);
    std::printf(
        "Data sets of %s and %s records a file; growth is the full set's median over the smaller one's"
        " (x8 data: x8 is linear).\n",
        bench::grouped(stages[0].marks.records).c_str(), bench::grouped(stages[1].marks.records).c_str());
    std::printf(
        "The last record of BOOKING.DAT, EVENT.DAT and ROOMSCHD.DAT is free (so that a save finds room);"
        " the past events the purge deletes are spread over all of EVENT.DAT.\n");
    std::printf("Largest data file at full size: %.1f MB.\n\n", largestFileMb(stages[1].pristine));
    std::printf("%-42s | %-34s | %4s | %10s | %10s | %7s | %6s | %6s | %-6s | %s\n", "action", "data", "runs",
                "median ms", "worst ms", "x copy", "RSS MB", "+MB", "growth", "goal at full size");
    std::printf("%s\n", std::string(190, '-').c_str());

    // One copy time per size, zero until the copy action has run. Actions are therefore compared
    // with a copy only if they come after it in allActions().
    std::vector<double> copyMs(stages.size(), 0);
    bool failed = false;
    for (const bench::Action& action : bench::allActions()) {
        if (!selected(o, action)) continue;
        std::vector<double> medians;
        for (std::size_t i = 0; i < stages.size(); ++i) {
            const Result r = runAction(action, stages[i], o);
            if (action.name == "copy the five files, fsync each") copyMs[i] = r.summary.medianMs;
            medians.push_back(r.summary.medianMs);
            char growth[32] = "";
            std::string goal;
            // Growth and goal appear only on the full-size row, once the smaller median is known
            // and not zero. Medians of 10 and 80 ms give x8.0, which is linear for eight times the
            // data.
            if (i == 1 && medians[0] > 0) {
                const double ratio = medians[1] / medians[0];
                std::snprintf(growth, sizeof growth, "x%.1f", ratio);
                goal = verdict(action.goal, medians[1], copyMs[1], ratio);
            }
            printRow(i == 0 ? action.name : "", action.data(stages[i].marks), r, copyMs[i], growth, goal);
            // Only wrong results, and tools that do not run through, make the exit status 1; a
            // missed goal leaves it at 0.
            failed = failed || !r.problem.empty();
        }
    }
    // The call stands on the left of the ||, so the tools run even when an action has already
    // failed.
    failed = !printTools(stages[1], o) || failed;
    // Takes the error of the removal, so that a folder that cannot be deleted neither throws nor
    // changes the exit status.
    std::error_code ignored;
    fs::remove_all(root, ignored);
    return failed ? 1 : 0;
}

}  // namespace

// Either writes one checked data set and describes it, or runs the benchmark. Exceptions derived
// from std::exception, from parsing as well as from file work, end here as a message and status 1.
int main(int argc, char** argv) {
    try {
        const Options o = parse(argc, argv);
        if (!o.generateInto.empty()) {
            fs::create_directories(o.generateInto);
            const bench::Landmarks m = generateChecked(o.generateInto, shapeOf(o.records));
            std::printf("%s records a file written to %s; today is %s.\n", bench::grouped(m.records).c_str(),
                        o.generateInto.c_str(), m.today.c_str());
            // Names entries of the generated set that can be searched for by hand in the program.
            std::printf("Room %s alone has \"%s\"; its event on %s at %s is %s %s; %s has %d bookings.\n",
                        m.rareRoomNo.c_str(), m.rareProperty.c_str(), m.eventDate.c_str(), m.eventStart.c_str(),
                        m.eventName.c_str(), m.eventInits.c_str(), m.personName.c_str(), m.personBookings);
            return 0;
        }
        return runBenchmark(o);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "talvero_bench: %s\n", e.what());
        return 1;
    }
}
