#include "store/Print.h"

#include "store/Context.h"
#include "store/Errors.h"

void printText(Context& ctx, const std::string& text) {
    errHandler(ctx, [&] {
        // Handing a job on may take a while; the line goes before any box.
        platform::StatusLine waiting(ctx.status);
        waiting.show(kPrintingNotice);
        ctx.sys.printer.print(text);
    });
}
