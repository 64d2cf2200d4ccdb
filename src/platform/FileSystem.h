#pragma once
// Files by their DOS name. A plain name ("BOOKING.DAT") is a file of the data
// directory; "a:\NAME" and "b:\NAME" (drive letter in any case, the
// backslash optional) are files in the directories that TALVERO_DRIVE_A and
// TALVERO_DRIVE_B name. A drive whose directory is missing has no disk in it
// (failure 71); a drive set to the data directory itself, and any other
// drive text, is a bad file name or number (52), and a name that a DOS 8.3
// name cannot hold a bad file name (64). Existing files are matched without
// regard to case; new files get the upper-case name.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/Faults.h"

namespace platform {

class RecordFile;
class TextInput;
class TextOutput;

class FileSystem {
public:
    // Drives a and b are read from the environment.
    FileSystem(std::filesystem::path dataDir, Faults& faults);

    // Points a drive letter ('a' or 'b', any case) at a directory; nullopt: unset.
    void setDrive(char letter, std::optional<std::filesystem::path> dir);

    // The path a DOS name stands for; throws Failure (bad name, no disk).
    std::filesystem::path resolve(const std::string& dosName) const;
    // Whether the file exists; throws Failure for a bad name or a drive
    // without a disk.
    bool exists(const std::string& dosName) const;
    // Removes the file; a missing file is failure 53.
    void remove(const std::string& dosName);

    // A random-access file of fixed-length records, created empty when
    // missing. `forWriting` false: a read-only file still opens.
    std::unique_ptr<RecordFile> openRecords(const std::string& dosName, int recordLength,
                                            bool forWriting);
    // A text file to read; a missing file is failure 53.
    std::unique_ptr<TextInput> openInput(const std::string& dosName);
    // A text file to write, emptied (or created) on opening.
    std::unique_ptr<TextOutput> openOutput(const std::string& dosName);

private:
    std::filesystem::path dataDir_;
    Faults& faults_;
    std::optional<std::filesystem::path> driveA_;
    std::optional<std::filesystem::path> driveB_;
};

// An open record file. Record numbers start at 1.
class RecordFile {
public:
    RecordFile(int fd, std::string dosName, int recordLength, Faults& faults);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Reads record n into `bytes`. A record that is not wholly in the file
    // (past the end, or a damaged partial tail) gives zero bytes and false.
    bool read(std::int16_t n, std::string& bytes);
    // Writes record n; writing the record after the last one appends it
    // (over a partial tail, if the file has one). A write that fails
    // leaves the file as it was.
    void write(std::int16_t n, const std::string& bytes);

private:
    int fd_;
    std::string name_;
    int recordLength_;
    Faults& faults_;
};

// A text file read item by item: one quoted or plain item per line.
class TextInput {
public:
    TextInput(std::string content, std::string dosName, Faults& faults);
    // No item left (only line ends, blanks or an end-of-file mark remain).
    bool atEnd() const;
    // The next item: the text between the quotation marks of a quoted item
    // (blanks kept), or a plain item up to a comma or the line end with
    // trailing blanks cut. Reading at the end is failure 62.
    std::string readItem();

private:
    std::string content_;
    std::size_t pos_ = 0;
    std::string name_;
    Faults& faults_;
};

// A text file written line by line.
class TextOutput {
public:
    TextOutput(int fd, std::string dosName, Faults& faults);
    ~TextOutput();
    TextOutput(const TextOutput&) = delete;
    TextOutput& operator=(const TextOutput&) = delete;
    // Writes the bytes after those written so far; a write that fails
    // leaves the file as it was before it.
    void write(const std::string& bytes);

private:
    int fd_;
    std::string name_;
    Faults& faults_;
    off_t written_ = 0;
};

// Writes all of `bytes` to a descriptor; throws Failure mapped from errno.
void writeAll(int fd, const std::string& bytes, const std::string& what);

}  // namespace platform
