// The whole program, headless: fuzzed contents of the five data files, then
// a fuzzed stream of keys and clicks through the real event loop and its
// message boxes, with a blank disk in drive a and none in b. Afterwards no
// record file is left with a partial record it did not start with, no
// property file written by the program is cut inside a line (a copy keeps
// what it copies), no data file
// grew by more than its actions can add, and when the bookings, events and
// schedules started out linked as the program links them, they still are.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "shell/App.h"
#include "shell/Shell.h"
#include "support/Check.h"
#include "support/DataFiles.h"
#include "support/Links.h"
#include "support/ProgramInput.h"
#include "support/TestMachine.h"
#include "ui/EventLoop.h"
#include "ui/QueueTerminal.h"

namespace {

namespace fs = std::filesystem;
using fuzz::Snapshot;

// One action adds at most one record to a record file. A property save
// writes a 24-byte line per entry, and every entry comes from an item of
// the file (each at least one byte of it) or from an Add; a copy writes
// each item with four bytes more.
constexpr std::size_t kPropertyLineLength = 24;

void run(TestMachine& m, const std::vector<ui::Event>& events) {
    ui::QueueTerminal terminal;
    for (const ui::Event& event : events) terminal.push(event);
    ui::ModalDialogs dialogs(m.desktop, terminal);
    App app(m.services, m.desktop, dialogs);
    ui::EventLoop loop(m.desktop, terminal);
    m.desktop.dispatch([&app] { Mdir001_Load(app); });
    if (!m.desktop.quitRequested) loop.run();
}

bool wholeLines(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t end = bytes.find("\r\n");
        if (end == std::string_view::npos || end < 2 || bytes[0] != '"' || bytes[end - 1] != '"') return false;
        bytes.remove_prefix(end + 2);
    }
    return true;
}

// Files in `where` hold whole records, but for a partial record that the
// same file started with; a property file the program wrote, whole lines.
// A safety copy or a copy on a drive keeps what it copies: it may hold the
// damage its data file started with.
void expectWhole(const Snapshot& before, const Snapshot& after, const std::string& where, const Snapshot& dataAtStart) {
    for (const auto& [name, bytes] : after) {
        const bool copy = !where.empty() || name.ends_with(".TMP");
        const Snapshot& origins = copy ? dataAtStart : before;
        const auto was = origins.find(copy ? name.substr(0, name.find('.')) + ".DAT" : name);
        const bool untouched = !copy && was != before.end() && was->second == bytes;
        const auto length = static_cast<std::size_t>(fuzz::recordLengthOf(name));
        if (length == 0) {
            const bool damagedFrom = copy && was != origins.end() && !wholeLines(was->second);
            if (name.starts_with("PROPARAY.") && !untouched && !damagedFrom && !wholeLines(bytes))
                fuzz::fail(where + name + " is cut inside a line");
            continue;
        }
        const std::size_t tail = bytes.size() % length;
        if (tail != 0 && (was == origins.end() || was->second.size() % length != tail))
            fuzz::fail(where + name + " ends in a partial record of " + std::to_string(tail) + " bytes");
    }
}

void expectBoundedGrowth(const Snapshot& before, const Snapshot& after, std::size_t actions) {
    for (const fuzz::DataFile& file : fuzz::kDataFiles) {
        const auto was = before.find(file.name);
        const auto is = after.find(file.name);
        if (is == after.end()) continue;
        const std::size_t start = was == before.end() ? 0 : was->second.size();
        const std::size_t bound = file.recordLength > 0 ? start + actions * static_cast<std::size_t>(file.recordLength)
                                                        : kPropertyLineLength * (start + actions);
        if (is->second.size() > bound)
            fuzz::fail(std::string(file.name) + " grew from " + std::to_string(start) + " to " +
                       std::to_string(is->second.size()) + " bytes in " + std::to_string(actions) + " actions");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::ProgramInput input =
        fuzz::ProgramInput::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    TestMachine m("06-14-1995");
    const fs::path disk = m.dir.path() / "disk";
    fs::create_directory(disk);
    m.files.setDrive('a', disk);
    m.files.setDrive('b', m.dir.path() / "no-disk");
    for (std::size_t i = 0; i < input.files.size(); ++i) {
        if (input.files[i]) m.writeFile(fuzz::kDataFiles[i].name, *input.files[i]);
    }
    const Snapshot before = fuzz::snapshot(m.dir.path());
    const bool linkedAtStart = !fuzz::brokenLink(fuzz::recordFiles(before));

    run(m, input.events);

    const Snapshot after = fuzz::snapshot(m.dir.path());
    expectWhole(before, after, "", before);
    expectWhole({}, fuzz::snapshot(disk), "a:", before);
    // The load of the main window is an action too.
    expectBoundedGrowth(before, after, input.events.size() + 1);
    if (linkedAtStart) {
        if (const auto broken = fuzz::brokenLink(fuzz::recordFiles(after))) fuzz::fail("link broken: " + *broken);
    }
    return 0;
}
