// SPDX-License-Identifier: MIT
// Preloaded into tallowick by a test: a write(2) to standard output takes no byte and reports
// no error, as a device that accepts nothing may, so that the program must not wait on it.
#include <sys/syscall.h>
#include <unistd.h>

extern "C" ssize_t write(int fd, const void* bytes, size_t count)
{
    if (fd == STDOUT_FILENO)
        return 0;
    return syscall(SYS_write, fd, bytes, count);
}
