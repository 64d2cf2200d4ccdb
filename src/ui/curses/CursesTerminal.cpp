#include "ui/curses/CursesTerminal.h"

#include <langinfo.h>
#include <ncurses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <stdexcept>
#include <string>

#include "ui/Controls.h"
#include "ui/curses/TerminalType.h"

namespace ui {

namespace {

volatile std::sig_atomic_t gSignal = 0;
volatile std::sig_atomic_t gResized = 0;
bool gActive = false;
SCREEN* gScreen = nullptr;
// The terminal has no alternate screen: the exit leaves it cleared, the
// cursor at the top.
bool gHomeOnExit = false;

extern "C" void onSignal(int signo) { gSignal = signo; }
extern "C" void onResize(int) { gResized = 1; }

// How often the key reader wakes up to look for a signal's flag.
constexpr std::chrono::milliseconds kWake{200};

// Palette number (0-15) to the curses colour of the same look.
constexpr std::array<short, 8> kBase = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                        COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

bool gMonochrome = false;  // no colours, or NO_COLOR asks for none
bool gBright = false;      // the terminal has 16 colours and pairs for all of them
std::array<bool, 257> gPairReady{};

// The pair number and extra attributes for a cell's colours.
void colorFor(Colors c, Look look, short& pair, attr_t& attrs) {
    const int bg = c.bg & 15;
    const int fg = c.fg & 15;
    attrs = A_NORMAL;
    if (gMonochrome) {
        // Colours alone tell fields and buttons from the form; here the
        // look has to.
        pair = 0;
        switch (look) {
        case Look::Plain: break;
        case Look::Field:
        case Look::Cursor: attrs = A_UNDERLINE; break;
        case Look::Button: attrs = A_BOLD; break;
        case Look::Focus: attrs = A_REVERSE; break;
        }
        return;
    }
    short cursesFg = 0;
    short cursesBg = 0;
    if (gBright) {
        pair = static_cast<short>(bg * 16 + fg + 1);
        cursesFg = static_cast<short>(kBase[static_cast<std::size_t>(fg & 7)] + (fg & 8));
        cursesBg = static_cast<short>(kBase[static_cast<std::size_t>(bg & 7)] + (bg & 8));
    } else {
        // Eight colours: bright text becomes bold, bright backgrounds their dark kin.
        pair = static_cast<short>((bg & 7) * 8 + (fg & 7) + 1);
        cursesFg = kBase[static_cast<std::size_t>(fg & 7)];
        cursesBg = kBase[static_cast<std::size_t>(bg & 7)];
        if (fg & 8) attrs = A_BOLD;
    }
    if (look == Look::Cursor) attrs |= A_UNDERLINE;
    if (!gPairReady[static_cast<std::size_t>(pair)]) {
        init_pair(pair, cursesFg, cursesBg);
        gPairReady[static_cast<std::size_t>(pair)] = true;
    }
}

void installSignals() {
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    // File writes under way restart and finish; the key reader wakes up
    // often enough to see the flag.
    sa.sa_flags = SA_RESTART;
    // Every signal whose default is to end the program quietly: the
    // terminal is given back first.
    for (int s : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM}) sigaction(s, &sa, nullptr);
    sa.sa_handler = onResize;
    sigaction(SIGWINCH, &sa, nullptr);
}

// A string of the terminal's description, or null.
const char* capability(const char* name) {
    const char* value = tigetstr(name);
    return value == nullptr || value == reinterpret_cast<const char*>(-1) || *value == '\0' ? nullptr : value;
}

// The line pieces of the terminal's own line-drawing set.
const cchar_t* linePiece(Line line) {
    switch (line) {
    case Line::None:
    case Line::Horizontal: return WACS_HLINE;
    case Line::Vertical: return WACS_VLINE;
    case Line::TopLeft: return WACS_ULCORNER;
    case Line::TopRight: return WACS_URCORNER;
    case Line::BottomLeft: return WACS_LLCORNER;
    case Line::BottomRight: return WACS_LRCORNER;
    case Line::LeftTee: return WACS_LTEE;
    case Line::RightTee: return WACS_RTEE;
    case Line::TopTee: return WACS_TTEE;
    case Line::BottomTee: return WACS_BTEE;
    case Line::Cross: return WACS_PLUS;
    case Line::Shade: return WACS_CKBOARD;
    case Line::Block: return WACS_BLOCK;
    }
    return WACS_HLINE;
}

// Whether the locale's character set has the character, printable.
bool localeShows(char32_t ch) {
    if (std::iswprint(static_cast<wint_t>(ch)) == 0) return false;
    std::array<char, MB_LEN_MAX> bytes{};
    std::mbstate_t state{};
    return std::wcrtomb(bytes.data(), static_cast<wchar_t>(ch), &state) != static_cast<std::size_t>(-1);
}

// The locale the environment names for characters; empty when none.
std::string requestedLocale() {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return "";
}

// Takes the character set the screens are drawn in: the locale's where it
// names one, UTF-8 where it names none. Throws for a TALVERO_CHARSET that
// is none of those the screens know.
Charset takeCharset() {
    std::setlocale(LC_ALL, "");
    const bool loaded = std::setlocale(LC_CTYPE, "") != nullptr;
    CharsetChoice choice =
        chooseCharset(std::getenv("TALVERO_CHARSET"), requestedLocale(), loaded, nl_langinfo(CODESET));
    if (!choice.error.empty()) throw TerminalRefused(choice.error);
    // A system without the UTF-8 locale still has ASCII.
    if (!choice.ctype.empty() && std::setlocale(LC_CTYPE, choice.ctype.c_str()) == nullptr) {
        std::setlocale(LC_CTYPE, "C");
        choice.charset = Charset::Ascii;
    }
    return choice.charset;
}

// What curses asks the terminal to report: presses, and the wheel, which
// arrives as presses of buttons 4 (up) and 5 (down). The key reader reads
// the reports.
#ifdef BUTTON5_PRESSED
constexpr mmask_t kWheelDown = BUTTON5_PRESSED;
#else
constexpr mmask_t kWheelDown = 0;
#endif
constexpr mmask_t kMouseMask = BUTTON1_PRESSED | BUTTON1_CLICKED | BUTTON4_PRESSED | kWheelDown;

const char kTooSmall[] = "Talvero needs a terminal of at least 80 x 24: please enlarge this window.";

// The description to run on, or why there is none.
std::string terminalType() {
    const char* env = std::getenv("TERM");
    const std::string term = env != nullptr ? env : "";
    if (term.empty()) throw TerminalRefused("TERM is not set, so the type of this terminal is unknown");
    const TerminalChoice choice = chooseTerminal(term);
    if (choice.chosen.empty()) throw TerminalRefused("this system has no description of the terminal TERM=" + term);
    if (!choice.canAddress)
        throw TerminalRefused("the terminal TERM=" + term + " cannot move its cursor, which the screens need");
    if (choice.chosen != term)
        std::fprintf(stderr, "talvero: this system has no description of TERM=%s; using %s\n", term.c_str(),
                     choice.chosen.c_str());
    return choice.chosen;
}

}  // namespace

CursesTerminal::CursesTerminal() : input_(STDIN_FILENO) {
    const Charset charset = takeCharset();
    glyphs_ = glyphTable(charset, localeShows);
    const std::string type = terminalType();
    gScreen = newterm(type.c_str(), stdout, stdin);
    if (gScreen == nullptr) throw TerminalRefused("the terminal TERM=" + type + " cannot be used");
    gActive = true;
    gHomeOnExit = capability("smcup") == nullptr;
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    // The keys are read here, not by curses; this puts the cursor keys and
    // the keypad in the mode whose sequences the description lists. Keys
    // typed ahead never cut a drawing short: the reader takes them after.
    keypad(stdscr, TRUE);
    typeahead(-1);
    defineKeys();
    mousemask(kMouseMask, nullptr);
    mouseinterval(0);
    const char* noColor = std::getenv("NO_COLOR");
    gMonochrome = !has_colors() || (noColor != nullptr && *noColor != '\0');
    if (!gMonochrome) {
        start_color();
        gBright = COLORS >= 16 && COLOR_PAIRS > 256;
    }
    installSignals();
    curs_set(0);
}

CursesTerminal::~CursesTerminal() { restore(); }

void CursesTerminal::restore() {
    if (!gActive) return;
    gActive = false;
    // Cleared first: on a terminal that ignores the alternate screen its
    // description lists (GNU screen's default), that is all there is.
    clear();
    refresh();
    curs_set(1);
    endwin();
    // Without one, the prompt starts at the top, as after clear(1).
    if (gHomeOnExit) {
        if (const char* clearScreen = capability("clear")) putp(clearScreen);
        std::fflush(stdout);
    }
    if (gScreen != nullptr) {
        delscreen(gScreen);
        gScreen = nullptr;
    }
}

void CursesTerminal::defineKeys() {
    // What the description lists wins over the usual meaning of a sequence.
    const std::pair<const char*, Key> keys[] = {
        {"kcuu1", Key::Up},     {"kcud1", Key::Down},   {"kcub1", Key::Left}, {"kcuf1", Key::Right},
        {"khome", Key::Home},   {"kend", Key::End},     {"kpp", Key::PageUp}, {"knp", Key::PageDown},
        {"kdch1", Key::Delete}, {"kcbt", Key::BackTab}, {"kent", Key::Enter}, {"kf1", Key::F1},
        {"kf10", Key::F10},     {"kich1", Key::None},   {"kb2", Key::None},
    };
    for (const auto& [name, key] : keys) {
        if (const char* sequence = capability(name)) input_.keys().define(sequence, key);
    }
    // The other function keys are keys too, of no use on the screens.
    for (int f = 2; f <= 63; ++f) {
        if (f == 10) continue;
        const std::string name = "kf" + std::to_string(f);
        if (const char* sequence = capability(name.c_str())) input_.keys().define(sequence, Key::None);
    }
}

int CursesTerminal::signalReceived() { return gSignal; }

bool CursesTerminal::tooSmall() const { return LINES < kWorkRows || COLS < kScreenCols; }

int CursesTerminal::top() const { return LINES >= kScreenRows ? (LINES - kScreenRows) / 2 : 0; }

int CursesTerminal::left() const { return (COLS - kScreenCols) / 2; }

bool CursesTerminal::followSize() {
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0 ||
        (size.ws_row == LINES && size.ws_col == COLS))
        return false;
    resizeterm(size.ws_row, size.ws_col);
    clear();
    return true;
}

void CursesTerminal::idle() {
    if (input_.hungUp()) {
        gSignal = SIGHUP;
        return;
    }
    followSize();
    if (havePicture_) paint();
}

void CursesTerminal::showTooSmall() {
    erase();
    curs_set(0);
    const std::string text = kTooSmall;
    const auto lines = wrapLines(text, COLS > 0 ? COLS : 1);
    for (std::size_t i = 0; i < lines.size() && static_cast<int>(i) < LINES; ++i)
        mvaddnstr(static_cast<int>(i), 0, text.c_str() + lines[i].start, static_cast<int>(lines[i].length));
    refresh();
}

void CursesTerminal::paint() {
    if (tooSmall()) {
        showTooSmall();
        return;
    }
    const int rows = std::min(LINES, kScreenRows);
    for (int r = 0; r < rows; ++r) {
        // On 24 rows the status line, while it stands, takes the last one.
        const int from = r == kWorkRows - 1 && rows == kWorkRows && last_.footInUse ? kScreenRows - 1 : r;
        for (int c = 0; c < kScreenCols; ++c) {
            const Cell& cell = last_.at(from, c);
            short pair = 0;
            attr_t attrs = A_NORMAL;
            colorFor(cell.colors, cell.look, pair, attrs);
            const Glyph& glyph = glyphs_[cell.ch];
            std::array<wchar_t, CCHARW_MAX> text{static_cast<wchar_t>(glyph.ch)};
            if (glyph.line != Line::None) {
                attr_t lineAttrs = A_NORMAL;
                short unused = 0;
                getcchar(linePiece(glyph.line), text.data(), &lineAttrs, &unused, nullptr);
                attrs |= lineAttrs;
            }
            cchar_t cc;
            setcchar(&cc, text.data(), attrs, pair, nullptr);
            // The last cell of the screen reports an error as the cursor
            // cannot move on; the character is written all the same.
            mvadd_wch(top() + r, left() + c, &cc);
        }
    }
    if (last_.cursorRow >= 0 && last_.cursorRow < rows && last_.cursorCol >= 0 && last_.cursorCol < kScreenCols) {
        move(top() + last_.cursorRow, left() + last_.cursorCol);
        curs_set(1);
    } else {
        curs_set(0);
    }
    refresh();
}

void CursesTerminal::present(const Canvas& canvas) {
    last_ = canvas;
    havePicture_ = true;
    paint();
}

void CursesTerminal::discardInput() { input_.discard(); }

Event CursesTerminal::next() {
    while (true) {
        if (gSignal != 0) return Event::of(Key::Quit);
        if (gResized != 0) {
            gResized = 0;
            if (followSize()) {
                if (tooSmall()) {
                    showTooSmall();
                    continue;
                }
                if (havePicture_) paint();
                return Event::of(Key::Resize);
            }
        }
        Event event;
        const TerminalInput::Wait got = input_.wait(kWake, event);
        if (input_.keys().refused() != refused_) {
            refused_ = input_.keys().refused();
            beep();  // a character the PC character set does not have
        }
        if (got == TerminalInput::Wait::HungUp) {
            // Nobody is left to answer: as when the terminal sends SIGHUP.
            gSignal = SIGHUP;
            return Event::of(Key::Quit);
        }
        if (got != TerminalInput::Wait::Event) continue;
        if (tooSmall()) continue;  // nothing is shown to act on
        if (event.key == Key::Click || event.key == Key::WheelUp || event.key == Key::WheelDown) {
            event.row -= top();
            event.col -= left();
        }
        return event;
    }
}

}  // namespace ui
