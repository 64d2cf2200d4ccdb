#pragma once
// Files of a folder that a web server serves (the feeds, the board): each
// new content is staged beside its file under a name of this run's own, and
// all of them are renamed over their files together at the end, after one
// flush of the folder's file system. A file whose content is the same is
// left as it is, so its time tells when it last changed. An entry that is
// not a file of this run's to replace (a link, a pipe, a directory, another
// account's file, a file with other names) is left alone and told.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Faults.h"
#include "platform/FileDescriptor.h"

namespace exporter {

class FolderWriter;

// The content of one file, given piece by piece and compared with the file
// there as it comes: nothing is written while it is the same.
class FileOutput {
public:
    FileOutput& operator<<(std::string_view text) {
        buffer_ += text;
        if (!inEnd_ && buffer_.size() >= kChunk) flush();
        return *this;
    }

    // What follows, to the end (a line that tells when the content last
    // changed), does not make the file differ: a file the same up to here
    // keeps its own end, when `ours` takes that for one of its kind.
    void endOfContent(std::function<bool(std::string_view)> ours);

private:
    friend class FolderWriter;
    static constexpr std::size_t kChunk = 1 << 16;
    // The most an end kept from the old file may hold.
    static constexpr std::size_t kLongestEnd = 4096;

    FileOutput(FolderWriter& folder, const std::string& name, std::string besideName);
    void flush();
    // Whether the content differs from the file's, and waits beside it.
    bool close();
    bool sameAsOld(std::uint64_t at, std::string_view bytes);
    bool keepsOldEnd();
    void stage();

    FolderWriter& folder_;
    std::string name_;
    std::string besideName_;
    std::filesystem::path path_;
    std::filesystem::path beside_;
    platform::FileDescriptor old_;
    std::uint64_t oldSize_ = 0;
    std::uint64_t same_ = 0;  // bytes given so far, all equal to the old file's
    platform::FileDescriptor staged_;
    std::uint64_t stagedSize_ = 0;
    std::string buffer_;
    std::string scratch_;
    bool inEnd_ = false;
    std::function<bool(std::string_view)> endIsOurs_;
};

class FolderWriter {
public:
    explicit FolderWriter(std::filesystem::path dir);
    // What was staged and not renamed goes (after a failure).
    ~FolderWriter();
    FolderWriter(const FolderWriter&) = delete;
    FolderWriter& operator=(const FolderWriter&) = delete;

    // File `name` of the folder gets what `content` gives its output, unless
    // the entry there is not one to replace: then it joins refused().
    void write(const std::string& name, const std::function<void(FileOutput&)>& content);
    void write(const std::string& name, std::string_view content);

    // The entries of the folder, of any kind, whose names `ours` claims and
    // that this run did not write.
    std::vector<std::string> others(const std::function<bool(const std::string&)>& ours) const;

    // The names left alone, not being regular files of this account's with
    // no other name.
    const std::vector<std::string>& refused() const { return refused_; }

    // Puts every changed file in place. Throws platform::Failure.
    void finish();

private:
    friend class FileOutput;
    std::filesystem::path dir_;
    platform::Faults faults_;
    std::set<std::string> written_;
    std::vector<std::string> refused_;
    // The name beside `name` that its new content waits under: of this
    // run's own, so that two refreshes at once never share one.
    std::string besideOf(const std::string& name) const;

    // Names of the files whose new content waits beside them (names, not
    // paths: a path keeps each of its parts apart, many times the size; and
    // in a deque, which grows without copying them all).
    std::deque<std::string> staged_;
};

}  // namespace exporter
