// Text files read item by item and written line by line.
#include <string>

#include "platform/ErrorCodes.h"
#include "platform/FileSystem.h"
#include "platform/Services.h"

namespace platform {

TextInput::TextInput(std::string content, std::string dosName, Faults& faults)
    : content_(std::move(content)), name_(std::move(dosName)), faults_(faults) {
    // A DOS text file may end with an end-of-file mark (Ctrl-Z).
    std::size_t mark = content_.find('\x1a');
    // The cut is at the first mark wherever it stands, so 12, CR, LF, mark, junk keeps four bytes,
    // and later scans can take content_.size() as the end.
    if (mark != std::string::npos) content_.resize(mark);
}

namespace {
bool lineEnd(char c) { return c == '\r' || c == '\n'; }
bool blank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

// Looks ahead without moving pos_. Trailing blanks and empty lines count as the end; a lone comma
// does not, as it still delimits an empty item.
bool TextInput::atEnd() const {
    for (std::size_t i = pos_; i < content_.size(); ++i) {
        if (!blank(content_[i]) && !lineEnd(content_[i])) return false;
    }
    return true;
}

// Each call consumes one item and the separator after it: Hall, "A, B" x gives Hall and then A, B.
// Two commas in a row give an empty item between them.
std::string TextInput::readItem() {
    faults_.check(name_, Operation::Read);
    if (atEnd()) fail(kInputPastEnd, "input past end of " + name_);
    const std::size_t size = content_.size();
    while (pos_ < size && (blank(content_[pos_]) || lineEnd(content_[pos_]))) ++pos_;
    std::string item;
    // atEnd() was false, so the skip stopped on a real character and pos_ is below size here.
    if (content_[pos_] == '"') {
        // Inside quotes commas and blanks are kept; without a closing quote the item ends at the
        // line end.
        std::size_t start = ++pos_;
        while (pos_ < size && content_[pos_] != '"' && !lineEnd(content_[pos_])) ++pos_;
        item = content_.substr(start, pos_ - start);
        if (pos_ < size && content_[pos_] == '"') ++pos_;
        // Anything after the closing quote up to the separator is dropped.
        while (pos_ < size && content_[pos_] != ',' && !lineEnd(content_[pos_])) ++pos_;
    } else {
        std::size_t start = pos_;
        while (pos_ < size && content_[pos_] != ',' && !lineEnd(content_[pos_])) ++pos_;
        item = content_.substr(start, pos_ - start);
        while (!item.empty() && blank(item.back())) item.pop_back();
    }
    if (pos_ < size && content_[pos_] == ',') {
        ++pos_;
    } else if (pos_ < size && content_[pos_] == '\r') {
        ++pos_;
        if (pos_ < size && content_[pos_] == '\n') ++pos_;
    } else if (pos_ < size && content_[pos_] == '\n') {
        ++pos_;
    }
    return item;
}

TextOutput::TextOutput(FileSystem& files, std::filesystem::path path, std::string dosName)
    : files_(files), path_(std::move(path)), name_(std::move(dosName)) {}

// written_ is the offset of the next write and moves on only after the change succeeded, so a
// write that threw can be repeated at the same place.
void TextOutput::write(const std::string& bytes) {
    files_.faults().check(name_, Operation::Write);
    files_.inOwnUnit([&] { files_.touch(path_).write(written_, bytes); });
    written_ += bytes.size();
}

}  // namespace platform
