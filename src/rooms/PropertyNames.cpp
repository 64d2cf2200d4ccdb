#include "rooms/PropertyNames.h"

#include "store/Numbers.h"

std::optional<std::string> propertyNameRefusal(const std::string& name) {
    // A name that reads as a number would pass for a room size.
    if (wholeValue(name) != 0) return "Property can not be a numeric";
    // The file keeps each name between quotation marks; one inside a name
    // would cut it short when the list is read back.
    if (name.find('"') != std::string::npos) return "Property can not contain a quotation mark";
    // Nor may it hold what ends a line or the file when it is read back: CR,
    // LF and Ctrl-Z, which the PC character set shows as symbols a clerk
    // can type.
    if (name.find_first_of("\r\n\x1a") != std::string::npos)
        return "Property can not contain a line end or end-of-file symbol";
    return std::nullopt;
}
