#pragma once
// Run state of the data store: the record number and operation code of
// the next file operation, what the error handler keeps.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

struct OpenChannels;   // the open files, kept by store/Channels.cpp
struct RecordIndexes;  // what lookups keep between actions, store/RecordIndex.cpp

// Whether the last read or write procedure read or wrote; the I/O messages
// are worded by it.
enum class Direction { None, Read, Write };

struct StoreState {
    std::int16_t recordNo = 0;
    std::int16_t ioOperationCode = 0;
    // The code of the file the open transaction wrote first; 0 before.
    std::int16_t firstWritten = 0;
    Direction ioDirection = Direction::None;

    // The file the last failure named itself (the lock file's), when no
    // data file operation was under way; empty otherwise.
    std::string failedFile;

    // How long a lock that another clerk holds is waited for before the
    // clerk is asked whether to go on waiting.
    std::chrono::milliseconds lockPatience{3000};

    std::shared_ptr<OpenChannels> channels;
    std::shared_ptr<RecordIndexes> indexes;
};
