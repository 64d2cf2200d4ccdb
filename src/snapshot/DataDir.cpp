#include "snapshot/DataDir.h"

namespace snapshot {

std::optional<FileBytes> readDataDir(const std::filesystem::path& dataDir, std::ostream& err) {
    try {
        FileBytes bytes = readFiles(dataDir);
        if (!holdsNoDataFiles(bytes)) return bytes;
        err << "talvero: " << dataDir.string() << " holds no Talvero data files\n";
    } catch (const ReadError& e) {
        err << "talvero: " << e.what() << '\n';
    }
    return std::nullopt;
}

}  // namespace snapshot
