#include "store/Print.h"

#include "store/Context.h"
#include "store/Errors.h"

void printText(Context& ctx, const std::string& text) {
    errHandler(ctx, [&] { ctx.sys.printer.print(text); });
}
