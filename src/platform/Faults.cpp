/*
 * Makes file operations, printing and disk changes fail on demand, so that a test can drive its
 * callers into their error paths. Operations and changes are counted separately, and a fault armed
 * for the nth from now is stored as an absolute number on its counter. The throwing calls only
 * wrap the ones that hand a Failure back, so both forms count and use up faults alike.
 */
#include "platform/Faults.h"

#include <unistd.h>

#include <cctype>
#include <vector>

#include "platform/Services.h"

namespace platform {

// A slash counts as a backslash, and a backslash missing after the colon is put in: "b:event.dat"
// and "B:/EVENT.DAT" both become "B:\EVENT.DAT".
std::string Faults::key(const std::string& dosName) {
    std::string up;
    for (unsigned char c : dosName) up += c == '/' ? '\\' : static_cast<char>(std::toupper(c));
    if (up.size() >= 2 && up[1] == ':') {
        std::string rest = up.substr(2);
        if (!rest.empty() && rest.front() == '\\') rest.erase(0, 1);
        return up.substr(0, 1) + ":\\" + rest;
    }
    return up;
}

// With 5 operations done, n = 1 stores 6, the number the next call of due reaches. Arming again
// replaces the earlier fault.
void Faults::failNth(int n, int code) { nth_ = std::make_pair(operations_ + n, code); }

void Faults::failFile(const std::string& dosName, int code) { files_[key(dosName)] = {code, -1}; }

void Faults::failFileTimes(const std::string& dosName, int code, int times, int skip) {
    files_[key(dosName)] = {code, times, skip};
}

void Faults::failFileAfter(const std::string& dosName, int code, int skip) { files_[key(dosName)] = {code, -1, skip}; }

// Both counters run on. A crash number of 0 matches nothing, because changeDue counts up before it
// compares.
void Faults::clear() {
    nth_.reset();
    files_.clear();
    failChanges_.clear();
    failFiles_.clear();
    crashChange_ = 0;
}

void Faults::failAtChange(int n, int code) { failChanges_[changes_ + n] = code; }

void Faults::failChangesOf(const std::string& fileName, int code) { failFiles_[fileName] = code; }

void Faults::crashAtChange(int n) { crashChange_ = changes_ + n; }

void Faults::changing(const std::string& what) {
    if (std::optional<Failure> failure = changeDue(what)) throw *failure;
}

std::optional<Failure> Faults::changeDue(const std::string& what) {
    ++changes_;
    if (onChange) onChange(what);
    if (crashChange_ == changes_) ::_exit(kCrashStatus);
    if (auto due = failChanges_.find(changes_); due != failChanges_.end()) {
        const int code = due->second;
        failChanges_.erase(due);
        return Failure(code, "injected fault at " + what);
    }
    if (!failFiles_.empty()) {
        // Without a slash rfind gives npos, and adding 1 wraps to 0: the whole text is then the
        // name.
        std::string file = what.substr(what.rfind('/') + 1);
        if (file.size() > 4 && file.compare(file.size() - 4, 4, ".new") == 0) file.resize(file.size() - 4);
        if (auto due = failFiles_.find(file); due != failFiles_.end())
            return Failure(due->second, "injected fault at " + what);
    }
    return std::nullopt;
}

void Faults::check(const std::string& dosName, Operation op) {
    if (std::optional<Failure> failure = due(dosName, op)) throw *failure;
}

std::optional<Failure> Faults::due(const std::string& dosName, Operation op) {
    ++operations_;
    if (onOperation) onOperation(operations_, dosName, op);
    // Nothing armed: no name to build, nothing to allocate.
    if (!nth_ && files_.empty()) return std::nullopt;
    if (nth_ && nth_->first == operations_) {
        int code = nth_->second;
        nth_.reset();
        return Failure(code, "injected fault on " + dosName);
    }
    std::string full = key(dosName);
    std::string plain = full.size() >= 3 && full[1] == ':' ? full.substr(3) : full;
    std::vector<std::string> keys{full};
    if (plain != full) keys.push_back(plain);
    for (const std::string& k : keys) {
        auto it = files_.find(k);
        if (it == files_.end() || it->second.times == 0) continue;
        // An entry still letting operations through does not end the search: the plain name's
        // entry can fail this same operation.
        if (it->second.skip > 0) {
            --it->second.skip;
            continue;
        }
        if (it->second.times > 0) --it->second.times;
        return Failure(it->second.code, "injected fault on " + dosName);
    }
    return std::nullopt;
}

}  // namespace platform
