// The benchmark: generates consistent data sets at two sizes (full, and a
// quarter of it for the growth check), runs every action of allActions()
// on both through the real screens, and prints a table of the times.
//
//   talvero_bench [--runs N] [--budget SECONDS] [--records N] [--only TEXT]...
//   talvero_bench --generate DIR [--records N]
#include <unistd.h>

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

struct Options {
    int runs = 5;
    double budgetSeconds = 30;  // per action and size; at least one run
    int records = 32767;
    std::vector<std::string> only;
    fs::path generateInto;
};

[[noreturn]] void usage() {
    std::fputs(
        "usage: talvero_bench [--runs N] [--budget SECONDS] [--records N] [--only TEXT]...\n"
        "       talvero_bench --generate DIR [--records N]\n",
        stderr);
    std::exit(2);
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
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
    auto scaled = [&](int n) { return static_cast<int>(std::lround(static_cast<double>(n) * records / full.records)); };
    return {records, scaled(full.personBookings), scaled(full.pastEvents)};
}

bench::Landmarks generateChecked(const fs::path& dir, const bench::Shape& shape) {
    const bench::Landmarks marks = bench::generate(dir, shape);
    // The program's own check must find nothing in them.
    const auto problems = check::findProblems(snapshot::Source::ofDirectory(dir));
    for (const snapshot::Finding& p : problems)
        std::fprintf(stderr, "generated files: %s\n", snapshot::describe(p).c_str());
    if (!problems.empty()) std::exit(3);
    return marks;
}

bench::Stage makeStage(const fs::path& root, const bench::Shape& shape) {
    bench::Stage stage;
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

bool selected(const Options& o, const bench::Action& a) {
    if (o.only.empty() || a.name == "copy the five files, fsync each") return true;
    for (const std::string& part : o.only) {
        if (a.name.find(part) != std::string::npos) return true;
    }
    return false;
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
    for (int i = 0; i < o.runs && (i == 0 || spent < o.budgetSeconds * 1000); ++i) {
        if (stage.changed) bench::copyPlain(stage.pristine, stage.work);
        stage.changed = action.writes;
        bench::Run run(stage);
        if (action.prepare) action.prepare(run);
        samples.push_back(bench::measure([&] { action.step(run); }));
        spent += samples.back().ms;
        if (action.check) result.problem = action.check(run);
        if (!result.problem.empty()) break;
    }
    result.summary = bench::summarize(samples);
    return result;
}

void printRow(const std::string& action, const std::string& data, const Result& r, double copyMs,
              const std::string& growth) {
    const bench::Summary& s = r.summary;
    std::printf("%-42s | %-34s | %4d | %10.1f | %10.1f | %7.1f | %6.1f | %6.1f | %s\n", action.c_str(), data.c_str(),
                s.runs, s.medianMs, s.worstMs, copyMs > 0 ? s.medianMs / copyMs : 0.0, s.peakMb, s.growthMb,
                growth.c_str());
    if (!r.problem.empty()) std::printf("  ** WRONG RESULT: %s\n", r.problem.c_str());
    std::fflush(stdout);
}

int runBenchmark(const Options& o) {
    const fs::path root = fs::temp_directory_path() / ("talvero-bench-" + std::to_string(::getpid()));
    std::vector<bench::Stage> stages;
    for (int records : {o.records / 4, o.records}) stages.push_back(makeStage(root, shapeOf(records)));

    std::printf("Talvero benchmark: %d run(s) an action, at most %.0f s of runs an action and size.\n", o.runs,
                o.budgetSeconds);
    std::printf(
        "Data sets of %s and %s records a file; growth is the full set's median over the smaller one's"
        " (x4 data: x4 is linear).\n",
        bench::grouped(stages[0].marks.records).c_str(), bench::grouped(stages[1].marks.records).c_str());
    std::printf(
        "The last record of BOOKING.DAT, EVENT.DAT and ROOMSCHD.DAT is free (so that a save finds room);"
        " the past events the purge deletes are spread over all of EVENT.DAT.\n");
    std::printf("Largest data file (ROOMSCHD.DAT) at full size: %.1f MB.\n\n",
                static_cast<double>(fs::file_size(stages[1].pristine / "ROOMSCHD.DAT")) / (1024.0 * 1024.0));
    std::printf("%-42s | %-34s | %4s | %10s | %10s | %7s | %6s | %6s | %s\n", "action", "data", "runs", "median ms",
                "worst ms", "x copy", "RSS MB", "+MB", "growth");
    std::printf("%s\n", std::string(150, '-').c_str());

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
            if (i == 1 && medians[0] > 0) std::snprintf(growth, sizeof growth, "x%.1f", medians[1] / medians[0]);
            printRow(i == 0 ? action.name : "", action.data(stages[i].marks), r, copyMs[i], growth);
            failed = failed || !r.problem.empty();
        }
    }
    std::error_code ignored;
    fs::remove_all(root, ignored);
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options o = parse(argc, argv);
        if (!o.generateInto.empty()) {
            fs::create_directories(o.generateInto);
            const bench::Landmarks m = generateChecked(o.generateInto, shapeOf(o.records));
            std::printf("%s records a file written to %s; today is %s.\n", bench::grouped(m.records).c_str(),
                        o.generateInto.c_str(), m.today.c_str());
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
