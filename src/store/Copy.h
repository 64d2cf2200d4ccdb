#pragma once
// Copying a data file through its channel pair, record by record or line by
// line, with the read and write procedures of the channels. Used by the
// safety copy and by the backup and restore to a drive.
#include <cstdint>
#include <functional>
#include <string>

struct App;

struct CopyEnd {
    std::string name;     // DOS name, e.g. "EVENT.DAT", "EVENT.TMP", "a:\EVENT.DAT"
    std::int16_t ioCode;  // IoOperationCode while this end is read or written
};

// Copies a record file: `from` is opened on `readChannel` and `to` (emptied
// first by the caller when it must be) on the write channel of the same
// pair. `afterFirstRead` runs once after record 1 was read (progress text).
void copyRecordFile(App& app, int readChannel, const CopyEnd& from, const CopyEnd& to,
                    const std::function<void()>& afterFirstRead = {});
// Copies the property file line by line; an empty file gives an empty copy.
void copyPropertyFile(App& app, const CopyEnd& from, const CopyEnd& to,
                      const std::function<void()>& afterOpen = {});
