// The list controls: the entries they share, the list box and the combo box.
#include <algorithm>

#include "ui/ControlHelpers.h"
#include "ui/Controls.h"

namespace ui {

namespace {

// The first of `rows` entries shown, kept within the `count` entries.
int clampTop(int top, int rows, int count) { return std::clamp(top, 0, std::max(0, count - rows)); }

// The first entry shown: when the selection has moved since it was last
// followed, the window moves just far enough to show it.
int followSelection(int sel, int rows, int count, int& top, int& followed) {
    // An unchanged selection leaves the window alone, so scrolling by wheel can move away from it.
    // With 5 rows, top 0 and a new selection of 7, top becomes 3 and entries 3 to 7 show.
    if (sel != followed) {
        if (sel >= 0) {
            if (sel < top) top = sel;
            if (sel >= top + rows) top = sel - rows + 1;
        }
        followed = sel;
    }
    // Clamped on each call, as the entries may have become fewer since the last one.
    top = clampTop(top, rows, count);
    return top;
}

}  // namespace

// ---- ItemList

int ItemList::add(const std::string& item) {
    std::size_t at = items_.size();
    // upper_bound puts a new entry after those equal to it. An unsorted list appends.
    if (sorted_) at = static_cast<std::size_t>(std::upper_bound(items_.begin(), items_.end(), item) - items_.begin());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), item);
    const int index = static_cast<int>(at);
    // Keeps the same entry selected when the new one lands at or before it: with 2 selected, an
    // insert at 2 makes it 3. No selection (-1) is below any index and stays.
    if (selected_ >= index) ++selected_;
    return index;
}

// The old selection is dropped, since its index means nothing among the new entries.
void ItemList::assign(std::vector<std::string> items) {
    if (sorted_) std::stable_sort(items.begin(), items.end());
    items_ = std::move(items);
    selected_ = -1;
}

// An index out of range is ignored. Removing the selected entry leaves none selected; removing an
// earlier one moves the index down with its entry.
void ItemList::removeAt(int index) {
    if (index < 0 || index >= count()) return;
    items_.erase(items_.begin() + index);
    if (selected_ == index)
        selected_ = -1;
    else if (selected_ > index)
        --selected_;
}

void ItemList::clear() {
    items_.clear();
    selected_ = -1;
}

void ItemList::setSelectedIndex(int index) { selected_ = (index >= 0 && index < count()) ? index : -1; }

// Works out the entry a key leads to without selecting it; -1 means that the key leads nowhere.
// `focused` is the entry that Up and Down take when nothing is selected.
int ItemList::keyTarget(const Event& event, int page, int focused) const {
    const int n = count();
    if (n == 0) return -1;
    const int sel = selected_;
    int next = sel;
    switch (event.key) {
    case Key::Up: next = sel < 0 ? focused : sel - 1; break;
    case Key::Down: next = sel < 0 ? focused : sel + 1; break;
    case Key::PageUp: next = sel < 0 ? 0 : sel - page; break;
    // With no selection this starts from -1, so a page of 5 gives 4, the last entry of the first
    // page.
    case Key::PageDown: next = sel + page; break;
    case Key::Home: next = 0; break;
    case Key::End: next = n - 1; break;
    case Key::Char: {
        // Space is left to the callers, which select or toggle with it.
        if (event.ch == ' ') return -1;
        const auto fold = [](std::uint8_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
        // The search starts after the selection, wraps and tries the selected entry last, so
        // repeating a letter cycles through its entries. With 4 entries and 2 selected, the order
        // is 3, 0, 1, 2.
        for (int step = 1; step <= n; ++step) {
            const int i = (sel + step) % n;
            const std::string& entry = items_[static_cast<std::size_t>(i)];
            const std::size_t first = entry.find_first_not_of(' ');
            if (first != std::string::npos && fold(static_cast<std::uint8_t>(entry[first])) == fold(event.ch)) return i;
        }
        return -1;
    }
    default: return -1;
    }
    return std::clamp(next, 0, n - 1);
}

// ---- ListBox

ListBox::ListBox(std::string name, int row, int col, int height, int width, bool sorted, Colors colors)
    : Control(std::move(name), row, col, height, width, colors), ItemList(sorted) {}

int ListBox::topIndex() const { return followSelection(selectedIndex(), height, count(), top_, followed_); }

// topIndex() first settles any pending move to the selection; otherwise the next draw would undo
// the scroll.
void ListBox::scrollBy(int lines) { top_ = clampTop(topIndex() + lines, height, count()); }

void ListBox::draw(Canvas& canvas, int top, int left, bool focused) const {
    canvas.fill(top, left, height, width, ' ', colors);
    const int first = topIndex();
    for (int i = 0; i < height && first + i < count(); ++i) {
        const bool sel = first + i == selectedIndex();
        canvas.put(top + i, left, fitted(item(first + i), 0, width), sel ? highlight(colors) : colors);
        if (sel) canvas.mark(top + i, left, 1, width, Look::Focus);
    }
    // Nothing is selected: the focus shows on the entry the keys act on,
    // in a mark that no selection has.
    if (focused && selectedIndex() < 0 && height > 0) canvas.mark(top, left, 1, width, Look::Cursor);
    if (count() > height && width > 1) {
        // A mark that more entries lie above or below.
        if (first > 0) canvas.put(top, left + width - 1, "\x18", colors);
        if (first + height < count()) canvas.put(top + height - 1, left + width - 1, "\x19", colors);
    }
}

bool ListBox::handleKey(const Event& event) {
    const bool space = event.key == Key::Char && event.ch == ' ';
    // Space selects the top entry, the one marked in draw(), but only while nothing is selected.
    const int target = space && selectedIndex() < 0 && count() > 0 ? topIndex() : keyTarget(event, height, topIndex());
    // An empty list still uses up the arrows; other keys are reported as not handled.
    if (target < 0) return count() == 0 && isArrow(event.key);
    setSelectedIndex(target);
    // -2 matches neither an index nor -1, so followSelection() sees a change even if the selection
    // is the same.
    followed_ = -2;  // bring it into view even when the wheel moved away
    return true;
}

void ListBox::handleClick(int r, int c) {
    const int first = topIndex();
    if (count() > height && width > 1 && c == width - 1) {
        // One entry stays in view across the step: a height of 5 scrolls by 4. The arrow cells act
        // only when draw() shows an arrow there; otherwise the click selects the entry.
        const int page = std::max(1, height - 1);
        if (r == 0 && first > 0) {
            scrollBy(-page);
            return;
        }
        if (r == height - 1 && first + height < count()) {
            scrollBy(page);
            return;
        }
    }
    const int index = first + r;
    if (index < 0 || index >= count()) return;
    setSelectedIndex(index);
    if (onClick) onClick();
}

// ---- ComboBox

ComboBox::ComboBox(std::string name, int row, int col, int width, bool sorted, Colors colors)
    : Control(std::move(name), row, col, 1, width, colors), ItemList(sorted) {}

// Selection, text and closed state are all set before onClick runs, so the handler sees the final
// state.
void ComboBox::pick(int index) {
    if (index < 0 || index >= count()) return;
    setSelectedIndex(index);
    text = item(index);
    open = false;
    if (onClick) onClick();
}

void ComboBox::draw(Canvas& canvas, int top, int left, bool focused) const {
    const Colors shade = focused ? highlight(colors) : colors;
    if (width <= 1) return;
    canvas.put(top, left, fitted(text, 0, width - 1), shade);
    canvas.put(top, left + width - 1, "\x19", Colors{kButtonColors.bg, kButtonColors.fg});
}

int ComboBox::dropRows() const { return std::min(count(), kDropRows); }

// Offset of the list's first row from the combo's row. Three entries give 1 when they fit below,
// else -3, which ends the list on the row just above the combo.
int ComboBox::dropOffset(int screenTop) const {
    if (screenTop + 1 + dropRows() <= kWorkRows) return 1;
    return -dropRows();
}

int ComboBox::dropTopIndex() const {
    return followSelection(selectedIndex(), kDropRows, count(), dropTop_, dropFollowed_);
}

void ComboBox::scrollDropDown(int lines) { dropTop_ = clampTop(dropTopIndex() + lines, kDropRows, count()); }

void ComboBox::drawDropDown(Canvas& canvas, int top, int left) const {
    const int r0 = top + dropOffset(top);
    const int first = dropTopIndex();
    for (int i = 0; i < dropRows(); ++i) {
        const int index = first + i;
        const bool sel = index == selectedIndex();
        canvas.put(r0 + i, left, fitted(item(index), 0, width), sel ? highlight(colors) : colors);
        if (sel) canvas.mark(r0 + i, left, 1, width, Look::Focus);
    }
    if (selectedIndex() < 0 && dropRows() > 0) canvas.mark(r0, left, 1, width, Look::Cursor);
    if (count() > kDropRows && width > 1) {
        if (first > 0) canvas.put(r0, left + width - 1, "\x18", colors);
        if (first + kDropRows < count()) canvas.put(r0 + kDropRows - 1, left + width - 1, "\x19", colors);
    }
}

// r and c count from the combo's cell, while screenTop is its row on the screen. Both are needed,
// as the side the list hangs on depends on the screen row.
bool ComboBox::onDropDown(int r, int c, int screenTop) const {
    const int line = r - dropOffset(screenTop);
    return open && c >= 0 && c < width && line >= 0 && line < dropRows();
}

bool ComboBox::clickDropDown(int r, int c, int screenTop) {
    if (!onDropDown(r, c, screenTop)) return false;
    const int line = r - dropOffset(screenTop);
    const int first = dropTopIndex();
    if (count() > kDropRows && c == width - 1) {
        if (line == 0 && first > 0) {
            scrollDropDown(-(kDropRows - 1));
            return true;
        }
        if (line == kDropRows - 1 && first + kDropRows < count()) {
            scrollDropDown(kDropRows - 1);
            return true;
        }
    }
    pick(first + line);
    return true;
}

void ComboBox::toggle() {
    // A combo without entries never opens.
    open = !open && count() > 0;
    if (open) dropFollowed_ = -2;  // open on the current entry
}

bool ComboBox::handleKey(const Event& event) {
    switch (event.key) {
    case Key::Enter:
        // Enter picks even when the list is closed, so onClick runs for an entry reached with the
        // arrows.
        if (selectedIndex() >= 0) {
            pick(selectedIndex());
            return true;
        }
        if (open) {
            open = false;
            return true;
        }
        return false;
    case Key::Escape:
        if (!open) return false;
        open = false;
        return true;
    case Key::Char:
        // Other characters go on to keyTarget(), which looks for an entry starting with them.
        if (event.ch != ' ') break;
        toggle();
        return true;
    default: break;
    }
    const int target = keyTarget(event, kDropRows, dropTopIndex());
    if (target < 0) return count() == 0 && (event.key == Key::Up || event.key == Key::Down);
    // Moving changes the selection and the text at once but does not run onClick; that waits for
    // pick(). Esc then only closes the list and does not bring back the earlier entry.
    setSelectedIndex(target);
    text = item(target);
    dropFollowed_ = -2;
    return true;
}

void ComboBox::handleClick(int, int) { toggle(); }

}  // namespace ui
