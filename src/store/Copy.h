#pragma once
// Copying a data file whole, byte for byte whatever it holds: the safety
// copy, and the backup and restore to a drive. The source is read with its
// code in IoOperationCode, the target written with its own, so a failure
// names the file it concerns. The target is replaced in one step when the
// action's transaction commits.
#include <cstdint>
#include <functional>
#include <string>

struct App;

struct CopyEnd {
    std::string name;     // DOS name, e.g. "EVENT.DAT", "EVENT.TMP", "a:\EVENT.DAT"
    std::int16_t ioCode;  // IoOperationCode while this end is read or written
};

// Copies a record file; `readChannel` (1, 3, 5 or 7) is the file's read
// channel, on which a missing source is made empty first. `afterRead` runs
// once the source has been read (progress text).
void copyRecordFile(App& app, int readChannel, const CopyEnd& from, const CopyEnd& to,
                    const std::function<void()>& afterRead = {});
// Copies the property file. A missing source fails as a read of a channel
// that did not open (52), before the target is touched.
void copyPropertyFile(App& app, const CopyEnd& from, const CopyEnd& to,
                      const std::function<void()>& afterRead = {});
