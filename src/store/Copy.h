#pragma once
// Copying a data file whole, byte for byte whatever it holds: the safety
// copy, and the backup and restore to a drive. The source is read with its
// code in ioOperationCode, the target written with its own, so a failure
// names the file it concerns. The target is replaced in one step when the
// action's transaction commits, or, for a target kept in place, has the
// blocks that differ written over it then.
#include <cstdint>
#include <functional>
#include <string>

struct Context;
struct DataFile;

struct CopyEnd {
    std::string name;     // DOS name, e.g. "EVENT.DAT", "EVENT.TMP", "a:\EVENT.DAT"
    std::int16_t ioCode;  // ioOperationCode while this end is read or written
    // A target of the source's length keeps its place, only the blocks that
    // differ written (platform::FileSystem::CopyWay::InPlace).
    bool inPlace = false;
};

// The data file itself, in the data directory: the end that the safety copy,
// the backup and the restores copy from or to.
CopyEnd dataFileEnd(const DataFile& file);

// Copies `from` to `to`, both holding `file`. A missing record file is made
// empty on its read channel first, as every record channel makes it; a
// missing property file fails as a read of a channel that did not open
// (52), before the target is touched. `afterRead` runs once the source has
// been read (progress text).
void copyDataFile(Context& ctx, const DataFile& file, const CopyEnd& from, const CopyEnd& to,
                  const std::function<void()>& afterRead = {});
