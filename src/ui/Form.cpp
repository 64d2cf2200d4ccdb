/*
 * Holds the addresses of a form's controls and works out which one has the focus, which one lies
 * under a cell and where each is drawn. Positions are relative to the frame or form around a
 * control, so drawControl() adds row and col on the way down, hit() subtracts them, and origin()
 * sums them going up the parent links. A hidden frame hides its children too, whether the code
 * descends from the frame or climbs to it in shown(). The form does not own its controls, so they
 * must live as long as it uses them.
 */
#include "ui/Form.h"

#include <algorithm>

namespace ui {

namespace {

void collectFocusable(const std::vector<Control*>& controls, std::vector<Control*>& out) {
    for (Control* c : controls) {
        if (auto* frame = dynamic_cast<Frame*>(c)) {
            // The children take the frame's place in the order, and the frame itself is not
            // listed. Hidden controls stay in the list; moveFocus() passes over them.
            collectFocusable(frame->children, out);
        } else if (c->focusable()) {
            out.push_back(c);
        }
    }
}

bool canFocus(const Control* c) { return c->focusable() && Form::shown(*c); }

// The topmost visible control at (r, c) of the given list's coordinates.
Control* hit(const std::vector<Control*>& controls, int r, int c) {
    // Goes backwards because controls later in the list are drawn over earlier ones.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        Control* ctl = *it;
        if (!ctl->visible) continue;
        const int rr = r - ctl->row;
        const int cc = c - ctl->col;
        if (auto* frame = dynamic_cast<Frame*>(ctl)) {
            if (!frame->contains(rr, cc)) continue;
            if (Control* inner = hit(frame->children, rr, cc)) return inner;
            return frame;
        }
        if (ctl->contains(rr, cc)) return ctl;
    }
    return nullptr;
}

ComboBox* findOpen(const std::vector<Control*>& controls) {
    for (Control* ctl : controls) {
        if (!ctl->visible) continue;
        if (auto* frame = dynamic_cast<Frame*>(ctl)) {
            if (ComboBox* inner = findOpen(frame->children)) return inner;
        } else if (auto* combo = dynamic_cast<ComboBox*>(ctl); combo && combo->open) {
            return combo;
        }
    }
    return nullptr;
}

}  // namespace

Form::Form(std::string name, std::string caption, Colors background)
    : name(std::move(name)), caption(std::move(caption)), background(background) {}

void Form::add(Control& control) { controls_.push_back(&control); }

void Form::setTabOrder(std::vector<Control*> order) { tabOrder_ = std::move(order); }

std::vector<Control*> Form::tabOrder() const {
    if (!tabOrder_.empty()) return tabOrder_;
    std::vector<Control*> out;
    collectFocusable(controls_, out);
    return out;
}

void Form::setFocus(Control& control) { focus_ = &control; }

void Form::focusNext() { moveFocus(1); }

void Form::focusPrevious() { moveFocus(-1); }

void Form::moveFocus(int step) {
    const auto order = tabOrder();
    const int n = static_cast<int>(order.size());
    if (n == 0) return;
    const auto at = std::find(order.begin(), order.end(), focus_);
    // Without a focus yet, forward starts at the first control, backward at the last.
    int index = at == order.end() ? (step > 0 ? -1 : n) : static_cast<int>(at - order.begin());
    // When the focus is in the order, the last of the n steps comes back to it. If no control can
    // take the focus, focus_ stays as it was.
    for (int tries = 0; tries < n; ++tries) {
        // The second % n lifts a negative remainder into range: with n = 3, a step back from 0
        // gives -1, which becomes 2.
        index = ((index + step) % n + n) % n;
        Control* c = order[static_cast<std::size_t>(index)];
        if (canFocus(c)) {
            focus_ = c;
            return;
        }
    }
}

void Form::drawControl(const Control& control, Canvas& canvas, int top, int left) const {
    if (!control.visible) return;
    const int r = top + control.row;
    const int c = left + control.col;
    const bool focused = &control == focus_;
    control.draw(canvas, r, c, focused);
    if (const Look look = control.look(focused); look != Look::Plain)
        canvas.mark(r, c, control.height, control.width, look);
    if (const auto* frame = dynamic_cast<const Frame*>(&control)) {
        for (const Control* child : frame->children) drawControl(*child, canvas, r, c);
    }
}

void Form::draw(Canvas& canvas, int top, int left) const {
    canvas.fill(top, left, kScreenRows - top, kScreenCols - left, ' ', background);
    for (const Control* c : controls_) drawControl(*c, canvas, top, left);
    // The list hangs over cells of other controls, so it has to come after the last of them or
    // they would paint over it.
    if (ComboBox* combo = openCombo()) {
        int r = top;
        int c = left;
        origin(*combo, r, c);
        combo->drawDropDown(canvas, r, c);
    }
}

Control* Form::controlAt(int r, int c) const { return hit(controls_, r, c); }

void Form::origin(const Control& control, int& r, int& c) {
    for (const Control* at = &control; at != nullptr; at = at->parent) {
        r += at->row;
        c += at->col;
    }
}

bool Form::shown(const Control& control) {
    for (const Control* at = &control; at != nullptr; at = at->parent) {
        if (!at->visible) return false;
    }
    return true;
}

ComboBox* Form::openCombo() const { return findOpen(controls_); }

}  // namespace ui
