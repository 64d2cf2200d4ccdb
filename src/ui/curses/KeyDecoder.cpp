#include "ui/curses/KeyDecoder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <string_view>

#include "platform/Cp437.h"

namespace ui {

namespace {

constexpr std::uint8_t kEsc = 0x1B;
// Longest sequence kept for matching; a longer one can only be dropped.
constexpr std::size_t kLongest = 64;

bool isParameter(std::uint8_t b) { return b >= 0x30 && b <= 0x3F; }
bool isIntermediate(std::uint8_t b) { return b >= 0x20 && b <= 0x2F; }
bool isFinal(std::uint8_t b) { return b >= 0x40 && b <= 0x7E; }

// The numbers of "n;m;...", a missing one as 0.
std::vector<int> numbers(const std::string& params) {
    std::vector<int> out;
    std::size_t from = 0;
    while (from <= params.size()) {
        const std::size_t end = std::min(params.find(';', from), params.size());
        int n = 0;
        std::from_chars(params.data() + from, params.data() + end, n);
        out.push_back(n);
        from = end + 1;
    }
    return out;
}

// The keys of "ESC [ n ~" (and rxvt's "$", "^", "@" for Shift, Ctrl and both).
Key tildeKey(int n) {
    switch (n) {
    case 1:
    case 7: return Key::Home;
    case 3: return Key::Delete;
    case 4:
    case 8: return Key::End;
    case 5: return Key::PageUp;
    case 6: return Key::PageDown;
    case 11: return Key::F1;
    case 21: return Key::F10;
    default: return Key::None;  // Insert, the other function keys, paste marks
    }
}

// The arrows, Home and End, which CSI and SS3 forms share.
Key cursorKey(char final) {
    switch (final) {
    case 'A':
    case 'a': return Key::Up;
    case 'B':
    case 'b': return Key::Down;
    case 'C':
    case 'c': return Key::Right;
    case 'D':
    case 'd': return Key::Left;
    case 'H': return Key::Home;
    case 'F': return Key::End;
    case 'P': return Key::F1;
    default: return Key::None;
    }
}

// A report of the mouse: button code, column and row from 1, and whether
// the button went down. A press of the first button is a click; buttons
// 4 and 5 are the wheel; a move or a release is nothing.
void mouse(int code, int col, int row, bool press, std::vector<Event>& out) {
    if (!press || (code & 32) != 0) return;
    if ((code & 64) != 0) {
        if ((code & 3) < 2) out.push_back(Event::wheel(row - 1, col - 1, (code & 3) == 0));
        return;
    }
    if ((code & 3) == 0) out.push_back(Event::click(row - 1, col - 1));
}

}  // namespace

void KeyDecoder::define(const std::string& sequence, Key key) {
    // The mouse's reports begin this way and are read as such.
    if (sequence == "\x1b[M" || sequence == "\x1b[<") return;
    if (sequence.size() >= 2 && sequence.size() <= kLongest && sequence[0] == '\x1b') defined_[sequence] = key;
}

void KeyDecoder::reset() {
    chars_.reset();
    charPending_ = false;
    toGround();
}

void KeyDecoder::toGround() {
    state_ = State::Ground;
    sequence_.clear();
    params_.clear();
    tooLong_ = false;
}

void KeyDecoder::keepParameter(std::uint8_t byte) {
    if (params_.size() < kLongest)
        params_ += static_cast<char>(byte);
    else
        tooLong_ = true;  // no key is that long
}

void KeyDecoder::emit(Key key, std::vector<Event>& out) {
    if (key != Key::None) out.push_back(Event::of(key));
    toGround();
}

void KeyDecoder::expire(std::vector<Event>& out) {
    if (state_ == State::Escape || state_ == State::EscapeEscape) out.push_back(Event::of(Key::Escape));
    if (state_ == State::EscapeEscape) out.push_back(Event::of(Key::Escape));
    reset();
}

bool KeyDecoder::matchDefined(std::vector<Event>& out) {
    const auto it = defined_.find(sequence_);
    if (it == defined_.end()) return false;
    // A longer sequence that starts the same way sorts right after it.
    const auto next = std::next(it);
    if (next != defined_.end() && next->first.starts_with(sequence_)) return false;
    emit(it->second, out);
    return true;
}

void KeyDecoder::breakOff(std::uint8_t byte, std::vector<Event>& out) {
    toGround();
    feed(byte, out);
}

void KeyDecoder::feed(std::uint8_t byte, std::vector<Event>& out) {
    if (state_ == State::Ground) {
        ground(byte, out);
        return;
    }
    if (state_ != State::String && state_ != State::StringEscape && sequence_.size() < kLongest) {
        sequence_ += static_cast<char>(byte);
        if (state_ != State::X10Mouse && state_ != State::Chord && matchDefined(out)) return;
    }
    switch (state_) {
    case State::Ground: break;
    case State::Escape: afterEscape(byte); break;
    case State::EscapeEscape: afterEscapeEscape(byte, out); break;
    case State::Chord: {
        char32_t ignored = 0;
        if (chars_.take(byte, ignored) != CharReader::Step::More) toGround();
        break;
    }
    case State::Csi: inCsi(byte, out); break;
    case State::LinuxFunction:
        if (isFinal(byte))
            emit(byte == 'A' ? Key::F1 : Key::None, out);
        else
            breakOff(byte, out);
        break;
    case State::Ss3: inSs3(byte, out); break;
    case State::X10Mouse:
        params_ += static_cast<char>(byte);
        if (params_.size() == 3) finishX10(out);
        break;
    case State::String:
        if (byte == 0x07) toGround();
        if (byte == kEsc) state_ = State::StringEscape;
        break;
    case State::StringEscape: inStringEscape(byte, out); break;
    }
}

void KeyDecoder::afterEscapeEscape(std::uint8_t byte, std::vector<Event>& out) {
    if (byte == '[' || byte == 'O') {
        // Alt held with a key: the key alone counts.
        sequence_ = sequence_.substr(1);
        afterEscape(byte);
    } else if (byte == kEsc) {
        out.push_back(Event::of(Key::Escape));
        sequence_ = "\x1b\x1b";
    } else {
        out.push_back(Event::of(Key::Escape));
        state_ = State::Escape;
        sequence_ = sequence_.substr(1);
        afterEscape(byte);
    }
}

void KeyDecoder::inCsi(std::uint8_t byte, std::vector<Event>& out) {
    if (params_.empty() && sequence_ == "\x1b[M") {
        state_ = State::X10Mouse;
    } else if (params_.empty() && byte == '[') {
        state_ = State::LinuxFunction;
    } else if (byte == '$' && !params_.empty() && params_[0] >= '0' && params_[0] <= '9') {
        finishCsi('$', out);  // rxvt: a key held with Shift
    } else if (isParameter(byte) || isIntermediate(byte)) {
        keepParameter(byte);
    } else if (isFinal(byte)) {
        finishCsi(static_cast<char>(byte), out);
    } else {
        breakOff(byte, out);
    }
}

void KeyDecoder::inSs3(std::uint8_t byte, std::vector<Event>& out) {
    if (isParameter(byte)) {
        keepParameter(byte);
    } else if (isFinal(byte)) {
        finishSs3(static_cast<char>(byte), out);
    } else {
        breakOff(byte, out);
    }
}

void KeyDecoder::inStringEscape(std::uint8_t byte, std::vector<Event>& out) {
    if (byte == '\\') {
        toGround();
    } else {
        // The ESC ends the string and begins a sequence of its own.
        state_ = State::Escape;
        sequence_ = "\x1b";
        feed(byte, out);
    }
}

void KeyDecoder::ground(std::uint8_t byte, std::vector<Event>& out) {
    if (byte == kEsc) {
        state_ = State::Escape;
        sequence_ = "\x1b";
        return;
    }
    char32_t ch = 0;
    switch (chars_.take(byte, ch)) {
    case CharReader::Step::More: charPending_ = true; return;
    case CharReader::Step::Invalid: charPending_ = false; return;
    case CharReader::Step::Done:
        charPending_ = false;
        character(ch, out);
        return;
    }
}

void KeyDecoder::character(char32_t ch, std::vector<Event>& out) {
    switch (ch) {
    // The 8-bit forms of CSI, SS3 and the strings (DCS, SOS, OSC, PM, APC).
    case 0x9B:
        state_ = State::Csi;
        sequence_ = "\x1b[";
        return;
    case 0x8F:
        state_ = State::Ss3;
        sequence_ = "\x1bO";
        return;
    case 0x90:
    case 0x98:
    case 0x9D:
    case 0x9E:
    case 0x9F: state_ = State::String; return;
    case U'\r':
    case U'\n': out.push_back(Event::of(Key::Enter)); return;
    case U'\t': out.push_back(Event::of(Key::Tab)); return;
    case 0x08:
    case 0x7F: out.push_back(Event::of(Key::Backspace)); return;
    default: break;
    }
    if (ch < 0x20 || (ch >= 0x80 && ch < 0xA0)) return;
    if (const auto byte = platform::cp437FromCodePoint(ch))
        out.push_back(Event::character(*byte));
    else
        ++refused_;
}

void KeyDecoder::afterEscape(std::uint8_t byte) {
    params_.clear();
    switch (byte) {
    case '[': state_ = State::Csi; return;
    case 'O': state_ = State::Ss3; return;
    case ']':
    case 'P':
    case 'X':
    case '^':
    case '_': state_ = State::String; return;
    case kEsc: state_ = State::EscapeEscape; return;
    default: break;
    }
    // Alt held with a character: no key of the screens.
    char32_t ignored = 0;
    if (chars_.take(byte, ignored) == CharReader::Step::More)
        state_ = State::Chord;
    else
        toGround();
}

// A sequence longer than any key is dropped whole, whatever it ends with.
bool KeyDecoder::droppedForLength() {
    if (!tooLong_) return false;
    toGround();
    return true;
}

void KeyDecoder::finishCsi(char final, std::vector<Event>& out) {
    if (droppedForLength()) return;
    const std::string params = params_;
    if (!params.empty() && params[0] == '<') {
        // The mouse in the SGR form: button;column;row, M pressed, m released.
        const std::vector<int> n = numbers(params.substr(1));
        if (n.size() == 3 && (final == 'M' || final == 'm')) mouse(n[0], n[1], n[2], final == 'M', out);
        toGround();
        return;
    }
    // Answers to questions never asked, and forms with intermediates.
    for (char c : params) {
        if (c == '?' || c == '>' || c == '=' || isIntermediate(static_cast<std::uint8_t>(c))) {
            toGround();
            return;
        }
    }
    const std::vector<int> n = numbers(params);
    switch (final) {
    case '~':
    case '$':
    case '^':
    case '@': emit(tildeKey(n[0]), out); return;
    case 'Z': emit(Key::BackTab, out); return;
    case 'M':
        // The mouse in rxvt's form: 32 + button;column;row.
        if (n.size() == 3) mouse(n[0] - 32, n[1], n[2], ((n[0] - 32) & 3) != 3, out);
        toGround();
        return;
    default: emit(cursorKey(final), out); return;
    }
}

void KeyDecoder::finishSs3(char final, std::vector<Event>& out) {
    if (droppedForLength()) return;
    // The keypad in application mode sends its keys this way.
    if (final == 'M') {
        emit(Key::Enter, out);
        return;
    }
    constexpr std::string_view kKeypad = "jklmnopqrstuvwxyX";
    constexpr std::string_view kTyped = "*+,-./0123456789=";
    if (const std::size_t at = kKeypad.find(final); at != std::string_view::npos) {
        out.push_back(Event::character(static_cast<std::uint8_t>(kTyped[at])));
        toGround();
        return;
    }
    emit(cursorKey(final), out);
}

void KeyDecoder::finishX10(std::vector<Event>& out) {
    // The mouse in the first form: three bytes of 32 + button, column, row.
    std::array<int, 3> v{};
    for (std::size_t i = 0; i < 3; ++i) v[i] = static_cast<std::uint8_t>(params_[i]) - 32;
    mouse(v[0], v[1], v[2], (v[0] & 3) != 3, out);
    toGround();
}

}  // namespace ui
