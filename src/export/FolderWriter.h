#pragma once
// Files of a folder that a web server serves (the feeds, the board): each
// new content is staged beside its file under a name of this run's own, and
// all of them are renamed over their files together at the end, once their
// contents are flushed. A file whose content is the same is
// left as it is, so its time tells when it last changed. An entry that is
// not a file of this run's to replace (a link, a pipe, a directory, another
// account's file, a file with other names) is left alone and told. Every
// entry is reached through the folder, held open: tens of thousands of
// pages are looked at on each refresh.
#include <sys/stat.h>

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
#include "platform/Folder.h"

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

    // `old` is the file there now, and `oldStat` what it is; none for a new name.
    FileOutput(FolderWriter& folder, const std::string& name, platform::FileDescriptor old, const struct stat& oldStat);
    void flush();
    // Whether the content differs from the file's, and waits beside it.
    bool close();
    bool sameAsOld(std::uint64_t at, std::string_view bytes);
    bool keepsOldEnd();
    void stage();
    void writeStaged(const std::string& bytes);

    FolderWriter& folder_;
    const std::string& name_;
    platform::FileDescriptor old_;
    struct stat oldStat_ {};
    std::uint64_t same_ = 0;  // bytes given so far, all equal to the old file's
    platform::FileDescriptor staged_;
    std::filesystem::path beside_;  // once staged
    std::uint64_t stagedSize_ = 0;
    std::string buffer_;
    std::string scratch_;
    bool inEnd_ = false;
    std::function<bool(std::string_view)> endIsOurs_;
};

class FolderWriter {
public:
    // Throws platform::Failure when the folder cannot be opened.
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
    std::filesystem::path dir_;  // as given, for messages
    // Every entry is reached through it, even the leftovers removed at the end.
    platform::Folder folder_;
    struct stat folderStat_ {};
    // The end of the names beside the files: of this run's own, so that two
    // refreshes at once never share one.
    std::string besideEnd_;
    uid_t account_;
    platform::Faults faults_;
    std::set<std::string> written_;
    std::vector<std::string> refused_;
    // Names of the files whose new content waits beside them (names, not
    // paths: a path keeps each of its parts apart, many times the size; and
    // in a deque, which grows without copying them all).
    std::deque<std::string> staged_;

    std::string besideOf(const std::string& name) const { return "." + name + besideEnd_; }
    // A regular file of this account with no other name: a link, a pipe, a
    // directory or another account's file is not one this run may replace.
    bool replaceable(const struct stat& st) const;
    // Opens file `name` to be compared with, into `old` (none when there is
    // no such entry); false when the entry is not one this run may replace.
    bool openOld(const std::string& name, platform::FileDescriptor& old, struct stat& st) const;
    // Makes the file beside `name` to stage its new content in, shared as
    // the file it replaces (`replaced`, none for a new name) is.
    platform::FileDescriptor makeBeside(const std::string& name, const struct stat* replaced);
    // Makes every staged file's content last, before any takes its place.
    void flushStaged();
    static constexpr std::size_t kFlushedEach = 32;
};

}  // namespace exporter
