#pragma once
#include <functional>
#include <string>
#include <vector>

namespace ui {

struct MenuItem {
    std::string caption;  // empty for a separator line
    std::string name;     // control name, e.g. "mnuEtProps"
    std::function<void()> action;
    bool separator() const { return caption.empty(); }
    static MenuItem line() { return MenuItem{}; }
};

// One title of a menu bar. A title without items (a form's "EXIT") runs its
// own action when picked.
struct MenuTitle {
    std::string caption;
    std::string name;
    std::vector<MenuItem> items;
    std::function<void()> action;
};

}  // namespace ui
