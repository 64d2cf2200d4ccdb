#pragma once
// The controls of a form. Positions are row, column, height and width in
// character cells, relative to the form's client area or to the frame that
// holds the control. Text is code page 437 bytes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Canvas.h"
#include "ui/Event.h"

namespace ui {

class Frame;

// Default colours of each kind of control (background, text).
constexpr Colors kFormColors{3, 0};
constexpr Colors kLabelColors{3, 0};
constexpr Colors kFieldColors{15, 0};  // text, list and combo boxes
constexpr Colors kButtonColors{7, 0};

// The focus and selection highlight: the control's own colours swapped, so
// the colours a screen sets are kept and come back when the focus leaves.
constexpr Colors highlight(Colors c) { return Colors{c.fg, c.bg}; }

class Control {
public:
    Control(std::string name, int row, int col, int height, int width, Colors colors);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    std::string name;
    int row;
    int col;
    int height;
    int width;
    Colors colors;
    bool visible = true;
    Frame* parent = nullptr;  // set by Frame::add

    // Clicked with the mouse, or pressed with Enter/Space where that applies.
    std::function<void()> onClick;

    virtual bool focusable() const { return false; }
    // How the control shows without colours (Plain: as it draws itself).
    virtual Look look(bool /*focused*/) const { return Look::Plain; }
    // Draws the control with its top-left cell at (top, left) of the screen.
    virtual void draw(Canvas& canvas, int top, int left, bool focused) const = 0;
    // A key while the control has the focus; true when the control used it.
    virtual bool handleKey(const Event& event);
    // A mouse click at (r, c) relative to the control's top-left cell.
    // The default fires onClick.
    virtual void handleClick(int r, int c);
    // Whether (r, c), relative to the top-left cell, belongs to the control.
    virtual bool contains(int r, int c) const;
    // The mouse wheel over the control: `lines` up (negative) or down.
    virtual void scrollBy(int lines);
};

// Lines the mouse wheel moves a list or a text per notch.
constexpr int kWheelLines = 3;

class Label : public Control {
public:
    Label(std::string name, int row, int col, int height, int width, std::string caption, Colors colors = kLabelColors);
    std::string caption;
    void draw(Canvas& canvas, int top, int left, bool focused) const override;
};

// A single-line box shows its text from the first byte; only while it is
// being edited (focused, not read-only) does it scroll to keep the cursor
// in view.
class TextBox : public Control {
public:
    TextBox(std::string name, int row, int col, int height, int width, Colors colors = kFieldColors,
            bool multiLine = false);
    bool multiLine;
    bool readOnly = false;  // message lines and report boxes: focus and scroll, no typing
    // Multi-line boxes: wrap long lines at the width, or keep each line whole
    // and scroll sideways (Left/Right) for reports whose columns must line up.
    bool wrap = true;

    const std::string& text() const { return text_; }
    void setText(std::string text);  // cursor to the end, scrolled to the top

    bool focusable() const override { return true; }
    // An entry line is underlined; a report box shows by its text.
    Look look(bool) const override { return multiLine ? Look::Plain : Look::Field; }
    void draw(Canvas& canvas, int top, int left, bool focused) const override;
    bool handleKey(const Event& event) override;
    void handleClick(int r, int c) override;
    void scrollBy(int lines) override;  // multi-line boxes

    // Multi-line boxes: the first line shown.
    int scrollTop() const { return scrollTop_; }
    void setScrollTop(int line);
    void setCursor(std::size_t position);

    // The lines shown by a multi-line box: start and length in text(), the
    // line ends (CR LF) left out and long lines wrapped at the width.
    struct Line {
        std::size_t start;
        std::size_t length;
    };
    const std::vector<Line>& lines() const;

private:
    void insert(std::uint8_t ch);
    // The text changed: its lines are wrapped anew when next used.
    void changed() { wrappedAt_ = 0; }
    void keepCursorVisible();
    int cursorLine(const std::vector<Line>& shown) const;

    std::string text_;
    std::size_t cursor_ = 0;
    int scrollTop_ = 0;
    int scrollLeft_ = 0;
    // Single-line boxes: the first byte the last drawing showed.
    mutable int drawnFrom_ = 0;
    // The lines as last wrapped, and the width they were wrapped at (0:
    // none yet): a report of 100,000 lines is wrapped once, not at every
    // drawing and every key.
    mutable std::vector<Line> lines_;
    mutable int wrappedAt_ = 0;
};

// Splits text at CR LF or LF and wraps each piece at `width`, breaking
// after the last blank that fits. A single blank at a break is dropped; runs
// of blanks are kept.
std::vector<TextBox::Line> wrapLines(const std::string& text, int width);

class Button : public Control {
public:
    Button(std::string name, int row, int col, int height, int width, std::string caption,
           Colors colors = kButtonColors);
    std::string caption;
    bool focusable() const override { return true; }
    Look look(bool focused) const override { return focused ? Look::Focus : Look::Button; }
    void draw(Canvas& canvas, int top, int left, bool focused) const override;
    bool handleKey(const Event& event) override;  // Space and Enter press it
    void handleClick(int r, int c) override;
};

class Frame : public Control {
public:
    Frame(std::string name, int row, int col, int height, int width, Colors colors = kLabelColors,
          std::string caption = "");
    std::string caption;
    std::vector<Control*> children;
    void add(Control& child);  // draw order
    // The border and caption; the form draws the children over it.
    void draw(Canvas& canvas, int top, int left, bool focused) const override;
};

// The entries shared by list and combo boxes.
class ItemList {
public:
    explicit ItemList(bool sorted) : sorted_(sorted) {}
    // Adds at the end, or at its place in ascending byte order when sorted
    // (after equal entries). Returns the index it went to.
    int add(const std::string& item);
    // Replaces every entry at once, in the order adding each in turn would
    // give, without the cost of an insertion per entry. Nothing is
    // selected afterwards.
    void assign(std::vector<std::string> items);
    void removeAt(int index);
    void clear();
    int count() const { return static_cast<int>(items_.size()); }
    const std::string& item(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    // -1 when nothing is selected.
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    // The selection after a key of a list: the arrows, the page keys, Home
    // and End move it; a character goes to the next entry that begins with
    // it (blanks skipped, case ignored). From no selection, Up and Down
    // select `focused`, the entry that shows the focus. -1 when the key
    // moves nothing.
    int keyTarget(const Event& event, int page, int focused) const;

private:
    bool sorted_;
    std::vector<std::string> items_;
    int selected_ = -1;
};

class ListBox : public Control, public ItemList {
public:
    ListBox(std::string name, int row, int col, int height, int width, bool sorted = false,
            Colors colors = kFieldColors);
    bool focusable() const override { return true; }
    // With nothing selected, the first entry shown carries the focus mark
    // (Look::Cursor) while the list has the focus.
    void draw(Canvas& canvas, int top, int left, bool focused) const override;
    // Up/Down/PageUp/PageDown/Home/End and a first letter move the
    // selection; Space selects the entry with the focus mark.
    bool handleKey(const Event& event) override;
    // Selects the entry and fires onClick; a click on a more-mark (top or
    // bottom right cell) scrolls a page instead.
    void handleClick(int r, int c) override;
    void scrollBy(int lines) override;
    // The first entry shown. It follows the selection when the selection
    // moves; the wheel and the more-marks scroll without selecting.
    int topIndex() const;

private:
    mutable int top_ = 0;
    mutable int followed_ = -1;  // selection last brought into view; -2 forces it
};

// A drop-down list with a current text. Picking an entry (Enter on the
// selected entry, or a click in the open list) sets the text and fires onClick.
class ComboBox : public Control, public ItemList {
public:
    ComboBox(std::string name, int row, int col, int width, bool sorted = false, Colors colors = kFieldColors);
    std::string text;
    bool open = false;  // the drop-down is showing
    // Picks entry `index`: text := entry, selection := index, the drop-down
    // closes and onClick fires.
    void pick(int index);
    bool focusable() const override { return true; }
    Look look(bool focused) const override { return focused ? Look::Focus : Look::Field; }
    void draw(Canvas& canvas, int top, int left, bool focused) const override;

    // The drop-down: at most this many entries show at a time.
    static constexpr int kDropRows = 8;
    int dropRows() const;
    // Row of the drop-down's first line relative to the combo's row, for a
    // combo whose top-left cell is on screen row `screenTop` (below the box,
    // or above it when there is no room below).
    int dropOffset(int screenTop) const;
    int dropTopIndex() const;
    // The open drop-down, drawn over the form after everything else, with
    // the focus mark on its first entry while nothing is selected. When it
    // holds more entries than it shows, marks in its right column say so.
    void drawDropDown(Canvas& canvas, int top, int left) const;
    // Whether (r, c) relative to the combo's top-left cell, on screen row
    // `screenTop`, lies on the open drop-down.
    bool onDropDown(int r, int c, int screenTop) const;
    // A click at (r, c) as above; true when it fell on the open drop-down.
    // A click on an entry picks it, one on a more-mark scrolls a page.
    bool clickDropDown(int r, int c, int screenTop);
    void scrollDropDown(int lines);

    // Arrows, page keys, Home, End and a first letter move the selection
    // and the text; Space opens or closes the drop-down; Enter picks.
    bool handleKey(const Event& event) override;
    void handleClick(int r, int c) override;  // opens or closes the drop-down

private:
    void toggle();
    mutable int dropTop_ = 0;
    mutable int dropFollowed_ = -1;  // as ListBox::followed_
};

// A control array of labels; a click on element i calls onClickIndex(i).
// Cells are placed relative to the array's own row and column; the array's
// height and width grow to hold them.
class LabelArray : public Control {
public:
    LabelArray(std::string name, int row, int col, Colors colors = kLabelColors);
    std::vector<Label*> cells;  // owned by the array
    ~LabelArray() override;
    // A new cell with the array's colours.
    Label& addCell(int row, int col, int height, int width, std::string caption = "");
    Label& operator[](int index) { return *cells.at(static_cast<std::size_t>(index)); }
    int count() const { return static_cast<int>(cells.size()); }
    std::function<void(int)> onClickIndex;
    int current = 0;  // cell with the keyboard cursor
    bool focusable() const override { return true; }
    void draw(Canvas& canvas, int top, int left, bool focused) const override;
    bool handleKey(const Event& event) override;  // arrows move, Enter clicks
    void handleClick(int r, int c) override;
    bool contains(int r, int c) const override;
    // The visible cell at (r, c) relative to the array; -1 when none.
    int cellAt(int r, int c) const;
};

}  // namespace ui
