#pragma once
// Copying a data file through its channel pair, record by record or line by
// line, with the read and write procedures of the channels. Used by the
// safety copy and by the backup and restore to a drive. Each open is made
// with IoOperationCode set to the code of the file opened.
#include <cstdint>
#include <functional>
#include <string>

struct App;

struct CopyEnd {
    std::string name;     // DOS name, e.g. "EVENT.DAT", "EVENT.TMP", "a:\EVENT.DAT"
    std::int16_t ioCode;  // IoOperationCode while this end is read or written
};

// Copies a record file: `to` is opened on the write channel of the pair
// (created when missing; the caller deletes it first when it must start
// empty), then `from` on `readChannel` (1, 3, 5 or 7). Records 1, 2, ...
// are read until a read goes past the end; each one read is written under
// its number. `afterFirstRead` runs once after record 1 was read (progress
// text). Closes all files at the end.
void copyRecordFile(App& app, int readChannel, const CopyEnd& from, const CopyEnd& to,
                    const std::function<void()>& afterFirstRead = {});
// The same, in the order a restore needs: `from` is opened first, and only
// then is `to` deleted (missing is fine) and opened anew, so a copy that
// cannot be opened leaves the target as it was.
void replaceRecordFile(App& app, int readChannel, const CopyEnd& from, const CopyEnd& to,
                       const std::function<void()>& afterFirstRead = {});
// Copies the property file line by line: `from` on channel 9, then `to` on
// channel 10 (emptied). An empty file gives an empty copy, a file of n
// lines n lines. A `from` that did not open fails at the first end-of-file
// test (52) before `to` is touched. `afterOpen` runs once both are open.
void copyPropertyFile(App& app, const CopyEnd& from, const CopyEnd& to,
                      const std::function<void()>& afterOpen = {});
