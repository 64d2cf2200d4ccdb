/*
 * Checks how the mount that holds a directory is found in a mount table, and whether file locks on
 * it reach other machines. The tables are strings in the layout of Linux's /proc/self/mountinfo,
 * so no real mount is needed. findMount picks an entry by path and device number, and that entry
 * is what locksReachOtherMachines and localLocksWarning judge.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/MountTable.h"

namespace {

using platform::DeviceId;
using platform::findMount;

// The root disk of the machine, and below it the share at /srv/share (0:50).
const std::string kRoot = "28 1 254:0 / / rw,relatime - ext4 /dev/vda rw,discard\n";

// The "-" ends the optional fields such as shared:7; the type, source and options follow it. The
// share's line comes after the root's, which covers paths outside the share.
std::string share(const std::string& typeSourceOptions) {
    return kRoot + "45 28 0:50 / /srv/share rw,nosuid,relatime shared:7 - " + typeSourceOptions + "\n";
}

std::string typeAt(const std::string& table, DeviceId device, const std::string& path) {
    const auto mount = findMount(table, device, path);
    return mount ? mount->type : "none";
}

TEST(MountTable, WhichSharesCarryLocksToOtherMachines) {
    struct Case {
        const char* line;  // type, source and options of the share
        bool reaches;
    };
    // For NFS, local_lock decides: all and posix keep locks on this machine, none and flock let
    // them through. CIFS loses them with nobrl and smb3 with nolock, AFS passes them only with
    // flock=strict, and the plain fuse and fuse.* rows do not pass them while fuseblk, a local
    // disk, does.
    const Case cases[] = {
        {"ext4 /dev/sdb1 rw,errors=remount-ro", true},
        {"tmpfs tmpfs rw,size=1024k", true},
        {"fuseblk /dev/sdc1 rw,user_id=0,group_id=0,allow_other,blksize=4096", true},
        {"nfs4 server:/export rw,vers=4.2,rsize=1048576,hard,proto=tcp,sec=sys,local_lock=none,addr=10.0.0.1", true},
        {"nfs server:/export rw,vers=3,hard,proto=tcp,mountproto=tcp,local_lock=none,addr=10.0.0.1", true},
        {"nfs server:/export rw,vers=3,nolock,proto=tcp,local_lock=all,addr=10.0.0.1", false},
        {"nfs server:/export rw,vers=3,proto=tcp,local_lock=posix,addr=10.0.0.1", false},
        {"nfs server:/export rw,vers=3,proto=tcp,local_lock=flock,addr=10.0.0.1", true},
        {"nfs4 server:/export rw,vers=4.1,local_lock=all,addr=10.0.0.1", false},
        {"cifs //server/office rw,vers=3.1.1,cache=strict,username=clerk,uid=1000,actimeo=1", true},
        {"cifs //server/office rw,vers=3.1.1,cache=strict,username=clerk,nobrl,actimeo=1", false},
        {"smb3 //server/office rw,vers=3.1.1,nolock", false},
        {"fuse.sshfs clerk@server:/office rw,user_id=1000,group_id=1000", false},
        {"fuse.smbnetfs smbnetfs rw,user_id=1000,group_id=1000", false},
        {"fuse clerk@server:/office rw,user_id=1000,group_id=1000", false},
        {"afs #example.org:root.cell. rw", false},
        {"afs #example.org:root.cell. rw,flock=strict", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto mount = findMount(share(c.line), {0, 50}, "/srv/share/data");
        ASSERT_TRUE(mount);
        EXPECT_EQ(mount->point, "/srv/share");
        EXPECT_EQ(platform::locksReachOtherMachines(*mount), c.reaches);
        EXPECT_EQ(platform::localLocksWarning(*mount).has_value(), !c.reaches);
    }
}

TEST(MountTable, TheWarningNamesTheType) {
    const auto mount = findMount(share("fuse.sshfs clerk@server:/office rw"), {0, 50}, "/srv/share");
    ASSERT_TRUE(mount);
    EXPECT_EQ(platform::localLocksWarning(*mount),
              "The data directory is on a network drive (fuse.sshfs) that does not lock files for other "
              "machines.  Only one clerk at a time may use it.");
}

TEST(MountTable, TheMountThatHoldsTheDirectory) {
    // The kernel writes a space in a path as \040, and findMount has to decode it before
    // comparing. The last line mounts a second file system over /srv/share, so two entries share
    // that point.
    const std::string table = share("nfs server:/export rw,nolock") +
                              "46 28 0:51 / /srv/clerk\\040room rw - cifs //server/room rw,nobrl\n"
                              "47 45 0:52 / /srv/share rw - nfs4 server:/other rw,local_lock=none\n";
    struct Case {
        DeviceId device;
        const char* path;
        const char* type;
    };
    const Case cases[] = {
        {{254, 0}, "/home/clerk", "ext4"},
        // A mount point is a whole name: /srv/share does not hold /srv/shared.
        {{254, 0}, "/srv/shared", "ext4"},
        // Two mounts on one point: the device tells which one the directory is on...
        {{0, 50}, "/srv/share/data", "nfs"},
        {{0, 52}, "/srv/share/data", "nfs4"},
        // ...and without it the one mounted last, on top.
        {{0, 99}, "/srv/share/data", "nfs4"},
        {{0, 51}, "/srv/clerk room/data", "cifs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(typeAt(table, c.device, c.path), c.type);
    }
}

TEST(MountTable, LinesOutOfFormArePassedOver) {
    // Accepting one of the full nfs lines would give "nfs" for this device and path. They lack the
    // separator, spoil the device number, use a relative mount point, or drop or split the
    // options; another line has an empty type, and the last is cut short.
    const std::string damaged =
        "\n"
        "garbage\n"
        "45 28 0:50 / /srv/share rw shared:7 nfs server:/export rw,nolock\n"  // no "-"
        "45 28 0x:50 / /srv/share rw - nfs server:/export rw,nolock\n"
        "45 28 0:50 / srv/share rw - nfs server:/export rw,nolock\n"
        "45 28 0:50 / /srv/share rw - nfs server:/export\n"
        "45 28 0:50 / /srv/share rw - nfs server:/export rw nolock\n"
        "45 28 0:50 / /srv/share rw -  server:/export rw\n"
        "45 28 0:50";
    EXPECT_EQ(typeAt(damaged, {0, 50}, "/srv/share"), "none");
    // A damaged line does not spoil the good one before it: the root entry is still found, though
    // its device differs.
    EXPECT_EQ(typeAt(kRoot + damaged, {0, 50}, "/srv/share"), "ext4");
    EXPECT_EQ(typeAt("", {0, 50}, "/srv/share"), "none");
}

TEST(MountTable, TheTypeShownHoldsNoControlCharacters) {
    EXPECT_EQ(typeAt(share("fuse.a\033[2Jb clerk@server: rw"), {0, 50}, "/srv/share"), "fuse.a?[2Jb");
    // \011 is the table's escape for a tab, so the control character appears only after decoding
    // and has to be replaced after that step.
    EXPECT_EQ(typeAt(share("fuse.a\\011b clerk@server: rw"), {0, 50}, "/srv/share"), "fuse.a?b");
}

}  // namespace
