// SPDX-License-Identifier: MIT
// Preloaded into tallowick by a test: closing standard output closes it, then fails with EIO,
// as a file system that writes behind reports a write it lost.
#include <cerrno>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" int close(int fd)
{
    if (syscall(SYS_close, fd) != 0)
        return -1;
    if (fd == STDOUT_FILENO) {
        errno = EIO;
        return -1;
    }
    return 0;
}
