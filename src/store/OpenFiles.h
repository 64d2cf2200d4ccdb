#pragma once
// The files open on the channels, and closing them all: what the channels
// open and the error handler and the WARNING box close.
#include <array>
#include <memory>
#include <string>

#include "platform/FileSystem.h"

struct Context;

struct OpenChannels {
    struct Slot {
        std::unique_ptr<platform::RecordFile> records;
        std::unique_ptr<platform::TextInput> input;
        std::unique_ptr<platform::TextOutput> output;
        bool pastEnd = false;   // the last record read went past the end
        bool dataFile = false;  // the channel's own data file, not a copy of it
        bool open() const { return records || input || output; }
        void close() { *this = Slot{}; }
    };
    std::array<Slot, 11> slots;  // by channel number
    // The record files of closed channels, opened again cheaply while the
    // files stay as they were (a scan, or the purge, opens one per record).
    std::array<std::unique_ptr<platform::RecordFile>, 11> closed;
    // The bytes of the record read last, kept so that a read allocates nothing.
    std::string recordBytes;

    void close(std::size_t channel) {
        Slot& s = slots.at(channel);
        if (s.records) closed.at(channel) = std::move(s.records);
        s.close();
    }
};

void closeAll(Context& ctx);
