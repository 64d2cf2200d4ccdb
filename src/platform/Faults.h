#pragma once
// The fault-injection seam under the file and printer services: a test can
// make the Nth operation, or every operation on one file, fail with a code.
#include <map>
#include <optional>
#include <string>

namespace platform {

class Faults {
public:
    // The nth operation from now (1 = the next one) fails with `code`.
    void failNth(int n, int code);
    // Every operation on this DOS file name (any case, e.g. "EVENT.TMP",
    // or "PRINTER" for the printer) fails with `code` until cleared.
    void failFile(const std::string& dosName, int code);
    // Only the next `times` operations on the file fail.
    void failFileTimes(const std::string& dosName, int code, int times);
    void clear();
    // Called by the services before each operation; throws Failure when a
    // fault is due. `dosName` is the file's name without drive.
    void check(const std::string& dosName);
    int operations() const { return operations_; }

private:
    int operations_ = 0;
    std::optional<std::pair<int, int>> nth_;  // (operation number, code)
    struct FileFault { int code; int times; };  // times < 0: always
    std::map<std::string, FileFault> files_;
};

}  // namespace platform
