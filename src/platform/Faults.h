#pragma once
// The fault-injection seams under the file and printer services.
// Operations: a test can make the Nth operation, or every operation on one
// file, fail with a code. Every open, record or line read and write,
// delete and print checks here.
// Changes: every call that changes a file on disk (create, write, truncate,
// sync, rename, delete; made when a unit of work commits or rolls back)
// passes here first, and a test can make the Nth fail or stop the process
// dead there, as a crash would; and a test can be told of each change made,
// to rebuild what a power cut may leave of them.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/Services.h"

namespace platform {

enum class Operation { Open, Read, Write, Remove, Print };

// A change made on disk, as a recorder sees it.
struct Change {
    enum class Kind { Create, Write, Truncate, Sync, SyncDir, Rename, Remove };
    Kind kind = Kind::Create;
    std::filesystem::path path;  // the file, or the directory of SyncDir
    std::filesystem::path to;    // Rename: the new name
    std::uint64_t offset = 0;    // Write: where; Truncate: the new length
    std::string bytes;           // Write: what
};

class Faults {
public:
    // The nth operation from now (1 = the next one) fails with `code`.
    void failNth(int n, int code);
    // Every operation on this DOS file name fails with `code` until cleared.
    // Any case. A plain name ("EVENT.TMP") matches the file on every drive;
    // a name with a drive ("a:\EVENT.DAT") only that drive's file. The
    // printer is "PRINTER".
    void failFile(const std::string& dosName, int code);
    // Only the next `times` operations on the file fail (after `skip` that
    // succeed).
    void failFileTimes(const std::string& dosName, int code, int times, int skip = 0);
    // The next `skip` operations on the file succeed, every later one fails.
    void failFileAfter(const std::string& dosName, int code, int skip);
    void clear();
    // Called by the services before each operation; throws Failure when a
    // fault is due.
    void check(const std::string& dosName, Operation op);
    // The same, but hands the failure back instead of throwing it, for a
    // write that tears part-way before it fails.
    std::optional<Failure> due(const std::string& dosName, Operation op);
    // Operations checked so far.
    int operations() const { return operations_; }

    // An injected fault at a change that writes lets half of its bytes reach
    // the disk first, the way a disk that fills up part-way does.
    bool tearWrites = false;
    // Told of every operation before it runs, with its number (for tests
    // that watch what an action does step by step).
    std::function<void(int number, const std::string& dosName, Operation op)> onOperation;

    // The form a DOS name is matched in: upper case, "A:\NAME" with a drive.
    static std::string key(const std::string& dosName);

    // The nth change from now fails with `code` (armed beside any other).
    void failAtChange(int n, int code);
    // Every change of this file (its name in its folder, or the NAME.new
    // staged beside it) fails with `code` until cleared.
    void failChangesOf(const std::string& fileName, int code);
    // The nth change from now ends the process at once (_exit with
    // kCrashStatus): no destructor, no flush, nothing after it reaches the disk.
    void crashAtChange(int n);
    static constexpr int kCrashStatus = 86;
    // Called by the file layer before each change; `what` names the call
    // and its file. Throws Failure or ends the process when one is due.
    void changing(const std::string& what);
    // The same for a change that writes: a due failure is handed back, so
    // the caller can tear the write first when tearWrites is set.
    std::optional<Failure> changeDue(const std::string& what);
    int changes() const { return changes_; }
    // Told of every change before it runs (tests look at the screen while
    // the disk is written, or slow the disk down).
    std::function<void(const std::string& what)> onChange;

    // False: flushes are recorded but not made, for a test that decides
    // itself what a flush kept (and need not wait for the disk).
    bool flushToDisk = true;
    // True: every folder answers a flush as a file system that cannot
    // flush its folders does (EINVAL).
    bool foldersRefuseFlush = false;
    // Told of every change once it is made; unset, nothing is recorded.
    std::function<void(const Change&)> onChangeMade;
    bool recording() const { return static_cast<bool>(onChangeMade); }
    void made(const Change& change) const {
        if (onChangeMade) onChangeMade(change);
    }

private:
    int operations_ = 0;
    std::optional<std::pair<int, int>> nth_;  // (operation number, code)
    struct FileFault {
        int code;
        int times;     // failures left; < 0: always
        int skip = 0;  // operations to let through first
    };
    std::map<std::string, FileFault> files_;

    int changes_ = 0;
    std::map<int, int> failChanges_;        // change number -> code
    std::map<std::string, int> failFiles_;  // file name -> code
    int crashChange_ = 0;
};

}  // namespace platform
