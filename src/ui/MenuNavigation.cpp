// The open menu: moving along the titles and items with the keys and the
// mouse, and running the item picked.
#include "ui/EventLoop.h"
#include "ui/Render.h"

namespace ui {

void EventLoop::openMenu(int title) {
    // A drop-down left open under the menu would still show once it closes.
    if (Form* form = desktop_.front()) {
        if (ComboBox* combo = form->openCombo()) combo->open = false;
    }
    menuOpen_ = true;
    menu_.title = title;
    // Stays -1 if the title has no items or only separators. pick() tells the two cases apart.
    menu_.item = -1;
    const auto bar = desktop_.menuBar();
    const auto& items = bar.at(static_cast<std::size_t>(title))->items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].separator()) {
            menu_.item = static_cast<int>(i);
            break;
        }
    }
}

void EventLoop::moveItem(int step) {
    const auto bar = desktop_.menuBar();
    const auto& items = bar.at(static_cast<std::size_t>(menu_.title))->items;
    const int n = static_cast<int>(items.size());
    if (n == 0) return;
    // With no item lit, moving down starts before the first item and moving up wraps from 0 to the
    // last: with n = 3, (0 - 1 + 3) % 3 is 2.
    int at = menu_.item < 0 ? (step > 0 ? -1 : 0) : menu_.item;
    // Limited to n steps so that a menu made up of separators ends the search with the item
    // unchanged.
    for (int tries = 0; tries < n; ++tries) {
        at = (at + step + n) % n;
        if (!items[static_cast<std::size_t>(at)].separator()) {
            menu_.item = at;
            return;
        }
    }
}

// Runs the title's own action if it has no items, otherwise that of the lit item. If no item is
// lit the action stays empty, and the menu closes all the same.
void EventLoop::pick() {
    const auto bar = desktop_.menuBar();
    const MenuTitle& title = *bar.at(static_cast<std::size_t>(menu_.title));
    std::function<void()> action;
    if (title.items.empty()) {
        action = title.action;
    } else if (menu_.item >= 0 && menu_.item < static_cast<int>(title.items.size())) {
        action = title.items[static_cast<std::size_t>(menu_.item)].action;
    }
    menuOpen_ = false;
    // Copied first: the action may change the menu bar it came from.
    desktop_.dispatch(action);
}

void EventLoop::handleMenu(const Event& event) {
    const int titles = static_cast<int>(desktop_.menuBar().size());
    // The bar is read afresh for each event. An empty one must end here, as the wrap-around below
    // divides by the number of titles.
    if (titles == 0) {
        menuOpen_ = false;
        return;
    }
    switch (event.key) {
    case Key::Escape:
    case Key::F10: menuOpen_ = false; break;
    case Key::Left: openMenu((menu_.title + titles - 1) % titles); break;
    case Key::Right: openMenu((menu_.title + 1) % titles); break;
    case Key::Up: moveItem(-1); break;
    case Key::Down: moveItem(1); break;
    case Key::Enter: pick(); break;
    case Key::Click: {
        if (event.row == 0) {
            const auto spans = titleSpans(desktop_);
            for (int i = 0; i < titles; ++i) {
                const TitleSpan& s = spans[static_cast<std::size_t>(i)];
                if (event.col >= s.col && event.col < s.col + s.width) {
                    // A click on the title already open closes it, and a click on another switches
                    // to it.
                    if (i == menu_.title) {
                        menuOpen_ = false;
                    } else {
                        openMenu(i);
                        // A title without items acts at once when clicked, while Left and Right
                        // only move to it and leave the running to Enter.
                        if (desktop_.menuBar()[static_cast<std::size_t>(i)]->items.empty()) pick();
                    }
                    return;
                }
            }
            menuOpen_ = false;
            return;
        }
        const auto& items = desktop_.menuBar()[static_cast<std::size_t>(menu_.title)]->items;
        if (!items.empty()) {
            const MenuBox box = menuBox(desktop_, menu_.title);
            // The first item lies one row below the box's top border, so a click on row box.top +
            // 1 gives item 0.
            const int item = event.row - box.top - 1;
            if (event.col > box.left && event.col < box.left + box.width - 1 && item >= 0 &&
                item < static_cast<int>(items.size())) {
                // A click on a separator does nothing and leaves the menu open, whereas one on the
                // border or outside the box closes it.
                if (!items[static_cast<std::size_t>(item)].separator()) {
                    menu_.item = item;
                    pick();
                }
                return;
            }
        }
        menuOpen_ = false;
        break;
    }
    default: break;
    }
}

}  // namespace ui
