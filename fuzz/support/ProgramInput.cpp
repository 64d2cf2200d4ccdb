/*
 * Splits a fuzz input into file contents and user events. ProgramInput::parse cuts off one section
 * per data file and passes what remains to parseEvents, which reads it byte by byte. No input is
 * refused: bytes that form no event are dropped.
 */
#include "support/ProgramInput.h"

#include <cstdint>

namespace fuzz {

namespace {

using ui::Event;
using ui::Key;

// Position is the input byte minus 0x80, so reordering changes what existing inputs mean; 0x8B
// gives index 11, Resize.
constexpr std::array<Key, 12> kKeysFrom80 = {Key::BackTab,  Key::Up,     Key::Down, Key::Left,
                                             Key::Right,    Key::Home,   Key::End,  Key::PageUp,
                                             Key::PageDown, Key::Delete, Key::F10,  Key::Resize};

std::vector<Event> parseEvents(std::string_view bytes) {
    std::vector<Event> events;
    auto next = [&](std::size_t& i) { return static_cast<std::uint8_t>(bytes[i++]); };
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t b = next(i);
        if (b >= 0x20 && b < 0x7F) {
            events.push_back(Event::character(b));
        } else if (b == '\t') {
            events.push_back(Event::of(Key::Tab));
        } else if (b == '\r' || b == '\n') {
            events.push_back(Event::of(Key::Enter));
        } else if (b == 0x1B) {
            events.push_back(Event::of(Key::Escape));
        } else if (b == 0x08 || b == 0x7F) {
            events.push_back(Event::of(Key::Backspace));
        } else if (b >= 0x80 && b - 0x80u < kKeysFrom80.size()) {
            events.push_back(Event::of(kKeysFrom80[b - 0x80u]));
        } else if (b >= 0x01 && b <= 0x03 && i + 2 <= bytes.size()) {
            // Read in separate statements because C++ leaves the evaluation order of function
            // arguments unspecified, which could swap row and column.
            const int row = next(i);
            const int col = next(i);
            events.push_back(b == 0x01 ? Event::click(row, col) : Event::wheel(row, col, b == 0x02));
        } else if (b == 0x04 && i < bytes.size()) {
            const std::uint8_t typed = next(i);
            if (typed != 0) events.push_back(Event::character(typed));
        }
    }
    return events;
}

}  // namespace

ProgramInput ProgramInput::parse(std::string_view bytes) {
    ProgramInput input;
    for (auto& file : input.files) {
        const std::size_t end = bytes.find(kSectionMark);
        // The unclosed text is dropped, and the input has no events.
        if (end == std::string_view::npos) return input;
        const std::string_view section = bytes.substr(0, end);
        // An empty section still sets the file, to zero bytes; only "-" leaves it missing.
        if (section != "-") file = std::string(section);
        bytes.remove_prefix(end + kSectionMark.size());
    }
    input.events = parseEvents(bytes);
    return input;
}

}  // namespace fuzz
