// The mounted file systems and the choice of those that are disks.
#include "shell/MountTable.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// A desktop's mountinfo: pseudo file systems, a btrfs root with its /home subvolume, an EFI
// partition, a folder of the root bound elsewhere, a USB stick whose name has a blank, a
// network share, an sshfs mount, and a snap (a read-only disk image on a loop device).
constexpr const char* MountInfo =
    "22 28 0:21 / /proc rw,nosuid,nodev,noexec,relatime shared:12 - proc proc rw\n"
    "23 28 0:22 / /sys rw,nosuid,nodev,noexec,relatime shared:2 - sysfs sysfs rw\n"
    "24 28 0:5 / /dev rw,nosuid,relatime shared:8 - devtmpfs udev rw,size=8131592k\n"
    "26 24 0:24 / /dev/shm rw,nosuid,nodev shared:9 - tmpfs tmpfs rw\n"
    "28 1 0:26 /@ / rw,relatime shared:1 - btrfs /dev/nvme0n1p2 rw,ssd,subvol=/@\n"
    "41 28 259:1 / /boot/efi rw,relatime shared:29 - vfat /dev/nvme0n1p1 rw,fmask=0077\n"
    "44 28 0:26 /@home /home rw,relatime shared:31 - btrfs /dev/nvme0n1p2 rw,subvol=/@home\n"
    "45 28 0:26 /@/srv/www /var/www rw,relatime shared:1 - btrfs /dev/nvme0n1p2 rw\n"
    "47 28 8:17 / /media/ann/USB\\040STICK rw,nosuid,nodev shared:33 - exfat /dev/sdb1 rw\n"
    "48 28 0:52 / /mnt/share rw,relatime shared:34 - nfs4 server:/export rw,vers=4.2\n"
    "49 28 0:53 / /home/ann/remote rw,nosuid,nodev shared:35 - fuse.sshfs ann@host: rw\n"
    "50 28 7:3 / /snap/core22/1380 ro,nodev,relatime shared:36 - squashfs /dev/loop3 ro\n"
    "51 28 0:54 / /cut short\n";

// Laid out as the kernel's list of file system types: a flag column, a tab, then the type; only
// types flagged "nodev" count as deviceless, so btrfs, vfat, exfat, fuseblk and squashfs are types
// that sit on a device.
constexpr const char* Filesystems = "nodev\tsysfs\n"
                                    "nodev\ttmpfs\n"
                                    "nodev\tproc\n"
                                    "nodev\tdevtmpfs\n"
                                    "\tbtrfs\n"
                                    "\tvfat\n"
                                    "\texfat\n"
                                    "nodev\tnfs4\n"
                                    "\tfuseblk\n"
                                    "nodev\tfuse\n"
                                    "\tsquashfs\n";

// Reduces mounts to their mount points, in order, so whole results can be compared as one list of
// strings.
std::vector<std::string> MountPoints(const std::vector<Mount>& mounts) {
    std::vector<std::string> points;
    for (const Mount& mount : mounts) {
        points.push_back(mount.MountPoint);
    }
    return points;
}

// The last line of MountInfo stops after the mount point, so only the twelve complete lines come
// back, in file order; index 4 is therefore the btrfs root and index 8 the USB stick, whose "\040"
// becomes a blank.
TEST(MountInfo, ReadsEachCompleteLine) {
    const auto mounts = ParseMountInfo(MountInfo);
    ASSERT_EQ(mounts.size(), 12u);
    EXPECT_EQ(mounts[4].Device, "0:26");
    EXPECT_EQ(mounts[4].Root, "/@");
    EXPECT_EQ(mounts[4].MountPoint, "/");
    EXPECT_EQ(mounts[4].Type, "btrfs");
    EXPECT_EQ(mounts[8].MountPoint, "/media/ann/USB STICK");
    EXPECT_EQ(mounts[10].Type, "fuse.sshfs");
    // Without optional fields, and with every escape the kernel writes.
    const auto plain = ParseMountInfo("60 1 8:1 / /a\\011b\\012c\\134d rw - ext4 /dev/sda1 rw");
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].MountPoint, "/a\tb\nc\\d");
    EXPECT_EQ(plain[0].Type, "ext4");
    EXPECT_TRUE(ParseMountInfo("").empty());
    // Neither line is kept: the first has nothing after the separator, and in the second the "-"
    // stands where the mount point goes.
    EXPECT_TRUE(ParseMountInfo("60 1 8:1 / /a rw -\n60 1 8:1 / - ext4 x rw\n").empty());
}

// Only the "nodev" entries are returned, in the order the list gives them.
TEST(MountInfo, DevicelessTypesAreThoseMarkedNodev) {
    EXPECT_EQ(DevicelessTypes(Filesystems),
              (std::vector<std::string>{"sysfs", "tmpfs", "proc", "devtmpfs", "nfs4", "fuse"}));
}

// Device 0:26 is mounted three times, at "/", "/home" and "/var/www", yet appears once, as "/";
// the nfs4 share and the sshfs mount are dropped, while the snap on its loop device stays.
TEST(DiskMounts, ListEachDiskOnceWhereItIsWhole) {
    const auto mounts = ParseMountInfo(MountInfo);
    EXPECT_EQ(
        MountPoints(DiskMounts(mounts, DevicelessTypes(Filesystems))),
        (std::vector<std::string>{"/", "/boot/efi", "/media/ann/USB STICK", "/snap/core22/1380"}));
}

// For 8:1 the mount whose root is "/" wins over the folder mounted before it, and 8:2, which only
// has a folder mount, still keeps that one.
TEST(DiskMounts, PreferTheWholeFileSystemToAFolderMountedFirst) {
    const auto mounts = ParseMountInfo("30 1 8:1 /var/lib/x /etc/hosts rw - ext4 /dev/sda1 rw\n"
                                       "31 1 8:1 / /data rw - ext4 /dev/sda1 rw\n"
                                       "32 1 8:2 /only/part /srv rw - ext4 /dev/sda2 rw\n");
    EXPECT_EQ(MountPoints(DiskMounts(mounts, {})), (std::vector<std::string>{"/data", "/srv"}));
}

// With an empty deviceless list the result is the same four disks, so pseudo and network mounts
// are told apart from the mount lines alone.
TEST(DiskMounts, LeaveOutPseudoAndNetworkFileSystemsWithoutTheKernelsList) {
    const auto mounts = ParseMountInfo(MountInfo);
    EXPECT_EQ(MountPoints(DiskMounts(mounts, {})),
              MountPoints(DiskMounts(mounts, DevicelessTypes(Filesystems))));
}

} // namespace
} // namespace quorvane
