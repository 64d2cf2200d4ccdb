#pragma once
// Which mount a directory is on, read from a mount table in the form of
// /proc/self/mountinfo, and whether the record locks taken there reach the
// other machines that use the same files. Pure: the text of the table is
// handed in, so every case can be tried from strings.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A device number as the mount table writes it, "major:minor".
struct DeviceId {
    unsigned major = 0;
    unsigned minor = 0;
};

struct Mount {
    std::string type;  // "ext4", "nfs4", "fuse.sshfs": printable characters only
    std::string point;
    std::vector<std::string> options;  // of the mount and of its file system
};

// The mount that holds `path` (absolute, with no symbolic links): among the
// lines of `device` the one whose mount point is the longest prefix of the
// path, else (a device the table does not name, as btrfs subvolumes give)
// the longest prefix of any line. A later line wins a tie: it was mounted
// on top. Lines out of form are passed over.
std::optional<Mount> findMount(std::string_view table, DeviceId device, std::string_view path);

// Whether a lock taken on this mount holds off the clerks of every machine
// that uses the files. A local disk is used by one machine only: true.
bool locksReachOtherMachines(const Mount& mount);

// The warning for a data directory on `mount`; nullopt when its locks reach.
std::optional<std::string> localLocksWarning(const Mount& mount);

}  // namespace platform
