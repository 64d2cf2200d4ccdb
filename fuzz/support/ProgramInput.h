#pragma once
// A whole-program fuzz input: the contents of the five data files, then
// the keys and clicks, as six sections separated by kSectionMark. A file
// section of exactly "-" stands for a missing file, and so does every file
// whose section the input ends before closing.
//
// Keys: a printable ASCII byte types itself; Tab, CR or LF (Enter), Esc
// and Backspace (08 or 7F) are those keys; 80-8B are Shift-Tab, Up, Down,
// Left, Right, Home, End, PageUp, PageDown, Delete, F10 and a resize;
// 01, 02 and 03 followed by a row and a column byte are a click, a wheel
// turn up and one down there; 04 followed by a byte types that byte of the
// PC character set (never 00, which no key gives). Other bytes are no key.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Event.h"

namespace fuzz {

inline constexpr std::string_view kSectionMark = "\n----\n";

struct ProgramInput {
    // In the order of kDataFiles.
    std::array<std::optional<std::string>, 5> files;
    std::vector<ui::Event> events;

    static ProgramInput parse(std::string_view bytes);
};

}  // namespace fuzz
