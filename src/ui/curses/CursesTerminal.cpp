#include "ui/curses/CursesTerminal.h"

#include <langinfo.h>
#include <ncurses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <stdexcept>
#include <string>

#include "platform/Cp437.h"
#include "ui/Controls.h"
#include "ui/curses/TerminalType.h"

namespace ui {

namespace {

volatile std::sig_atomic_t gSignal = 0;
bool gActive = false;
SCREEN* gScreen = nullptr;

extern "C" void onSignal(int signo) { gSignal = signo; }

// Palette number (0-15) to the curses colour of the same look.
constexpr std::array<short, 8> kBase = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                        COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

bool gBright = false;  // the terminal has 16 colours and pairs for all of them
std::array<bool, 257> gPairReady{};

// The pair number and extra attributes for a cell's colours.
void colorFor(Colors c, Look look, short& pair, attr_t& attrs) {
    const int bg = c.bg & 15;
    const int fg = c.fg & 15;
    attrs = A_NORMAL;
    if (!has_colors()) {
        // Colours alone tell fields and buttons from the form; here the
        // look has to.
        pair = 0;
        switch (look) {
        case Look::Plain: break;
        case Look::Field: attrs = A_UNDERLINE; break;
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
}

// Keys that terminals send in more than one way.
void defineKeys() {
    const std::pair<const char*, int> extra[] = {
        {"\033[1~", KEY_HOME}, {"\033[4~", KEY_END},  {"\033[H", KEY_HOME}, {"\033[F", KEY_END}, {"\033OH", KEY_HOME},
        {"\033OF", KEY_END},   {"\033[7~", KEY_HOME}, {"\033[8~", KEY_END}, {"\033[3~", KEY_DC}, {"\033[Z", KEY_BTAB},
    };
    for (const auto& [seq, key] : extra) define_key(seq, key);
}

// The wheel arrives as presses of buttons 4 (up) and 5 (down).
#ifdef BUTTON5_PRESSED
constexpr mmask_t kWheelDown = BUTTON5_PRESSED;
#else
constexpr mmask_t kWheelDown = 0;
#endif
constexpr mmask_t kClickMask = BUTTON1_PRESSED | BUTTON1_CLICKED;
// Releases are asked for only to be read and passed over: without them a
// release left unread holds back the key or click that follows it.
constexpr mmask_t kMouseMask = kClickMask | BUTTON1_RELEASED | BUTTON4_PRESSED | kWheelDown;

// How long a wait for a key lasts before it looks for a signal that arrived.
constexpr int kSignalCheck = 200;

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

CursesTerminal::CursesTerminal() {
    std::setlocale(LC_ALL, "");
    // Without a UTF-8 locale the code page 437 symbols cannot be shown.
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
    const std::string type = terminalType();
    gScreen = newterm(type.c_str(), stdout, stdin);
    if (gScreen == nullptr) throw TerminalRefused("the terminal TERM=" + type + " cannot be used");
    gActive = true;
    set_escdelay(25);
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    wtimeout(stdscr, kSignalCheck);
    defineKeys();
    mousemask(kMouseMask, nullptr);
    mouseinterval(0);
    if (has_colors()) {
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
    curs_set(1);
    endwin();
    if (gScreen != nullptr) {
        delscreen(gScreen);
        gScreen = nullptr;
    }
}

int CursesTerminal::signalReceived() { return gSignal; }

bool CursesTerminal::tooSmall() const { return LINES < kWorkRows || COLS < kScreenCols; }

int CursesTerminal::top() const { return LINES >= kScreenRows ? (LINES - kScreenRows) / 2 : 0; }

int CursesTerminal::left() const { return (COLS - kScreenCols) / 2; }

void CursesTerminal::idle() {
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
        (size.ws_row != LINES || size.ws_col != COLS)) {
        resizeterm(size.ws_row, size.ws_col);
        clear();
    }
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
            wchar_t text[2] = {static_cast<wchar_t>(platform::cp437ToCodePoint(cell.ch)), 0};
            cchar_t cc;
            setcchar(&cc, text, attrs, pair, nullptr);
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

void CursesTerminal::discardInput() {
    // Read out and passed over, not flushed: flushing can cut a click's
    // report in half (its release still on the way), after which curses
    // loses the next click.
    wtimeout(stdscr, 0);
    wint_t ch = 0;
    for (int kind = get_wch(&ch); kind != ERR; kind = get_wch(&ch)) {
        if (kind != KEY_CODE_YES) continue;
        if (ch == KEY_MOUSE) {
            MEVENT m;
            getmouse(&m);
        } else if (ch == KEY_RESIZE) {
            followResize();
        }
    }
    wtimeout(stdscr, kSignalCheck);
}

void CursesTerminal::followResize() {
    if (tooSmall()) {
        showTooSmall();
        return;
    }
    clear();
    if (havePicture_) paint();
}

Event CursesTerminal::next() {
    while (true) {
        if (gSignal != 0) return Event::of(Key::Quit);
        wint_t ch = 0;
        const int kind = get_wch(&ch);
        if (kind == ERR) continue;
        if (kind == KEY_CODE_YES && ch == KEY_RESIZE) {
            followResize();
            if (tooSmall()) continue;
            return Event::of(Key::Resize);
        }
        if (tooSmall()) continue;  // nothing is shown to act on
        if (kind == KEY_CODE_YES) {
            switch (ch) {
            case KEY_UP: return Event::of(Key::Up);
            case KEY_DOWN: return Event::of(Key::Down);
            case KEY_LEFT: return Event::of(Key::Left);
            case KEY_RIGHT: return Event::of(Key::Right);
            case KEY_HOME: return Event::of(Key::Home);
            case KEY_END: return Event::of(Key::End);
            case KEY_PPAGE: return Event::of(Key::PageUp);
            case KEY_NPAGE: return Event::of(Key::PageDown);
            case KEY_BACKSPACE: return Event::of(Key::Backspace);
            case KEY_DC: return Event::of(Key::Delete);
            case KEY_BTAB: return Event::of(Key::BackTab);
            case KEY_ENTER: return Event::of(Key::Enter);
            case KEY_F(10): return Event::of(Key::F10);
            case KEY_MOUSE: {
                MEVENT m;
                if (getmouse(&m) != OK) continue;
                const int row = m.y - top();
                const int col = m.x - left();
                if ((m.bstate & kClickMask) != 0) return Event::click(row, col);
                if ((m.bstate & BUTTON4_PRESSED) != 0) return Event::wheel(row, col, true);
                if (kWheelDown != 0 && (m.bstate & kWheelDown) != 0) return Event::wheel(row, col, false);
                continue;
            }
            default: continue;
            }
        }
        switch (ch) {
        case L'\r':
        case L'\n': return Event::of(Key::Enter);
        case L'\t': return Event::of(Key::Tab);
        case 27: return Event::of(Key::Escape);
        case 8:
        case 127: return Event::of(Key::Backspace);
        default: break;
        }
        if (ch < 0x20) continue;
        if (const auto byte = platform::cp437FromCodePoint(static_cast<char32_t>(ch))) return Event::character(*byte);
        beep();  // a character the PC character set does not have
    }
}

}  // namespace ui
