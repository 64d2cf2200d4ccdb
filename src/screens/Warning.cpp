/*
 * Puts a message under the WARNING title and ignores the dialog's answer.
 */
#include "screens/Warning.h"

#include "screens/ScreenContext.h"

void showWarning(ScreenContext& ctx, const std::string& text) { ctx.dialogs.message(text, "WARNING", false); }
