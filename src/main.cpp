// Talvero: conference-room reservations in an 80 x 25 terminal. The data
// files live in the current directory.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>

#include "App.h"
#include "platform/Clock.h"
#include "platform/Faults.h"
#include "platform/FileSystem.h"
#include "platform/Printer.h"
#include "shell/Shell.h"
#include "ui/Desktop.h"
#include "ui/EventLoop.h"
#include "ui/curses/CursesTerminal.h"

namespace {

std::unique_ptr<platform::Printer> makePrinter(platform::Faults& faults) {
    const char* file = std::getenv("TALVERO_PRINTER");
    if (file != nullptr && *file != '\0') return std::make_unique<platform::FilePrinter>(file, faults);
    return std::make_unique<platform::LpPrinter>(faults);
}

int run() {
    platform::Faults faults;
    platform::FileSystem files(std::filesystem::current_path(), faults);
    platform::SystemClock clock;
    const auto printer = makePrinter(faults);
    platform::Services services{files, clock, *printer};

    ui::CursesTerminal terminal;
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

int main() {
    // Whatever escapes, the terminal is given back before the message.
    std::set_terminate([] {
        ui::CursesTerminal::restore();
        std::fputs("talvero: stopped by an internal error\n", stderr);
        std::abort();
    });
    try {
        return run();
    } catch (const std::exception& e) {
        ui::CursesTerminal::restore();
        std::fprintf(stderr, "talvero: %s\n", e.what());
        return 1;
    }
}
