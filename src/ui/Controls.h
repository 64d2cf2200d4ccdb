#pragma once
// The controls of a form. Positions are row, column, height and width in
// character cells, relative to the form's client area or to the frame that
// holds the control. Text is code page 437 bytes.
#include <functional>
#include <string>
#include <vector>

#include "ui/Canvas.h"
#include "ui/Event.h"

namespace ui {

class Frame;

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
    // Draws the control with its top-left cell at (top, left) of the screen.
    virtual void draw(Canvas& canvas, int top, int left, bool focused) const = 0;
    // A key while the control has the focus; true when the control used it.
    virtual bool handleKey(const Event& event);
    // A mouse click at (r, c) relative to the control's top-left cell.
    virtual void handleClick(int r, int c);
};

class Label : public Control {
public:
    Label(std::string name, int row, int col, int height, int width, std::string caption,
          Colors colors = {});
    std::string caption;
    void draw(Canvas& canvas, int top, int left, bool focused) const override;
};

class TextBox : public Control {
public:
    TextBox(std::string name, int row, int col, int height, int width, Colors colors = {},
            bool multiLine = false);
    bool multiLine;
    bool readOnly = false;  // message lines and report boxes: focus and scroll, no typing

    const std::string& text() const { return text_; }
    void setText(std::string text);  // cursor to the end, scrolled to the top

    bool focusable() const override { return true; }
    void draw(Canvas& canvas, int top, int left, bool focused) const override;
    bool handleKey(const Event& event) override;
    void handleClick(int r, int c) override;

    // Multi-line boxes: the first line shown.
    int scrollTop() const { return scrollTop_; }

private:
    std::string text_;
    std::size_t cursor_ = 0;
    int scrollTop_ = 0;
    int scrollLeft_ = 0;
};

class Button : public Control {
public:
    Button(std::string name, int row, int col, int height, int width, std::string caption,
           Colors colors = {});
    std::string caption;
    bool focusable() const override { return true; }
    void draw(Canvas& canvas, int top, int left, bool focused) const override;
    bool handleKey(const Event& event) override;  // Space and Enter press it
    void handleClick(int r, int c) override;
};

class Frame : public Control {
public:
    Frame(std::string name, int row, int col, int height, int width, Colors colors = {},
          std::string caption = "");
    std::string caption;
    std::vector<Control*> children;
    void add(Control& child);  // draw order
    void draw(Canvas& canvas, int top, int left, bool focused) const override;
};

// The entries shared by list and combo boxes.
class ItemList {
public:
    explicit ItemList(bool sorted) : sorted_(sorted) {}
    // Adds at the end, or at its place in ascending byte order when sorted
    // (after equal entries). Returns the index it went to.
    int add(const std::string& item);
    void removeAt(int index);
    void clear();
    int count() const { return static_cast<int>(items_.size()); }
    const std::string& item(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    bool sorted() const { return sorted_; }
    // -1 when nothing is selected.
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);

private:
    bool sorted_;
    std::vector<std::string> items_;
    int selected_ = -1;
};

class ListBox : public Control, public ItemList {
public:
    ListBox(std::string name, int row, int col, int height, int width, bool sorted = false,
            Colors colors = {});
    bool focusable() const override { return true; }
    void draw(Canvas& canvas, int top, int left, bool focused) const override;
    bool handleKey(const Event& event) override;  // Up/Down/PageUp/PageDown/Home/End
    void handleClick(int r, int c) override;       // selects the entry
    int topIndex() const { return top_; }

private:
    int top_ = 0;
};

// A drop-down list with a current text. Picking an entry (Enter on the
// selected entry, or a click in the open list) sets the text and fires onClick.
class ComboBox : public Control, public ItemList {
public:
    ComboBox(std::string name, int row, int col, int width, bool sorted = false,
             Colors colors = {});
    std::string text;
    bool open = false;  // the drop-down is showing
    // Picks entry `index`: text := entry, selection := index, onClick fires.
    void pick(int index);
    bool focusable() const override { return true; }
    void draw(Canvas& canvas, int top, int left, bool focused) const override;
    // The open drop-down, drawn over the form after everything else.
    void drawDropDown(Canvas& canvas, int top, int left) const;
    bool handleKey(const Event& event) override;
    void handleClick(int r, int c) override;
};

// A control array of labels; a click on element i calls onClickIndex(i).
class LabelArray : public Control {
public:
    LabelArray(std::string name, int row, int col, Colors colors = {});
    std::vector<Label*> cells;  // owned by the array
    ~LabelArray() override;
    Label& addCell(int row, int col, int height, int width, std::string caption = "");
    Label& operator[](int index) { return *cells.at(static_cast<std::size_t>(index)); }
    int count() const { return static_cast<int>(cells.size()); }
    std::function<void(int)> onClickIndex;
    int current = 0;  // cell with the keyboard cursor
    bool focusable() const override { return true; }
    void draw(Canvas& canvas, int top, int left, bool focused) const override;
    bool handleKey(const Event& event) override;  // arrows move, Enter clicks
    void handleClick(int r, int c) override;
};

}  // namespace ui
