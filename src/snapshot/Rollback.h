#pragma once
// A journal left behind by a change that did not finish, undone on the
// bytes read instead of on the disk: the files as they were before that
// change, as the next start of the screens will put them back.
#include <filesystem>

#include "snapshot/Snapshot.h"

namespace snapshot {

// Whether `bytes` held such a journal; its changes to the five data files
// are then undone in `bytes`. Reads copies waiting beside the files in
// `dataDir` (NAME.old); writes nothing. Throws ReadError.
bool rollBackInMemory(FileBytes& bytes, const std::filesystem::path& dataDir);

}  // namespace snapshot
