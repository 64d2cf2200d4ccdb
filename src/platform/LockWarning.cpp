#include "platform/LockWarning.h"

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include "platform/MountTable.h"

namespace platform {

namespace {

std::string_view setting(const char* variable) {
    const char* value = std::getenv(variable);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

// "" when it cannot be read: the file system type is then found by statfs.
std::string mountTable() {
    const std::string_view test = setting("TALVERO_TEST_MOUNT_TABLE");
    std::ifstream in(test.empty() ? std::string("/proc/self/mountinfo") : std::string(test));
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Without a line of the table: the family of the file system, with none of
// its options, which leaves the mounts of NFS and SMB trusted.
std::optional<Mount> mountByStatfs(const std::filesystem::path& dir) {
    struct statfs info {};
    if (::statfs(dir.c_str(), &info) != 0) return std::nullopt;
    switch (static_cast<std::uint32_t>(info.f_type)) {
    case NFS_SUPER_MAGIC: return Mount{"nfs", dir.string(), {}};
    case CIFS_SUPER_MAGIC: return Mount{"cifs", dir.string(), {}};
    case SMB2_SUPER_MAGIC: return Mount{"smb3", dir.string(), {}};
    case AFS_FS_MAGIC: return Mount{"afs", dir.string(), {}};
    case FUSE_SUPER_MAGIC: return Mount{"fuse", dir.string(), {}};
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> dataDirLockWarning(const std::filesystem::path& dataDir) {
    if (setting("TALVERO_TRUST_LOCKS") == "1") return std::nullopt;
    struct stat st {};
    if (::stat(dataDir.c_str(), &st) != 0) return std::nullopt;
    std::error_code ec;
    std::filesystem::path path = std::filesystem::canonical(dataDir, ec);
    if (ec) path = std::filesystem::absolute(dataDir, ec).lexically_normal();
    std::optional<Mount> mount = findMount(mountTable(), {major(st.st_dev), minor(st.st_dev)}, path.string());
    if (!mount) mount = mountByStatfs(dataDir);
    return mount ? localLocksWarning(*mount) : std::nullopt;
}

}  // namespace platform
