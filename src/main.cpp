// Talvero: conference-room reservations in an 80 x 25 terminal. The command
// line picks the screens (in the data directory) or a sub-command.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>

#include "cli/Run.h"
#include "platform/Clock.h"
#include "platform/Faults.h"
#include "platform/FileSystem.h"
#include "platform/Printer.h"
#include "shell/App.h"
#include "shell/Shell.h"
#include "ui/Desktop.h"
#include "ui/EventLoop.h"
#include "ui/curses/CursesTerminal.h"

namespace {

// While lp runs the screen is kept drawn, and a signal to end stops it.
std::unique_ptr<platform::Printer> makePrinter(platform::Faults& faults, ui::CursesTerminal& terminal) {
    const char* file = std::getenv("TALVERO_PRINTER");
    if (file != nullptr && *file != '\0') return std::make_unique<platform::FilePrinter>(file, faults);
    return std::make_unique<platform::LpPrinter>(faults, [&terminal] {
        terminal.idle();
        return ui::CursesTerminal::signalReceived() == 0;
    });
}

int runScreens(const std::filesystem::path& dataDir) {
    ui::CursesTerminal terminal;
    platform::Faults faults;
    platform::FileSystem files(dataDir, faults);
    platform::SystemClock clock;
    const auto printer = makePrinter(faults, terminal);
    platform::Services services{files, clock, *printer};

    ui::Desktop desktop;
    ui::ModalDialogs dialogs(desktop, terminal);
    App app(services, desktop, dialogs);
    ui::EventLoop loop(desktop, terminal);
    desktop.dispatch([&app] { Mdir001_Load(app); });
    if (!desktop.quitRequested) loop.run();
    const int signo = ui::CursesTerminal::signalReceived();
    return signo != 0 ? 128 + signo : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Whatever escapes, the terminal is given back before the message.
    std::set_terminate([] {
        ui::CursesTerminal::restore();
        std::fputs("talvero: stopped by an internal error\n", stderr);
        std::abort();
    });
    try {
        std::filesystem::path dataDir;
        const cli::Parsed parsed = cli::parse(argc, argv);
        if (const auto status = cli::runWithoutScreens(parsed, dataDir, std::cout, std::cerr)) return *status;
        // Under cron or in a pipe there is nobody to answer the screens.
        if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
            std::cerr << cli::noTerminalMessage() << '\n';
            return cli::kUsageError;
        }
        return runScreens(dataDir);
    } catch (const ui::TerminalRefused& refused) {
        std::cerr << "talvero: " << refused.what() << '\n';
        return cli::kUsageError;
    } catch (const std::exception& e) {
        ui::CursesTerminal::restore();
        std::fprintf(stderr, "talvero: %s\n", e.what());
        return 1;
    }
}
