/*
 * Edits, scrolls and draws a box of text with one row or several. The text is one string, and a
 * line is only a start and a length into it; wrapLines works the lines out and lines() caches them
 * for drawing, clicks and scrolling. The cursor is a byte offset from 0 to the size of the text. A
 * single-line box shifts its view to follow the cursor, while a multi-line box scrolls apart from
 * it.
 */
#include <algorithm>
#include <limits>

#include "ui/ControlHelpers.h"
#include "ui/Controls.h"

namespace ui {

// Splits the text at each CR LF, then cuts every piece into lines of at most width bytes. The
// result is never empty: empty text gives {0, 0}, and a CR LF at the very end is followed by an
// empty line. At width 5, "hello world" gives {0, 5} and {6, 5}; the blank at 5 is in neither.
std::vector<TextBox::Line> wrapLines(const std::string& text, int width) {
    std::vector<TextBox::Line> out;
    const std::size_t w = static_cast<std::size_t>(std::max(width, 1));
    std::size_t start = 0;
    while (true) {
        // Only CR LF ends a line: a lone CR or LF is a character (its symbol).
        const std::size_t stop = std::min(text.find("\r\n", start), text.size());
        const bool last = stop == text.size();
        const std::size_t end = stop + 1;
        std::size_t pos = start;
        while (stop - pos > w) {
            std::size_t cut = pos + w;
            std::size_t next = cut;
            if (text[cut] == ' ') {
                // A single blank at the break goes; a run of blanks is kept,
                // since texts use such runs to place their sentences.
                if (cut + 1 < stop && text[cut + 1] != ' ') next = cut + 1;
            } else {
                // Breaks after the last blank of this line, which stays at its end: "ab cdef" at
                // width 4 gives {0, 3} and {3, 4}. A word with no blank since pos is cut at the
                // width, so pos still advances.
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

TextBox::TextBox(std::string name, int row, int col, int height, int width, Colors colors, bool multiLine)
    : Control(std::move(name), row, col, height, width, colors), multiLine(multiLine) {}

void TextBox::setText(std::string text) {
    text_ = std::move(text);
    changed();
    cursor_ = text_.size();
    scrollTop_ = 0;
    scrollLeft_ = 0;
    if (!multiLine) keepCursorVisible();
}

// Clamps, so callers may pass a line out of range: 10 lines in a height of 4 allow 0 to 6.
void TextBox::setScrollTop(int line) {
    const int count = multiLine ? static_cast<int>(lines().size()) : 1;
    scrollTop_ = std::clamp(line, 0, std::max(0, count - height));
}

void TextBox::setCursor(std::size_t position) {
    cursor_ = std::min(position, text_.size());
    keepCursorVisible();
}

const std::vector<TextBox::Line>& TextBox::lines() const {
    // The cache key is the wrap width, with -1 for a single line and the largest int for no
    // wrapping. It does not reflect the text, so every edit here calls changed() as well.
    const int at = !multiLine ? -1 : wrap ? std::max(width, 1) : std::numeric_limits<int>::max();
    if (wrappedAt_ != at) {
        lines_ = multiLine ? wrapLines(text_, at) : std::vector<Line>{{0, text_.size()}};
        wrappedAt_ = at;
    }
    return lines_;
}

int TextBox::cursorLine(const std::vector<Line>& shown) const {
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Where two lines touch, the offset between them belongs to the start of the second. Where
        // a blank or CR LF was left out between them, the end of the first is a place of its own.
        const bool lastOfPiece = i + 1 == shown.size() || shown[i + 1].start > shown[i].start + shown[i].length;
        const std::size_t end = shown[i].start + shown[i].length;
        if (cursor_ >= shown[i].start && (cursor_ < end || (cursor_ == end && lastOfPiece))) return static_cast<int>(i);
    }
    return static_cast<int>(shown.size()) - 1;
}

void TextBox::keepCursorVisible() {
    if (multiLine) return;  // multi-line boxes scroll by themselves with the keys
    const int cur = static_cast<int>(cursor_);
    if (cur < scrollLeft_) scrollLeft_ = cur;
    // The cursor needs a cell even after the last byte: at width 10, cursor 10 moves the view to
    // 1.
    if (cur >= scrollLeft_ + width) scrollLeft_ = cur - width + 1;
    if (scrollLeft_ < 0) scrollLeft_ = 0;
}

void TextBox::draw(Canvas& canvas, int top, int left, bool focused) const {
    canvas.fill(top, left, height, width, ' ', colors);
    if (!multiLine) {
        // Only a box being edited follows its cursor; any other reads from
        // its first byte, also when the text fills it exactly.
        const bool editing = focused && !readOnly;
        // Kept for handleClick, which must count from the byte that was on screen.
        drawnFrom_ = editing ? scrollLeft_ : 0;
        canvas.put(top, left, fitted(text_, static_cast<std::size_t>(drawnFrom_), width), colors);
        if (editing) {
            canvas.cursorRow = top;
            canvas.cursorCol = left + static_cast<int>(cursor_) - scrollLeft_;
        }
        return;
    }
    const auto& shown = lines();
    for (int i = 0; i < height; ++i) {
        const std::size_t n = static_cast<std::size_t>(scrollTop_ + i);
        if (n >= shown.size()) break;
        canvas.put(top + i, left,
                   fitted(text_.substr(shown[n].start, shown[n].length), static_cast<std::size_t>(scrollLeft_), width),
                   colors);
    }
    if (focused && !readOnly) {
        const int line = cursorLine(shown);
        if (line >= scrollTop_ && line < scrollTop_ + height) {
            const auto& l = shown[static_cast<std::size_t>(line)];
            canvas.cursorRow = top + line - scrollTop_;
            // After a line that fills the box the cursor would stand outside it, so it stays on
            // the last column.
            canvas.cursorCol = left + std::min(static_cast<int>(cursor_ - l.start), width - 1);
        }
    }
}

void TextBox::insert(std::uint8_t ch) {
    text_.insert(cursor_, 1, static_cast<char>(ch));
    changed();
    ++cursor_;
}

// Returns whether the key was used; Backspace at the start and Delete at the end count as used
// though they change nothing. In a multi-line box the vertical keys move the view and leave the
// cursor alone.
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
            if (event.key == Key::Home) {
                setScrollTop(0);
                return true;
            }
            if (event.key == Key::End) {
                // Deliberately past the end; setScrollTop brings it back to the last full view.
                setScrollTop(count);
                return true;
            }
            if (!wrap && event.key == Key::Left) {
                scrollLeft_ = std::max(0, scrollLeft_ - 1);
                return true;
            }
            if (!wrap && event.key == Key::Right) {
                std::size_t longest = 0;
                for (const auto& l : lines()) longest = std::max(longest, l.length);
                scrollLeft_ = std::clamp(scrollLeft_ + 1, 0, std::max(0, static_cast<int>(longest) - width));
                return true;
            }
        }
    }
    if (readOnly) return false;
    switch (event.key) {
    case Key::Char: insert(event.ch); break;
    case Key::Backspace:
        if (cursor_ == 0) return true;
        text_.erase(--cursor_, 1);
        changed();
        break;
    case Key::Delete:
        if (cursor_ < text_.size()) {
            text_.erase(cursor_, 1);
            changed();
        }
        break;
    case Key::Left:
        if (cursor_ > 0) --cursor_;
        break;
    case Key::Right:
        if (cursor_ < text_.size()) ++cursor_;
        break;
    case Key::Home: cursor_ = 0; break;
    case Key::End: cursor_ = text_.size(); break;
    default: return false;
    }
    keepCursorVisible();
    return true;
}

// With 30 bytes in a width of 10, setText leaves the view at 21, but an unfocused box is drawn
// from 0. A click on column 4 must give cursor 4, with the view staying at 0.
void TextBox::handleClick(int r, int c) {
    if (!multiLine) {
        // The click lands on the byte under the mouse, in the view it saw.
        scrollLeft_ = drawnFrom_;
        setCursor(static_cast<std::size_t>(std::max(0, drawnFrom_ + c)));
    } else {
        const auto& shown = lines();
        // A click right of a line's end goes to that end, one below the last line to the end of
        // the text.
        const std::size_t n = static_cast<std::size_t>(scrollTop_ + r);
        if (n < shown.size())
            cursor_ = shown[n].start + std::min(static_cast<std::size_t>(std::max(c, 0)), shown[n].length);
        else
            cursor_ = text_.size();
    }
    // Runs last, so the handler finds the cursor already moved.
    if (onClick) onClick();
}

void TextBox::scrollBy(int lines) {
    if (multiLine) setScrollTop(scrollTop_ + lines);
}

}  // namespace ui
