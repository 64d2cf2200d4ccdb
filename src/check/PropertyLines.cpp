// PROPARAY.DAT line by line: a quotation mark, the name in 20 characters, a
// quotation mark and CR LF.
#include <string>
#include <string_view>

#include "check/Checks.h"

namespace check {

namespace {

constexpr std::size_t kNameWidth = 20;

bool quotedForm(std::string_view line) {
    if (line.size() != kNameWidth + 2 || line.front() != '"' || line.back() != '"') return false;
    return line.substr(1, kNameWidth).find_first_of("\"\r") == std::string_view::npos;
}

bool onlyLineEnds(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

void checkPropertyLines(Context& c) {
    const std::string whole = c.source.whole(snapshot::DataFile::Property);
    std::string_view text = whole;
    // A DOS text file may end with an end-of-file mark.
    text = text.substr(0, text.find('\x1a'));
    int line = 0;
    while (!onlyLineEnds(text)) {
        ++line;
        const std::size_t lf = text.find('\n');
        std::string_view body = text.substr(0, lf);
        // The last line may end with the file instead of CR LF.
        const bool ended = lf == std::string_view::npos || (!body.empty() && body.back() == '\r');
        if (lf != std::string_view::npos && ended) body.remove_suffix(1);
        if (!ended || !quotedForm(body)) {
            c.report({snapshot::DataFile::Property, line,
                      "not a name of 20 characters between quotation marks, ended by CR LF",
                      snapshot::Kind::PropertyLine});
        }
        text = lf == std::string_view::npos ? std::string_view() : text.substr(lf + 1);
    }
}

}  // namespace check
