#include "store/Print.h"

#include "App.h"
#include "store/Errors.h"

void printText(App& app, const std::string& text) {
    errHandler(app, [&] { app.sys.printer.print(text); });
}
