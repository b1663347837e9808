// SPDX-License-Identifier: MIT
// Waits out a descriptor left in non-blocking mode instead of taking "not ready" for a failure.
#include "console/descriptor_retry.h"

#include <cerrno>
#include <poll.h>

bool ready_to_retry(int fd, short events)
{
    if (errno == EINTR)
        return true;
    if (errno != EAGAIN && errno != EWOULDBLOCK)
        return false;
    // A hang-up or an error also ends the wait: the call made again then reports it.
    pollfd waiting{fd, events, 0};
    int ready = 0;
    while ((ready = poll(&waiting, 1, -1)) < 0 && errno == EINTR) {
    }
    return ready > 0 && (waiting.revents & POLLNVAL) == 0;
}
