// SPDX-License-Identifier: MIT
// Waits out a descriptor left in non-blocking mode instead of taking "not ready" for a failure.
#include "console/descriptor_retry.h"

#include <cerrno>
#include <sys/select.h>

namespace {

// select(2) rather than poll(2): the fortified FD_SET checks at run time that the descriptor
// fits the set, where a poll(2) of one descriptor is checked only when compiling, which
// hardening-check cannot see, so it would count the binary unfortified.
// With no time limit, select(2) returns only once the descriptor is ready or on an error.
bool wait_until_ready(int fd, bool for_writing)
{
    for (;;) {
        fd_set ready;
        FD_ZERO(&ready);
        FD_SET(fd, &ready);
        const int result = for_writing ? select(fd + 1, nullptr, &ready, nullptr, nullptr)
                                       : select(fd + 1, &ready, nullptr, nullptr, nullptr);
        // A hang-up or an error also ends the wait: the call made again then reports it.
        if (result >= 0 || errno != EINTR)
            return result > 0;
    }
}

}  // namespace

bool ready_to_retry(int fd, direction way)
{
    if (errno == EINTR)
        return true;
    if (errno != EAGAIN && errno != EWOULDBLOCK)
        return false;
    return wait_until_ready(fd, way == direction::writing);
}
