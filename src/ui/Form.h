#pragma once
// A child form of the main window: controls in tab order, a focus, a default
// button and its own menu bar titles (shown after the main window's).
#include <string>
#include <vector>

#include "ui/Controls.h"
#include "ui/Menu.h"

namespace ui {

class Form {
public:
    Form(std::string name, std::string caption, Colors background = kFormColors);
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    std::string name;
    std::string caption;
    Colors background;
    std::vector<MenuTitle> menu;

    // Controls are drawn in the order added; the focusable ones (frames'
    // children included) take the focus in the same order unless a tab
    // order is set.
    void add(Control& control);
    void setTabOrder(std::vector<Control*> order);
    std::vector<Control*> tabOrder() const;

    Control* focus() const { return focus_; }
    void setFocus(Control& control);
    void focusNext();
    void focusPrevious();

    Button* defaultButton = nullptr;
    // Pressed by Esc, as Cancel is in a box.
    Button* cancelButton = nullptr;

    // Fills the client area and draws the visible controls, open combo
    // drop-downs last.
    void draw(Canvas& canvas, int top, int left) const;
    // The control under (r, c) of the client area, innermost first.
    Control* controlAt(int r, int c) const;
    // Screen position of a control's top-left cell: r and c come in as the
    // client origin and go out as the control's cell.
    static void origin(const Control& control, int& r, int& c);
    // Whether the control and every frame holding it are visible.
    static bool shown(const Control& control);
    // The combo box of this form whose drop-down is open, if any.
    ComboBox* openCombo() const;

private:
    void moveFocus(int step);
    void drawControl(const Control& control, Canvas& canvas, int top, int left) const;
    std::vector<Control*> controls_;
    std::vector<Control*> tabOrder_;
    Control* focus_ = nullptr;
};

}  // namespace ui
