/*
 * Builds the event booking screen and connects its buttons, the names list and the EXIT menu to
 * their handlers. The constructor adds the controls and then sets the tab order and the starting
 * focus; bindMkbkng attaches the handlers afterwards. The work behind each button is done in the
 * handler functions, which reach the form through the App.
 */
#include "forms/MKBKNG.h"

#include "App.h"
#include "booking/Booking.h"
#include "shell/Shell.h"

Mkbkng::Mkbkng() : ui::Form("Mkbkng", "EVENT BOOKING") {
    // The list type is spelled out because the addresses are of different control classes, from
    // which the compiler could not deduce a common element type.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &lblDateBk,     &txtDateBk,      &lblContactBk,   &txtContactBk,   &lblInitsBk,
             &txtInitsBk,    &lblPhoneNoBk,   &txtPhoneNoBk,   &lblNotesBk,     &txtNotesBk,
             &lblRmSizeBk,   &txtRmSizeBk,    &lblRmNoBk,      &txtRmNoBk,      &lblListNamesBk,
             &comListNamesBk, &txtComment,    &lblListPropBk,  &comListPropBk,  &lblListTimeBk,
             &comListTimeBk, &lblListDurBk,   &comListDurBk,   &lblListEtimeBk, &comListEtimeBk,
             &cmdCalBk,      &lblPropsReq1,   &lblPropsReq2,   &lstPropsReq,    &lblPropsFound1,
             &lblPropsFound2, &lstPropsFound, &cmdSelProp,     &cmdDelProp,     &cmdFindBk,
             &cmdFndNxtBk,   &cmdSaveBk,      &cmdViewRmBk,    &cmdShwEvRmBk,   &cmdClearBk,
             &cmdDelEv}) {
        add(*c);
    }
    txtComment.readOnly = true;
    // The tab order is a list of its own and differs from the order of adding: the message line
    // and the names list come last, and the labels are not in it. The date is first here although
    // the focus starts on the contact name. A new control that takes the focus needs a place in
    // both lists.
    setTabOrder({&txtDateBk,   &txtContactBk, &txtInitsBk,    &txtPhoneNoBk,   &txtNotesBk,
                 &txtRmSizeBk, &txtRmNoBk,    &comListPropBk, &comListTimeBk,  &comListDurBk,
                 &comListEtimeBk, &cmdCalBk,  &lstPropsReq,   &lstPropsFound,  &cmdSelProp,
                 &cmdDelProp,  &cmdFindBk,    &cmdFndNxtBk,   &cmdSaveBk,      &cmdViewRmBk,
                 &cmdShwEvRmBk, &cmdClearBk,  &cmdDelEv,      &txtComment,     &comListNamesBk});
    // No default button: Enter in a field should never save or search by
    // surprise; a focused button is still pressed by Enter.
    setFocus(txtContactBk);
    // The action stays empty until bindMkbkng sets it through menu[0], so EXIT must remain the
    // first title.
    menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, {}}};
}

void bindMkbkng(App& app) {
    Mkbkng& f = app.mkbkng;
    f.cmdFindBk.onClick = [&app] { cmdFindBk_Click(app); };
    f.cmdFndNxtBk.onClick = [&app] { cmdFndNxtBk_Click(app); };
    f.cmdSaveBk.onClick = [&app] { cmdSaveBk_Click(app); };
    f.cmdSelProp.onClick = [&app] { cmdSelProp_Click(app); };
    f.cmdDelProp.onClick = [&app] { cmdDelProp_Click(app); };
    f.cmdClearBk.onClick = [&app] { cmdClearBk_Click(app); };
    f.cmdViewRmBk.onClick = [&app] { cmdViewRmBk_Click(app); };
    f.cmdDelEv.onClick = [&app] { cmdDelEv_Click(app); };
    f.cmdShwEvRmBk.onClick = [&app] { cmdShwEvRmBk_Click(app); };
    f.cmdCalBk.onClick = [&app] { cmdCalBk_Click(app); };
    // This is the one list with a click handler here; nothing is bound to the property, time and
    // duration lists.
    f.comListNamesBk.onClick = [&app] { comListNamesBk_Click(app); };
    f.menu[0].action = [&app] { swtchDoc(app); };
}
