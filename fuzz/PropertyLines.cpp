// The lines of PROPARAY.DAT. Any file reads item by item to its end, no
// item holding a line end; copied the way the safety copy, backup and
// restore copy it (each item written back between quotation marks) it
// reads back as the same items, an item with a quotation mark of its own
// excepted (a damaged file may hold one; no save writes one). Every name
// the property screen adds is saved as one 24-byte line that reads back as
// the name padded or cut to 20 and copies unchanged.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Faults.h"
#include "platform/FileSystem.h"
#include "rooms/PropertyNames.h"
#include "store/FixedText.h"
#include "store/Records.h"
#include "support/Check.h"

namespace {

std::vector<std::string> readItems(const std::string& content) {
    platform::Faults faults;
    platform::TextInput input(content, "PROPARAY.DAT", faults);
    std::vector<std::string> items;
    while (!input.atEnd()) {
        items.push_back(input.readItem());
        if (items.size() > content.size()) fuzz::fail("reading the property file does not come to its end");
        if (items.back().find_first_of("\r\n") != std::string::npos) fuzz::fail("a property item holds a line end");
    }
    return items;
}

std::string copyOf(const std::vector<std::string>& items) {
    std::string copy;
    for (const std::string& item : items) copy += quotedLine(item);
    return copy;
}

void copyKeepsItems(const std::string& content) {
    const std::vector<std::string> items = readItems(content);
    const std::vector<std::string> copied = readItems(copyOf(items));
    if (copied.size() != items.size()) fuzz::fail("a copy of the property file has another number of items");
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].find('"') != std::string::npos) continue;
        if (copied[i] != items[i]) fuzz::fail("property item " + std::to_string(i + 1) + " changes when copied");
    }
}

// The names Add takes, one between each two zero bytes (a key never types one).
std::vector<std::string> addedNames(const std::string& bytes) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= bytes.size()) {
        std::size_t end = bytes.find('\0', start);
        if (end == std::string::npos) end = bytes.size();
        const std::string name = bytes.substr(start, end - start);
        if (!name.empty() && !propertyNameRefusal(name)) names.push_back(name);
        start = end + 1;
    }
    return names;
}

void savedNamesReadBack(const std::string& bytes) {
    const std::vector<std::string> names = addedNames(bytes);
    std::string file;
    for (const std::string& name : names) {
        const std::string line = encodePropertyLine(name);
        if (line.size() != 24) fuzz::fail("a saved property line is not 24 bytes");
        file += line;
    }
    const std::vector<std::string> items = readItems(file);
    if (items.size() != names.size()) fuzz::fail("a saved property list reads back with another number of names");
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (items[i] != padTo(names[i], 20))
            fuzz::fail("saved property " + std::to_string(i + 1) + " reads back changed");
    }
    if (copyOf(items) != file) fuzz::fail("a saved property list changes when copied");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    copyKeepsItems(bytes);
    savedNamesReadBack(bytes);
    return 0;
}
