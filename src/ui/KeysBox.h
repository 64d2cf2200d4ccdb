#pragma once
// The box F1 shows on every screen: the keys and the mouse.
#include <string>

namespace ui {

constexpr const char* kKeysBoxTitle = "KEYS";
// One key a line (CR LF between them), its meaning beside it.
const std::string& keysBoxText();

}  // namespace ui
