/*
 * Builds the program's file names from one table of bases and tests an entry by looking it up in
 * that same list, so the listing and the test agree.
 */
#include "platform/OwnFiles.h"

#include <algorithm>
#include <array>

#include "platform/DosNames.h"

namespace platform {

namespace {

// The store's five data files (a test holds the two lists together).
constexpr std::array<std::string_view, 5> kBases{"BOOKING", "EVENT", "ROOMSCHD", "ROOMDSCR", "PROPARAY"};

}  // namespace

std::vector<std::string> ownFiles(bool inDataDir) {
    std::vector<std::string> out;
    for (std::string_view base : kBases) out.push_back(std::string(base) + ".DAT");
    if (inDataDir) {
        for (std::string_view base : kBases) out.push_back(std::string(base) + ".TMP");
    }
    return out;
}

bool ownFile(std::string_view name, bool inDataDir) {
    const std::vector<std::string> own = ownFiles(inDataDir);
    return std::find(own.begin(), own.end(), upperName(name)) != own.end();
}

std::filesystem::path beside(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path out = file;
    // Added to the whole name, extension included: BOOKING.DAT with ".new" becomes BOOKING.DAT.new
    // in the same directory.
    out += suffix;
    return out;
}

}  // namespace platform
