/*
 * Implements the controls of the text screen: how each draws itself on a Canvas and answers keys,
 * clicks and the wheel. Drawing gets the absolute position of the control, while clicks arrive
 * relative to it. A key handler returns true when it used the key, so the caller can act on the
 * rest. List boxes and combo boxes share ItemList for entries, selection and key search, and add
 * their own scrolling. Their scroll position is settled lazily, when it is next asked for, by
 * comparing the selection with the one last followed.
 */
#include "ui/Controls.h"

#include <algorithm>
#include <limits>

#include "ui/Render.h"

namespace ui {

namespace {

// The text of a line cut or padded with blanks to `width` bytes.
std::string fitted(const std::string& text, std::size_t from, int width) {
    // A start beyond the text gives blanks only, as substr would throw there. For example,
    // "Monday" from 2 at width 6 becomes "nday" and two blanks.
    std::string out = from < text.size() ? text.substr(from, static_cast<std::size_t>(width)) : "";
    out.resize(static_cast<std::size_t>(std::max(width, 0)), ' ');
    return out;
}

bool isArrow(Key k) { return k == Key::Up || k == Key::Down || k == Key::Left || k == Key::Right; }

}  // namespace

// Splits text into (start, length) pieces that point into the original, so that cursor positions
// can be mapped to lines. There is always at least one line: empty text gives an empty one, and so
// does a newline at the very end. A width below 1 counts as 1, which keeps the inner loop moving
// forward.
std::vector<TextBox::Line> wrapLines(const std::string& text, int width) {
    std::vector<TextBox::Line> out;
    const std::size_t w = static_cast<std::size_t>(std::max(width, 1));
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        const bool last = end == std::string::npos;
        if (last) end = text.size();
        std::size_t stop = end;
        // The carriage return is left out of the line's length but stays in the text, so later
        // start positions still match it.
        if (stop > start && text[stop - 1] == '\r') --stop;
        std::size_t pos = start;
        // With "one two three" and width 7 the break falls on the blank at 7, giving (0, 7) and
        // (8, 5). With width 6 it falls inside a word and moves back behind the blank at 3, giving
        // (0, 4), (4, 4) and (8, 5).
        while (stop - pos > w) {
            std::size_t cut = pos + w;
            std::size_t next = cut;
            if (text[cut] == ' ') {
                // A single blank at the break goes; a run of blanks is kept,
                // since texts use such runs to place their sentences.
                if (cut + 1 < stop && text[cut + 1] != ' ') next = cut + 1;
            } else {
                // The search can run back into an earlier line, hence the test against pos. A word
                // longer than the width has no blank to break at and is cut at the width.
                const std::size_t blank = text.rfind(' ', cut - 1);
                if (blank != std::string::npos && blank >= pos) cut = next = blank + 1;
            }
            out.push_back({pos, cut - pos});
            pos = next;
        }
        out.push_back({pos, stop - pos});
        if (last) break;
        start = end + 1;
    }
    return out;
}

// ---- Control

Control::Control(std::string name, int row, int col, int height, int width, Colors colors)
    : name(std::move(name)), row(row), col(col), height(height), width(width), colors(colors) {}

bool Control::handleKey(const Event&) { return false; }

// Controls without a click rule of their own just run the callback, wherever they were hit.
void Control::handleClick(int, int) {
    if (onClick) onClick();
}

// Takes a position relative to the control, not to the screen.
bool Control::contains(int r, int c) const { return r >= 0 && c >= 0 && r < height && c < width; }

void Control::scrollBy(int) {}

// ---- Label

Label::Label(std::string name, int row, int col, int height, int width, std::string caption,
             Colors colors)
    : Control(std::move(name), row, col, height, width, colors), caption(std::move(caption)) {}

void Label::draw(Canvas& canvas, int top, int left, bool) const {
    canvas.fill(top, left, height, width, ' ', colors);
    // Only a label of two or more rows wraps; a single row shows the start of the caption.
    const auto shown = height > 1 ? wrapLines(caption, width)
                                  : std::vector<TextBox::Line>{{0, caption.size()}};
    for (int i = 0; i < height && i < static_cast<int>(shown.size()); ++i) {
        const auto& line = shown[static_cast<std::size_t>(i)];
        std::string text = caption.substr(line.start, std::min<std::size_t>(line.length, static_cast<std::size_t>(width)));
        int c = left;
        const int spare = width - static_cast<int>(text.size());
        // An odd spare column goes to the right: with 5 to spare the text starts 2 columns in.
        if (align == Align::Center) c += spare / 2;
        if (align == Align::Right) c += spare;
        canvas.put(top + i, c, text, colors);
    }
}

// ---- TextBox

TextBox::TextBox(std::string name, int row, int col, int height, int width, Colors colors,
                 bool multiLine)
    : Control(std::move(name), row, col, height, width, colors), multiLine(multiLine) {}

// Puts the cursor behind the last character. A single-line box then scrolls to show it: 12
// characters in a width of 10 give a left offset of 3. A multi-line box starts at its first line.
// maxLength is not applied here, only to typed characters.
void TextBox::setText(std::string text) {
    text_ = std::move(text);
    cursor_ = text_.size();
    scrollTop_ = 0;
    scrollLeft_ = 0;
    if (!multiLine) keepCursorVisible();
}

// Limits the scroll so that the last page stays full: 20 lines in a height of 5 allow tops 0 to
// 15. Callers rely on this and pass values beyond either end.
void TextBox::setScrollTop(int line) {
    const int count = multiLine ? static_cast<int>(lines().size()) : 1;
    scrollTop_ = std::clamp(line, 0, std::max(0, count - height));
}

void TextBox::setCursor(std::size_t position) {
    cursor_ = std::min(position, text_.size());
    keepCursorVisible();
}

std::vector<TextBox::Line> TextBox::lines() const {
    if (!multiLine) return {{0, text_.size()}};
    // Without wrapping the width is made so large that only newlines end a line.
    return wrapLines(text_, wrap ? width : std::numeric_limits<int>::max());
}

// A position at the end of a line can also be the start of the next. If the next line starts right
// there, the cursor belongs to it; if a newline or a dropped blank lies between, it belongs to
// this line. For lines (0, 7) and (8, 5) position 7 is on the first; for (0, 4) and (4, 4)
// position 4 is on the second.
int TextBox::cursorLine(const std::vector<Line>& shown) const {
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const bool lastOfPiece = i + 1 == shown.size() || shown[i + 1].start > shown[i].start + shown[i].length;
        const std::size_t end = shown[i].start + shown[i].length;
        if (cursor_ >= shown[i].start && (cursor_ < end || (cursor_ == end && lastOfPiece)))
            return static_cast<int>(i);
    }
    return static_cast<int>(shown.size()) - 1;
}

void TextBox::keepCursorVisible() {
    if (multiLine) return;  // multi-line boxes scroll by themselves with the keys
    const int cur = static_cast<int>(cursor_);
    if (cur < scrollLeft_) scrollLeft_ = cur;
    // Scrolls just far enough to put the cursor in the last column; the extra 1 leaves room for a
    // cursor behind the final character.
    if (cur >= scrollLeft_ + width) scrollLeft_ = cur - width + 1;
    if (scrollLeft_ < 0) scrollLeft_ = 0;
}

void TextBox::draw(Canvas& canvas, int top, int left, bool focused) const {
    canvas.fill(top, left, height, width, ' ', colors);
    if (!multiLine) {
        canvas.put(top, left, fitted(text_, static_cast<std::size_t>(scrollLeft_), width), colors);
        // A read-only box leaves the canvas cursor alone, so it stays hidden unless something else
        // sets it.
        if (focused && !readOnly) {
            canvas.cursorRow = top;
            canvas.cursorCol = left + static_cast<int>(cursor_) - scrollLeft_;
        }
        return;
    }
    const auto shown = lines();
    for (int i = 0; i < height; ++i) {
        const std::size_t n = static_cast<std::size_t>(scrollTop_ + i);
        if (n >= shown.size()) break;
        canvas.put(top + i, left,
                   fitted(text_.substr(shown[n].start, shown[n].length),
                          static_cast<std::size_t>(scrollLeft_), width),
                   colors);
    }
    if (focused && !readOnly) {
        const int line = cursorLine(shown);
        // The keys can scroll a multi-line box away from its cursor, and then no cursor is shown.
        if (line >= scrollTop_ && line < scrollTop_ + height) {
            const auto& l = shown[static_cast<std::size_t>(line)];
            canvas.cursorRow = top + line - scrollTop_;
            // A cursor behind a line that fills the whole width is held in the last column instead
            // of leaving the box.
            canvas.cursorCol = left + std::min(static_cast<int>(cursor_ - l.start), width - 1);
        }
    }
}

void TextBox::insert(std::uint8_t ch) {
    // A maxLength of 0 means no limit. At the limit the character is dropped, though handleKey
    // still reports the key as used.
    if (maxLength != 0 && text_.size() >= maxLength) return;
    text_.insert(cursor_, 1, static_cast<char>(ch));
    ++cursor_;
}

// In a multi-line box Up, Down and the page keys scroll the view and leave the cursor where it is.
// Home, End and, without wrapping, Left and Right scroll only when the box is read-only; otherwise
// they move the cursor through the whole text. Single-line boxes leave the vertical keys to the
// caller.
bool TextBox::handleKey(const Event& event) {
    if (multiLine) {
        const int count = static_cast<int>(lines().size());
        switch (event.key) {
        case Key::Up: setScrollTop(scrollTop_ - 1); return true;
        case Key::Down: setScrollTop(scrollTop_ + 1); return true;
        case Key::PageUp: setScrollTop(scrollTop_ - height); return true;
        case Key::PageDown: setScrollTop(scrollTop_ + height); return true;
        default: break;
        }
        if (readOnly) {
            if (event.key == Key::Home) { setScrollTop(0); return true; }
            // The line count is one page too far on purpose of range, and setScrollTop brings it
            // back to the last full page.
            if (event.key == Key::End) { setScrollTop(count); return true; }
            if (!wrap && event.key == Key::Left) {
                scrollLeft_ = std::max(0, scrollLeft_ - 1);
                return true;
            }
            if (!wrap && event.key == Key::Right) {
                std::size_t longest = 0;
                for (const auto& l : lines()) longest = std::max(longest, l.length);
                // Stops when the end of the longest line reaches the right edge; if every line
                // fits, the offset stays 0.
                scrollLeft_ = std::clamp(scrollLeft_ + 1, 0, std::max(0, static_cast<int>(longest) - width));
                return true;
            }
        }
    }
    if (readOnly) return false;
    switch (event.key) {
    case Key::Char: insert(event.ch); break;
    case Key::Backspace:
        // Used up even with nothing to delete, so the key does not reach the caller.
        if (cursor_ == 0) return true;
        text_.erase(--cursor_, 1);
        break;
    case Key::Delete:
        if (cursor_ < text_.size()) text_.erase(cursor_, 1);
        break;
    case Key::Left:
        if (cursor_ > 0) --cursor_;
        break;
    case Key::Right:
        if (cursor_ < text_.size()) ++cursor_;
        break;
    case Key::Home: cursor_ = 0; break;
    case Key::End: cursor_ = text_.size(); break;
    // Keys that neither edit nor move, Enter among them, go back to the caller.
    default: return false;
    }
    keepCursorVisible();
    return true;
}

// A click left of the text counts as column 0, one behind a line goes to that line's end, and one
// below the last line to the end of the text. The cursor is placed before the callback runs, so
// the callback sees the new position.
void TextBox::handleClick(int r, int c) {
    if (!multiLine) {
        setCursor(static_cast<std::size_t>(std::max(0, scrollLeft_ + c)));
    } else {
        const auto shown = lines();
        const std::size_t n = static_cast<std::size_t>(scrollTop_ + r);
        if (n < shown.size())
            cursor_ = shown[n].start + std::min(static_cast<std::size_t>(std::max(c, 0)), shown[n].length);
        else
            cursor_ = text_.size();
    }
    if (onClick) onClick();
}

void TextBox::scrollBy(int lines) {
    if (multiLine) setScrollTop(scrollTop_ + lines);
}

// ---- Button

Button::Button(std::string name, int row, int col, int height, int width, std::string caption,
               Colors colors)
    : Control(std::move(name), row, col, height, width, colors), caption(std::move(caption)) {}

void Button::draw(Canvas& canvas, int top, int left, bool focused) const {
    const Colors shade = focused ? highlight(colors) : colors;
    canvas.fill(top, left, height, width, ' ', shade);
    std::string text = caption.substr(0, static_cast<std::size_t>(std::max(width, 0)));
    const int c = left + (width - static_cast<int>(text.size())) / 2;
    canvas.put(top + (height - 1) / 2, c, text, shade);
    // Needs one free column on each side of the caption for the arrows; in a tighter button only
    // the highlight shows the focus.
    if (focused && width >= static_cast<int>(text.size()) + 2) {
        canvas.put(top + (height - 1) / 2, left, "\x10", shade);
        canvas.put(top + (height - 1) / 2, left + width - 1, "\x11", shade);
    }
}

// The space bar arrives as a character, not as a key of its own, hence the two tests.
bool Button::handleKey(const Event& event) {
    if (event.key == Key::Enter || (event.key == Key::Char && event.ch == ' ')) {
        if (onClick) onClick();
        return true;
    }
    return false;
}

void Button::handleClick(int, int) {
    if (onClick) onClick();
}

// ---- Frame

Frame::Frame(std::string name, int row, int col, int height, int width, Colors colors,
             std::string caption)
    : Control(std::move(name), row, col, height, width, colors), caption(std::move(caption)) {}

// Only addresses are stored, so the frame neither copies the child nor checks whether it was added
// before.
void Frame::add(Control& child) {
    child.parent = this;
    children.push_back(&child);
}

void Frame::draw(Canvas& canvas, int top, int left, bool) const {
    canvas.fill(top, left, height, width, ' ', colors);
    if (height >= 2 && width >= 2) drawBorder(canvas, top, left, height, width, colors);
    // Comes after the border, whose top edge it overwrites from the third column on. The cut to
    // width - 4 keeps the corners and one border cell beside each.
    if (!caption.empty() && width > 4)
        canvas.put(top, left + 2, caption.substr(0, static_cast<std::size_t>(width - 4)), colors);
}

// ---- ItemList

int ItemList::add(const std::string& item) {
    std::size_t at = items_.size();
    // Goes behind equal entries, so duplicates keep the order in which they were added. The search
    // needs a list that is already in order, which holds while entries come in through here.
    if (sorted_) at = static_cast<std::size_t>(std::upper_bound(items_.begin(), items_.end(), item) - items_.begin());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), item);
    const int index = static_cast<int>(at);
    // Keeps the selection on the same entry, not the same index: with "A" and "C" and "C"
    // selected, adding "B" at 1 moves the selection from 1 to 2. With nothing selected, -1 is
    // below every index and stays.
    if (selected_ >= index) ++selected_;
    return index;
}

// Removing the selected entry leaves nothing selected; removing one above it shifts the index down
// so that the same entry stays selected. An index outside the list is ignored.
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

// An index outside the list clears the selection instead of being clamped.
void ItemList::setSelectedIndex(int index) { selected_ = (index >= 0 && index < count()) ? index : -1; }

// Works out which entry a key leads to without selecting it; -1 means that the key is not for the
// list. With nothing selected (-1), Down leads to entry 0 by plain addition, while Up and PageUp
// need their own case. Steps beyond either end stop at the first or last entry.
int ItemList::keyTarget(const Event& event, int page) const {
    const int n = count();
    if (n == 0) return -1;
    const int sel = selected_;
    int next = sel;
    switch (event.key) {
    case Key::Up: next = sel < 0 ? 0 : sel - 1; break;
    case Key::Down: next = sel + 1; break;
    case Key::PageUp: next = sel < 0 ? 0 : sel - page; break;
    case Key::PageDown: next = sel + page; break;
    case Key::Home: next = 0; break;
    case Key::End: next = n - 1; break;
    case Key::Char: {
        // A blank is never a search letter, which leaves the space bar free for ComboBox to open
        // and close its list.
        if (event.ch == ' ') return -1;
        const auto fold = [](std::uint8_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
        // Starts behind the selection and wraps round, so repeating a letter walks through its
        // matches. With 5 entries and 3 selected the order is 4, 0, 1, 2, 3; the selected entry
        // comes last and is found again if it is the only match.
        for (int step = 1; step <= n; ++step) {
            const int i = (sel + step) % n;
            const std::string& entry = items_[static_cast<std::size_t>(i)];
            const std::size_t first = entry.find_first_not_of(' ');
            if (first != std::string::npos &&
                fold(static_cast<std::uint8_t>(entry[first])) == fold(event.ch))
                return i;
        }
        return -1;
    }
    default: return -1;
    }
    return std::clamp(next, 0, n - 1);
}

// ---- ListBox

ListBox::ListBox(std::string name, int row, int col, int height, int width, bool sorted,
                 Colors colors)
    : Control(std::move(name), row, col, height, width, colors), ItemList(sorted) {}

// Scrolls to the selection only when it differs from the one last followed. Without that memory,
// each draw would pull the list back to the selection and undo the wheel. The final clamp also
// corrects the top after entries were removed.
int ListBox::topIndex() const {
    const int sel = selectedIndex();
    if (sel != followed_) {
        if (sel >= 0) {
            if (sel < top_) top_ = sel;
            if (sel >= top_ + height) top_ = sel - height + 1;
        }
        followed_ = sel;
    }
    top_ = std::clamp(top_, 0, std::max(0, count() - height));
    return top_;
}

void ListBox::scrollBy(int lines) {
    // Goes through topIndex first so that a pending change of selection is followed before the
    // scroll, not after it, where it would cancel the movement.
    top_ = topIndex() + lines;
    top_ = std::clamp(top_, 0, std::max(0, count() - height));
}

void ListBox::draw(Canvas& canvas, int top, int left, bool focused) const {
    canvas.fill(top, left, height, width, ' ', colors);
    const int first = topIndex();
    for (int i = 0; i < height && first + i < count(); ++i) {
        const bool sel = first + i == selectedIndex();
        canvas.put(top + i, left, fitted(item(first + i), 0, width), sel ? highlight(colors) : colors);
    }
    // With nothing selected there is no highlighted entry to show the focus, so the first visible
    // row is highlighted, even in an empty list.
    if (focused && selectedIndex() < 0 && width > 0)
        canvas.put(top, left, fitted(count() > 0 ? item(first) : "", 0, width), highlight(colors));
    if (count() > height && width > 1) {
        // A mark that more entries lie above or below.
        if (first > 0) canvas.put(top, left + width - 1, "\x18", colors);
        // The marks cover the last column of the first and last rows, so they are drawn after the
        // entries. handleClick treats these same cells as page buttons.
        if (first + height < count()) canvas.put(top + height - 1, left + width - 1, "\x19", colors);
    }
}

bool ListBox::handleKey(const Event& event) {
    const int target = keyTarget(event, height);
    // An empty list still uses up the arrows, so they do not move the focus or trigger something
    // else in the caller.
    if (target < 0) return count() == 0 && isArrow(event.key);
    setSelectedIndex(target);
    // No selection ever has the value -2, so the next topIndex is sure to see a change, even when
    // the key led to the entry already selected.
    followed_ = -2;  // bring it into view even when the wheel moved away
    return true;
}

// A click on a visible scroll mark turns the page and leaves the selection and the callback alone.
// The mark's cell counts as part of its entry when there is nothing more in that direction.
void ListBox::handleClick(int r, int c) {
    const int first = topIndex();
    if (count() > height && width > 1 && c == width - 1) {
        // Pages overlap by one row, so a height of 8 moves by 7; a list one row high still moves
        // by 1.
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

// Final choice of an entry: the text and the closed state are set before the callback runs, so it
// sees the finished result. An index outside the list changes nothing, not even whether the list
// is open.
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
    // The last column is kept for the arrow, so the text gets one column less than the control.
    canvas.put(top, left, fitted(text, 0, width - 1), shade);
    canvas.put(top, left + width - 1, "\x19", Colors{kButtonColors.bg, kButtonColors.fg});
}

int ComboBox::dropRows() const { return std::min(count(), kDropRows); }

// Rows from the box to the list's first row. It opens below if all its rows fit on the screen,
// otherwise above: a box on row 20 with 6 rows to show would need row 26, so the offset is -6 and
// the list covers rows 14 to 19.
int ComboBox::dropOffset(int screenTop) const {
    if (screenTop + 1 + dropRows() <= kScreenRows) return 1;
    return -dropRows();
}

// Follows a changed selection as ListBox does, but measures by kDropRows, since the control itself
// is one row high.
int ComboBox::dropTopIndex() const {
    const int sel = selectedIndex();
    if (sel != dropFollowed_) {
        if (sel >= 0) {
            if (sel < dropTop_) dropTop_ = sel;
            if (sel >= dropTop_ + kDropRows) dropTop_ = sel - kDropRows + 1;
        }
        dropFollowed_ = sel;
    }
    dropTop_ = std::clamp(dropTop_, 0, std::max(0, count() - kDropRows));
    return dropTop_;
}

void ComboBox::scrollDropDown(int lines) {
    // Settles the position for the current selection first, or the next draw would still follow it
    // and lose this scroll.
    dropTop_ = dropTopIndex() + lines;
    dropTop_ = std::clamp(dropTop_, 0, std::max(0, count() - kDropRows));
}

// Separate from draw because the open list lies outside the control's own row and has to be
// painted over whatever is there.
void ComboBox::drawDropDown(Canvas& canvas, int top, int left) const {
    const int r0 = top + dropOffset(top);
    const int first = dropTopIndex();
    for (int i = 0; i < dropRows(); ++i) {
        const int index = first + i;
        const Colors shade = index == selectedIndex() ? highlight(colors) : colors;
        canvas.put(r0 + i, left, fitted(item(index), 0, width), shade);
    }
    if (count() > kDropRows && width > 1) {
        if (first > 0) canvas.put(r0, left + width - 1, "\x18", colors);
        if (first + kDropRows < count()) canvas.put(r0 + kDropRows - 1, left + width - 1, "\x19", colors);
    }
}

// The row and column are relative to the box, so rows of a list opened upwards are negative.
// screenTop must be the same absolute row as for drawing, or the hit area lands on the other side.
bool ComboBox::onDropDown(int r, int c, int screenTop) const {
    const int line = r - dropOffset(screenTop);
    return open && c >= 0 && c < width && line >= 0 && line < dropRows();
}

// Returns true for every hit on the open list, whether it turned the page or picked an entry, and
// false when the click belongs elsewhere.
bool ComboBox::clickDropDown(int r, int c, int screenTop) {
    if (!onDropDown(r, c, screenTop)) return false;
    const int line = r - dropOffset(screenTop);
    const int first = dropTopIndex();
    if (count() > kDropRows && c == width - 1) {
        if (line == 0 && first > 0) {
            // One row less than a full page, so one entry stays in sight as a guide.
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
    // Closes an open list; an empty one never opens.
    open = !open && count() > 0;
    if (open) dropFollowed_ = -2;  // open on the current entry
}

// Enter confirms the selected entry through pick, even with the list closed, so the callback runs.
// Moving with the arrows or a letter changes the selection and the text at once but runs no
// callback. Enter without a selection and Escape are used only to close an open list, and
// otherwise go back to the caller.
bool ComboBox::handleKey(const Event& event) {
    switch (event.key) {
    case Key::Enter:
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
        // Other characters leave the switch and go on to the first-letter search below.
        if (event.ch != ' ') break;
        toggle();
        return true;
    default: break;
    }
    const int target = keyTarget(event, kDropRows);
    if (target < 0) return count() == 0 && (event.key == Key::Up || event.key == Key::Down);
    setSelectedIndex(target);
    text = item(target);
    // Makes an open list scroll to the entry even if the wheel had moved it out of sight.
    dropFollowed_ = -2;
    return true;
}

void ComboBox::handleClick(int, int) { toggle(); }

// ---- LabelArray

LabelArray::LabelArray(std::string name, int row, int col, Colors colors)
    : Control(std::move(name), row, col, 0, 0, colors) {}

// The array owns the labels that addCell creates, so references returned by addCell end with it.
LabelArray::~LabelArray() {
    for (Label* cell : cells) delete cell;
}

// Grows the array to the rectangle around its cells: one at row 2 with height 3 makes it at least
// 5 high. The cell takes the array's colours at this moment and the next index in its name, so the
// first is "(0)".
Label& LabelArray::addCell(int r, int c, int h, int w, std::string caption) {
    auto* cell = new Label(name + "(" + std::to_string(cells.size()) + ")", r, c, h, w,
                           std::move(caption), colors);
    cells.push_back(cell);
    height = std::max(height, r + h);
    width = std::max(width, c + w);
    return *cell;
}

void LabelArray::draw(Canvas& canvas, int top, int left, bool focused) const {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Label& cell = *cells[i];
        if (!cell.visible) continue;
        if (focused && static_cast<int>(i) == current) {
            const Colors saved = cell.colors;
            // The cell is recoloured only for this one draw and restored at once, so the highlight
            // never becomes its stored colour. It is drawn as unfocused because the array handles
            // the focus itself.
            Label& shown = const_cast<Label&>(cell);
            shown.colors = highlight(saved);
            shown.draw(canvas, top + cell.row, left + cell.col, false);
            shown.colors = saved;
        } else {
            cell.draw(canvas, top + cell.row, left + cell.col, false);
        }
    }
}

// Hidden cells are passed over, and where visible ones overlap the lowest index wins; -1 means a
// gap.
int LabelArray::cellAt(int r, int c) const {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Label& cell = *cells[i];
        if (cell.visible && r >= cell.row && r < cell.row + cell.height && c >= cell.col &&
            c < cell.col + cell.width)
            return static_cast<int>(i);
    }
    return -1;
}

// Narrower than the base rule: gaps between the cells do not belong to the control, though they
// lie inside its rectangle.
bool LabelArray::contains(int r, int c) const { return cellAt(r, c) >= 0; }

bool LabelArray::handleKey(const Event& event) {
    if (cells.empty()) return false;
    if (event.key == Key::Enter) {
        if (onClickIndex) onClickIndex(current);
        return true;
    }
    if (!isArrow(event.key)) return false;
    // The distances below are measured from this cell, so an index outside the array is first
    // brought back into it.
    current = std::clamp(current, 0, count() - 1);
    const Label& from = *cells[static_cast<std::size_t>(current)];
    int best = -1;
    long bestScore = 0;
    for (int i = 0; i < count(); ++i) {
        const Label& to = *cells[static_cast<std::size_t>(i)];
        if (i == current || !to.visible) continue;
        const int dr = to.row - from.row;
        const int dc = to.col - from.col;
        // Splits the distance into the part in the arrow's direction, positive when ahead, and the
        // sideways part.
        long along = 0;
        long across = 0;
        switch (event.key) {
        case Key::Left: along = -dc; across = dr; break;
        case Key::Right: along = dc; across = dr; break;
        case Key::Up: along = -dr; across = dc; break;
        default: along = dr; across = dc; break;
        }
        if (along <= 0) continue;
        // Left/Right stay on the same row; Up/Down prefer the same column.
        if ((event.key == Key::Left || event.key == Key::Right) && across != 0) continue;
        // One column sideways outweighs 999 rows. For Down, a cell 4 rows below in the same column
        // scores 4 and beats one a single row below but 2 columns aside, which scores 2001. On
        // equal scores the lower index stays.
        const long score = along + 1000 * (across < 0 ? -across : across);
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    if (best >= 0) current = best;
    // An arrow is used up even when no cell lies that way, so the focus stays in the array at its
    // edges.
    return true;
}

void LabelArray::handleClick(int r, int c) {
    const int index = cellAt(r, c);
    if (index < 0) return;
    // Set before the callback, so the clicked cell is already the current one when it runs.
    current = index;
    if (onClickIndex) onClickIndex(index);
}

}  // namespace ui
