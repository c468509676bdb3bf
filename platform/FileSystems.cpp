#include "platform/FileSystems.h"

#include <QFile>

#include <sys/vfs.h>

namespace Platform {

namespace {

// Magic numbers of linux/magic.h, listed here so that no kernel header is needed.
constexpr unsigned long SpecialTypes[] = {
    0x9fa0,       // proc
    0x62656572,   // sysfs
    0x1cd1,       // devpts
    0x27e0eb,     // cgroup
    0x63677270,   // cgroup2
    0x64626720,   // debugfs
    0x74726163,   // tracefs
    0x73636673,   // securityfs
    0x6165676c,   // pstore
    0xcafe4a11,   // bpf
    0x62656570,   // configfs
    0x65735543,   // fusectl
    0x19800202,   // mqueue
    0x42494e4d,   // binfmt_misc
    0xde5e81e4,   // efivarfs
    0xf97cff8c,   // selinuxfs
    0x43415d53,   // smackfs
    0x6e736673,   // nsfs
};

bool IsSpecialType(const struct statfs& info)
{
    const unsigned long type = static_cast<unsigned long>(info.f_type) & 0xffffffffUL;
    for (const unsigned long special : SpecialTypes) {
        if (type == special)
            return true;
    }
    return false;
}

}

bool IsSpecialFileSystem(const QString& folder)
{
    struct statfs info {};
    return ::statfs(QFile::encodeName(folder).constData(), &info) == 0 && IsSpecialType(info);
}

bool IsSpecialFileSystem(int folderFd)
{
    struct statfs info {};
    return ::fstatfs(folderFd, &info) == 0 && IsSpecialType(info);
}

}
