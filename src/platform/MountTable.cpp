#include "platform/MountTable.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace platform {

namespace {

// The file systems whose locks do not simply reach every machine. A type
// not named here is a local disk (one machine), or a network file system
// that carries its locks to the server (ceph, gfs2, ocfs2, ...).
struct LockRule {
    std::string_view type;                   // ending in '.': every subtype ("fuse.sshfs")
    bool reaches;                            // as mounted with none of the options below
    std::array<std::string_view, 3> unless;  // options that turn it round
};

constexpr std::array<LockRule, 7> kLockRules{{
    // The lock manager (NLM, or NFSv4's own locks) takes them to the
    // server, unless the client was told to keep them local.
    {"nfs", true, {"nolock", "local_lock=all", "local_lock=posix"}},
    {"nfs4", true, {"nolock", "local_lock=all", "local_lock=posix"}},
    // Byte-range locks go to the server; nobrl (alias nolock) keeps them here.
    {"cifs", true, {"nobrl", "nolock"}},
    {"smb3", true, {"nobrl", "nolock"}},
    // Byte-range locks stay local but with flock=strict or flock=write.
    {"afs", false, {"flock=strict", "flock=write"}},
    // The kernel keeps the locks of a FUSE file system to itself unless its
    // daemon takes them on, which sshfs and smbnetfs do not, and the table
    // cannot tell.
    {"fuse", false, {}},
    {"fuse.", false, {}},
}};

bool ruleMatches(const LockRule& rule, std::string_view type) {
    if (rule.type.ends_with('.')) return type.starts_with(rule.type);
    return type == rule.type;
}

// The table's fields are separated by blanks, which it writes inside a
// field as octal escapes ("\040"); so are tabs, newlines and backslashes.
std::string unescape(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto octal = [&](std::size_t at) { return at < field.size() && field[at] >= '0' && field[at] <= '7'; };
        if (field[i] == '\\' && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
            out += static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

// A type is shown to the clerk: nothing in it may steer the terminal.
std::string printable(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c < ' ' || c > '~'; }, '?');
    return text;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string_view::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::optional<DeviceId> parseDevice(std::string_view field) {
    const std::size_t colon = field.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    DeviceId id;
    const char* end = field.data() + field.size();
    const auto high = std::from_chars(field.data(), field.data() + colon, id.major);
    const auto low = std::from_chars(field.data() + colon + 1, end, id.minor);
    if (high.ec != std::errc() || high.ptr != field.data() + colon || low.ec != std::errc() || low.ptr != end)
        return std::nullopt;
    return id;
}

struct Line {
    DeviceId device;
    Mount mount;
};

// "36 35 98:0 /mnt1 /mnt2 rw,noatime master:1 - ext3 /dev/root rw,errors=continue":
// ids, device, root, mount point, mount options, optional fields ended by
// "-", then type, source and the file system's options.
std::optional<Line> parseLine(std::string_view text) {
    const std::vector<std::string_view> fields = split(text, ' ');
    if (fields.size() < 10) return std::nullopt;
    const auto dash = std::find(fields.begin() + 6, fields.end(), "-");
    if (fields.end() - dash != 4) return std::nullopt;
    const std::optional<DeviceId> device = parseDevice(fields[2]);
    if (!device || !fields[4].starts_with('/') || dash[1].empty()) return std::nullopt;
    Line line{*device, {printable(unescape(dash[1])), unescape(fields[4]), {}}};
    for (const std::string_view options : {fields[5], dash[3]})
        for (const std::string_view option : split(options, ',')) line.mount.options.emplace_back(option);
    return line;
}

// How much of `path` the mount point covers; nullopt when it does not hold it.
std::optional<std::size_t> coverage(std::string_view point, std::string_view path) {
    if (point == "/") return 1;
    if (!path.starts_with(point)) return std::nullopt;
    if (path.size() != point.size() && path[point.size()] != '/') return std::nullopt;
    return point.size();
}

}  // namespace

std::optional<Mount> findMount(std::string_view table, DeviceId device, std::string_view path) {
    std::optional<Mount> best;
    bool bestOnDevice = false;
    std::size_t bestCoverage = 0;
    for (const std::string_view text : split(table, '\n')) {
        std::optional<Line> line = parseLine(text);
        if (!line) continue;
        const std::optional<std::size_t> covers = coverage(line->mount.point, path);
        if (!covers) continue;
        const bool onDevice = line->device.major == device.major && line->device.minor == device.minor;
        if (bestOnDevice && !onDevice) continue;
        if (onDevice == bestOnDevice && *covers < bestCoverage) continue;
        best = std::move(line->mount);
        bestOnDevice = onDevice;
        bestCoverage = *covers;
    }
    return best;
}

bool locksReachOtherMachines(const Mount& mount) {
    const auto rule = std::find_if(kLockRules.begin(), kLockRules.end(),
                                   [&](const LockRule& r) { return ruleMatches(r, mount.type); });
    if (rule == kLockRules.end()) return true;
    const bool turned = std::any_of(mount.options.begin(), mount.options.end(), [&](const std::string& option) {
        return !option.empty() && std::find(rule->unless.begin(), rule->unless.end(), option) != rule->unless.end();
    });
    return rule->reaches != turned;
}

std::optional<std::string> localLocksWarning(const Mount& mount) {
    if (locksReachOtherMachines(mount)) return std::nullopt;
    return "The data directory is on a network drive (" + mount.type +
           ") that does not lock files for other machines.  Only one clerk at a time may use it.";
}

}  // namespace platform
