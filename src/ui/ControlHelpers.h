#pragma once
// Helpers that the controls' drawing and key handling share.
#include <algorithm>
#include <cstddef>
#include <string>

#include "ui/Event.h"

namespace ui {

// The text of a line cut or padded with blanks to `width` bytes.
inline std::string fitted(const std::string& text, std::size_t from, int width) {
    std::string out = from < text.size() ? text.substr(from, static_cast<std::size_t>(width)) : "";
    out.resize(static_cast<std::size_t>(std::max(width, 0)), ' ');
    return out;
}

inline bool isArrow(Key k) { return k == Key::Up || k == Key::Down || k == Key::Left || k == Key::Right; }

}  // namespace ui
