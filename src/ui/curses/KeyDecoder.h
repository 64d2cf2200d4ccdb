#pragma once
// The bytes a terminal sends, as keys and clicks. Terminals send one key in
// many ways (xterm, vt100 and vt220, rxvt, the Linux console, screen and
// tmux, each with its own forms for keys held with Shift, Ctrl or Alt); all
// of them are known here whatever TERM says, and the terminal's description
// can add its own. Any other control sequence is dropped whole, so that no
// byte of it is ever typed into a field.
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/Event.h"

namespace ui {

// The characters of the terminal's character set, one byte at a time.
class CharReader {
public:
    virtual ~CharReader() = default;
    enum class Step { More, Done, Invalid };
    // On Done, `ch` holds the character the byte completed.
    virtual Step take(std::uint8_t byte, char32_t& ch) = 0;
    virtual void reset() = 0;
};

class KeyDecoder {
public:
    explicit KeyDecoder(CharReader& chars) : chars_(chars) {}

    // A sequence the terminal's description gives for `key` (Key::None: a
    // key the screens have no use for). It wins over the usual meaning.
    void define(const std::string& sequence, Key key);

    // Takes one byte; appends the events it completes. Clicks and wheel
    // turns carry the terminal's row and column, from 0.
    void feed(std::uint8_t byte, std::vector<Event>& out);

    // Whether a sequence (or a character of several bytes) has begun and
    // not ended. The rest of a key comes at once; when nothing more has
    // come after kWait, expire() ends it.
    bool pending() const { return state_ != State::Ground || charPending_; }
    static constexpr std::chrono::milliseconds kWait{100};
    // A lone Esc is the Escape key; the start of anything else is dropped.
    void expire(std::vector<Event>& out);

    // Forgets what has begun (keys typed ahead are being dropped).
    void reset();

    // Characters typed that the PC character set has no byte for.
    int refused() const { return refused_; }

private:
    enum class State {
        Ground,
        Escape,         // ESC
        EscapeEscape,   // ESC ESC: Alt with a key that sends a sequence, or Esc twice
        Chord,          // ESC and a character: Alt with that key
        Csi,            // ESC [
        LinuxFunction,  // ESC [ [: F1-F5 of the Linux console
        Ss3,            // ESC O
        X10Mouse,       // ESC [ M and three bytes
        String,         // ESC ] (OSC), ESC P (DCS), ...: up to BEL or ESC backslash
        StringEscape,   // an ESC inside a string
    };

    void ground(std::uint8_t byte, std::vector<Event>& out);
    void character(char32_t ch, std::vector<Event>& out);
    void afterEscape(std::uint8_t byte);
    // The next byte in each state that is not the ground.
    void afterEscapeEscape(std::uint8_t byte, std::vector<Event>& out);
    void inCsi(std::uint8_t byte, std::vector<Event>& out);
    void inSs3(std::uint8_t byte, std::vector<Event>& out);
    void inStringEscape(std::uint8_t byte, std::vector<Event>& out);
    // Ends a sequence that grew past any key's length; true when it did.
    bool droppedForLength();
    void finishCsi(char final, std::vector<Event>& out);
    void finishSs3(char final, std::vector<Event>& out);
    void finishX10(std::vector<Event>& out);
    bool matchDefined(std::vector<Event>& out);
    void keepParameter(std::uint8_t byte);
    void emit(Key key, std::vector<Event>& out);
    void toGround();
    // A sequence broken off by a byte that cannot go on it: what began is
    // dropped and the byte taken afresh.
    void breakOff(std::uint8_t byte, std::vector<Event>& out);

    CharReader& chars_;
    std::map<std::string, Key> defined_;
    State state_ = State::Ground;
    bool charPending_ = false;
    // The bytes of the sequence so far, from its ESC; the parameters of a
    // CSI or SS3 sequence.
    std::string sequence_;
    std::string params_;
    bool tooLong_ = false;
    int refused_ = 0;
};

}  // namespace ui
